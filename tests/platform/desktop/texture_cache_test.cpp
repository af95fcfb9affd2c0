#include "platform/desktop/texture_cache.h"

#include <fmt/core.h>

#include "platform/assets/assets_fixture.h"

namespace qm {
namespace {

constexpr std::size_t kMiB = 1 << 20;

struct TextureCacheTest : testing::Test, AssetsFixture {
  TextureCacheTest() {
    std::string symbols;
    for (int i = 0; i < kBackdrops; ++i) {
      symbols += fmt::format(
          R"(<symbol id="back{}" viewBox="0 0 1366 768"><path d="M0 0H1366V768H0Z"/></symbol>)", i);
    }
    WriteSheet("room/art.svg", symbols);
  }
  ~TextureCacheTest() override {
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }

  static constexpr int kBackdrops = 40;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
};

TEST_F(TextureCacheTest, KeepsToABudgetThatGrowsWithTheWindow) {
  TextureCache cache(assets, sdl);
  cache.SetViewScale(0.5);
  EXPECT_EQ(cache.budget_bytes(), 32 * kMiB) << "the least, for a small window";
  cache.SetViewScale(1.5);
  EXPECT_NEAR(static_cast<double>(cache.budget_bytes()) / kMiB, 12 * 2049 * 1152 * 4.0 / kMiB, 1)
      << "twelve screenfuls";

  // Each backdrop, with its zoom steps, is a sizeable share of the budget; one is drawn in each frame.
  std::size_t most = 0;
  for (int i = 0; i < kBackdrops; ++i) {
    ASSERT_TRUE(cache.Picture(fmt::format("assets/room/back{}", i), 1).handle);
    cache.EndFrame();
    most = std::max(most, cache.bytes());
  }
  EXPECT_LE(most, cache.budget_bytes());
  EXPECT_GT(most, cache.budget_bytes() / 2) << "what was left is kept while there is room";
  EXPECT_THAT(Faults(), testing::IsEmpty());
}

// A memo finds a picture without its name while the cache keeps it, and is stale once the cache has let go
// of any picture, or of all of them.
TEST_F(TextureCacheTest, FindsAPictureByItsMemoUntilTheCacheDropsPictures) {
  TextureCache cache(assets, sdl);
  cache.SetViewScale(1.5);
  std::vector<PaintMemo> memos(kBackdrops);
  const auto back = [](int i) { return fmt::format("assets/room/back{}", i); };
  const auto by_memo = [&](int i) { return cache.Picture(back(i), 1, &memos[i]).id; };
  const std::uint64_t first = by_memo(0);
  EXPECT_EQ(cache.Picture(back(0), 1).id, first);
  EXPECT_EQ(by_memo(0), first) << "found again";
  PaintMemo other;
  EXPECT_EQ(cache.Picture(back(1), 1, &other).id, by_memo(1)) << "each memo is its picture's";

  // The first pictures are dropped for the later ones, and their memos with them.
  for (int i = 0; i < kBackdrops; ++i) {
    ASSERT_TRUE(cache.Picture(back(i), 1, &memos[i]).handle);
    cache.EndFrame();
  }
  for (int i = 0; i < kBackdrops; ++i) {
    const Texture& texture = cache.Picture(back(i), 1, &memos[i]);
    EXPECT_TRUE(texture.handle && texture.width == 2049) << i;
    EXPECT_EQ(texture.id, cache.Picture(back(i), 1).id) << i;
    cache.EndFrame();
  }
  // A new scale drops every picture, also those found by a memo since the last frame.
  const int last = kBackdrops - 1;
  by_memo(last);
  cache.SetViewScale(1);
  const std::uint64_t anew = cache.Picture(back(last), 1).id;
  EXPECT_EQ(cache.Picture(back(last), 1, &memos[last]).width, 1366);
  EXPECT_EQ(by_memo(last), anew);
  EXPECT_THAT(Faults(), testing::IsEmpty());
}

// The painter sizes a grid's slices by the picture's bounds, which the cache keeps with its textures.
// A frame that is not kept waiting for a picture at a new size draws it from the size that is there.
TEST_F(TextureCacheTest, DrawsAPictureFromAnotherSizeWhileItsNewSizeIsRasterised) {
  TextureCache cache(assets, sdl);
  cache.SetViewScale(1.5);
  cache.SetWaitsForPictures(false);
  const std::string back = "assets/room/back0";
  const std::uint64_t at_one = cache.Picture(back, 1).id;
  std::uint64_t drawn = 0;
  bool other_drawn = true;
  const TextureCache::Gathered gathered = cache.GatherPictures([&] {
    drawn = cache.Picture(back, 4).id;
    other_drawn = cache.Picture("assets/room/back1", 4).handle != nullptr;
  });
  ASSERT_EQ(gathered, TextureCache::Gathered::kPutOff) << "too large to be rasterised within the frame";
  EXPECT_EQ(drawn, at_one);
  EXPECT_FALSE(other_drawn) << "a picture of which no size is there yet";
}

TEST_F(TextureCacheTest, GivesAPicturesBoundsAsTheAssetsDo) {
  TextureCache cache(assets, sdl);
  cache.SetViewScale(1);
  const std::string back = "assets/room/back0";
  EXPECT_EQ(cache.PictureBounds(back), assets.PictureBounds(back));
  ASSERT_TRUE(cache.PictureBounds(back));
  EXPECT_EQ(cache.PictureBounds(back)->w, 1366);
  ASSERT_TRUE(cache.Picture(back, 1).handle);
  EXPECT_EQ(cache.Picture(back, 1).width, 1366) << "made at the size of the bounds";
  EXPECT_EQ(cache.PictureBounds(back), assets.PictureBounds(back)) << "also once its texture is made";

  const std::string missing = "assets/room/none";
  EXPECT_FALSE(cache.PictureBounds(missing));
  EXPECT_FALSE(cache.Picture(missing, 1).handle);
  EXPECT_FALSE(cache.PictureBounds(missing));
  EXPECT_THAT(Faults(), testing::ElementsAre(testing::HasSubstr("missing picture"))) << "told once";
}

}  // namespace
}  // namespace qm
