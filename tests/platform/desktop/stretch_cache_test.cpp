#include "platform/desktop/stretch_cache.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace qm {
namespace {

struct StretchCacheTest : testing::Test {
  StretchCacheTest() {
    std::mt19937 random(7);
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(kTexels.w) * kTexels.h);
    for (std::uint32_t& texel : texels) texel = random();
    SDL_UpdateTexture(picture, nullptr, texels.data(), kTexels.w * 4);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  }
  ~StretchCacheTest() override {
    cache.Clear();
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }

  // The frame with the call drawn over a grey ground, only within `area`.
  std::vector<std::uint32_t> Frame(const DrawCall& call, const SDL_Rect& area, StretchCache* stretches) {
    SDL_SetRenderDrawColor(sdl, 90, 120, 150, 255);
    SDL_RenderClear(sdl);
    Replay(sdl, std::span(&call, 1), area, stretches);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), surface->w * 4);
    return pixels;
  }

  static constexpr SDL_Rect kTexels{0, 0, 37, 23};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 200, 150, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* picture =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTexels.w, kTexels.h);
  StretchCache cache{sdl};
};

// A stretch or a turn is copied from the cache only where that gives SDL's own pixels, whatever the blend and
// colour.
TEST_F(StretchCacheTest, CopiesAPictureDrawnAgainWithTheVeryPixelsOfSdlsOwn) {
  constexpr SDL_Rect kAll{0, 0, 200, 150};
  constexpr auto kCopy = DrawCall::Shape::kCopy;
  constexpr auto kTurned = DrawCall::Shape::kTurned;
  const struct {
    const char* what;
    DrawCall::Shape shape;
    double angle;
    SDL_Rect source, target, clip;
    SDL_BlendMode blend;
    std::size_t kept;  // Bytes.
  } cases[] = {
      {"inside the clip", kCopy, 0, kTexels, {20, 30, 61, 45}, kAll, SDL_BLENDMODE_BLEND, 61 * 45 * 4},
      {"across the edge", kCopy, 0, kTexels, {-15, 110, 61, 77}, kAll, SDL_BLENDMODE_ADD, 61 * 77 * 4},
      {"shrunk, a part of the texture",
       kCopy,
       0,
       {3, 2, 30, 20},
       {150, 10, 17, 9},
       kAll,
       SDL_BLENDMODE_NONE,
       17 * 9 * 4},
      {"across the edge and cut by the clip",
       kCopy,
       0,
       kTexels,
       {170, 40, 61, 45},
       {0, 0, 185, 150},
       SDL_BLENDMODE_BLEND,
       61 * 45 * 4},
      {"cut by the clip, inside the edge",
       kCopy,
       0,
       kTexels,
       {20, 30, 61, 45},
       {40, 40, 100, 100},
       SDL_BLENDMODE_BLEND,
       0},
      {"texel for pixel", kCopy, 0, kTexels, {20, 30, 37, 23}, kAll, SDL_BLENDMODE_BLEND, 0},
      {"beyond the texture", kCopy, 0, {20, 10, 30, 20}, {20, 30, 61, 45}, kAll, SDL_BLENDMODE_BLEND, 0},
      // Turned: the picture is the square around the circle through the target's corners, and a little.
      {"turned", kTurned, 17.3, kTexels, {50, 40, 61, 45}, kAll, SDL_BLENDMODE_BLEND, 80 * 80 * 4},
      {"turned back, added, cut by the clip",
       kTurned,
       -131,
       {2, 3, 30, 17},
       {50, 40, 37, 23},
       {60, 20, 40, 60},
       SDL_BLENDMODE_ADD,
       48 * 48 * 4},
      {"turned across the edge",
       kTurned,
       95,
       kTexels,
       {170, -10, 44, 30},
       kAll,
       SDL_BLENDMODE_BLEND,
       58 * 58 * 4},
      {"turned with no blend", kTurned, 30, kTexels, {50, 40, 61, 45}, kAll, SDL_BLENDMODE_NONE, 0},
  };
  for (const auto& [what, shape, angle, source, target, clip, blend, kept] : cases) {
    for (const bool mirrored : {false, true}) {
      cache.Clear();
      const DrawCall call{.texture = picture,
                          .picture = PictureId(picture),
                          .shape = shape,
                          .blend = blend,
                          .color = {200, 255, 120, 170},
                          .clip = clip,
                          .source = source,
                          .where = {static_cast<float>(target.x), static_cast<float>(target.y),
                                    static_cast<float>(target.w), static_cast<float>(target.h)},
                          .angle = angle,
                          .mirrored = mirrored && shape == kTurned,
                          .bounds = kAll};
      const std::vector<std::uint32_t> sdls_own = Frame(call, clip, nullptr);
      EXPECT_TRUE(Frame(call, clip, &cache) == sdls_own) << what << ", first drawn";
      EXPECT_TRUE(Frame(call, clip, &cache) == sdls_own) << what << ", drawn twice in a frame";
      EXPECT_EQ(cache.bytes(), 0U) << what << ": nothing is kept in the first frame";
      cache.EndFrame();
      EXPECT_TRUE(Frame(call, clip, &cache) == sdls_own) << what << ", drawn again, mirrored " << mirrored;
      EXPECT_EQ(cache.bytes(), kept) << what;
    }
  }
}

// A picture that spins is seen at each angle once: it is turned anew each time, from its stretch.
TEST_F(StretchCacheTest, TurnsAPictureThatSpinsFromItsStretchWithTheVeryPixelsOfSdlsOwn) {
  const struct {
    SDL_Rect source;
    SDL_BlendMode blend;
    bool mirrored;
  } cases[] = {{kTexels, SDL_BLENDMODE_BLEND, false}, {{2, 3, 30, 17}, SDL_BLENDMODE_ADD, true}};
  for (const auto& [source, blend, mirrored] : cases) {
    cache.Clear();
    DrawCall call{.texture = picture,
                  .picture = PictureId(picture),
                  .shape = DrawCall::Shape::kTurned,
                  .blend = blend,
                  .color = {255, 200, 90, 210},
                  .clip = {0, 0, 200, 150},
                  .source = source,
                  .where = {60, 50, 57, 41},
                  .mirrored = mirrored,
                  .bounds = {0, 0, 200, 150}};
    for (const double angle : {10.0, 23.5, -47.0, 91.25, 180.5}) {
      call.angle = angle;
      const std::vector<std::uint32_t> sdls_own = Frame(call, call.clip, nullptr);
      EXPECT_TRUE(Frame(call, call.clip, &cache) == sdls_own) << "at " << angle;
      cache.EndFrame();
    }
    EXPECT_EQ(cache.bytes(), 57U * 41 * 4) << "only the stretch is kept";
  }
}

TEST_F(StretchCacheTest, ForgetsWhatGoesUndrawn) {
  const DrawCall call{.texture = picture,
                      .picture = PictureId(picture),
                      .clip = {0, 0, 200, 150},
                      .source = kTexels,
                      .where = {10, 10, 74, 46},
                      .bounds = {10, 10, 74, 46}};
  Frame(call, call.clip, &cache);
  for (int frame = 0; frame < 3; ++frame) cache.EndFrame();
  Frame(call, call.clip, &cache);
  EXPECT_EQ(cache.bytes(), 0U) << "a picture seen once is soon forgotten";
  cache.EndFrame();
  Frame(call, call.clip, &cache);
  ASSERT_GT(cache.bytes(), 0U);
  for (int frame = 0; frame < 200 && cache.bytes() > 0; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.bytes(), 0U);
}

}  // namespace
}  // namespace qm
