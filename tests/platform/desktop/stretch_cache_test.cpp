#include "platform/desktop/stretch_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

  // The frame with the call drawn over a grey ground, only within `area`; with `blended`, what is copied
  // with a blend is blended onto the surface by the window, as a frame is.
  std::vector<std::uint32_t> Frame(const DrawCall& call, const SDL_Rect& area, StretchCache* stretches,
                                   bool blended = false) {
    SDL_SetRenderDrawColor(sdl, 90, 120, 150, 255);
    SDL_RenderClear(sdl);
    Replay(sdl, std::span(&call, 1), area, stretches, blended ? surface : nullptr);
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

// A stretch is copied from the cache, or made for the call alone, only where that gives SDL's own pixels,
// whatever the blend and colour, and whether SDL or the window blends the copy.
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
      {"larger than what is drawn on",
       kCopy,
       0,
       kTexels,
       {-50, -40, 300, 230},
       kAll,
       SDL_BLENDMODE_BLEND,
       300 * 230 * 4},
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
      {"turned with no blend, which SDL turns",
       kTurned,
       30,
       kTexels,
       {50, 40, 61, 45},
       kAll,
       SDL_BLENDMODE_NONE,
       0},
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
      EXPECT_TRUE(Frame(call, clip, &cache, /*blended=*/true) == sdls_own)
          << what << ", blended by the window";
      EXPECT_EQ(cache.bytes(), 0U) << what << ": nothing is kept in the first frame";
      cache.EndFrame();
      EXPECT_TRUE(Frame(call, clip, &cache) == sdls_own) << what << ", drawn again, mirrored " << mirrored;
      EXPECT_TRUE(Frame(call, clip, &cache, /*blended=*/true) == sdls_own) << what << ", again by the window";
      EXPECT_EQ(cache.bytes(), kept) << what;
    }
  }
}

// A picture turned with a blend is turned by the cache, from its texels: alike whether it is drawn whole, in
// parts or from the picture kept of it, and close to what SDL would draw, which is dearer.
TEST_F(StretchCacheTest, TurnsAPictureAlikeInEveryPartAndFromWhatItKeeps) {
  // A smooth picture, whose turns by either way differ only by how a texel is reached, not by its noise.
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(kTexels.w) * kTexels.h);
  for (int y = 0; y < kTexels.h; ++y) {
    for (int x = 0; x < kTexels.w; ++x) {
      texels[y * kTexels.w + x] =
          static_cast<std::uint32_t>(255 - 3 * y) << 24 | (6 * x) << 16 | (9 * y) << 8 | 200;
    }
  }
  SDL_UpdateTexture(picture, nullptr, texels.data(), kTexels.w * 4);
  constexpr SDL_Rect kAll{0, 0, 200, 150};
  const struct {
    const char* what;
    double angle;
    SDL_Rect source, target, clip;
    SDL_BlendMode blend;
    std::size_t kept;  // Bytes: the box around the turned target.
  } cases[] = {
      {"turned", 17.3, kTexels, {50, 40, 61, 45}, kAll, SDL_BLENDMODE_BLEND, 73 * 63 * 4},
      {"turned back, added, a part of the texture, cut by the clip",
       -131,
       {2, 3, 30, 17},
       {50, 40, 37, 23},
       {60, 20, 40, 60},
       SDL_BLENDMODE_ADD,
       45 * 43 * 4},
      {"turned across the edge", 95, kTexels, {170, -10, 44, 30}, kAll, SDL_BLENDMODE_BLEND, 34 * 48 * 4},
  };
  for (const auto& [what, angle, source, target, clip, blend, kept] : cases) {
    for (const bool mirrored : {false, true}) {
      cache.Clear();
      const DrawCall call{.texture = picture,
                          .picture = PictureId(picture),
                          .shape = DrawCall::Shape::kTurned,
                          .blend = blend,
                          .color = {200, 255, 120, 170},
                          .clip = clip,
                          .source = source,
                          .where = {static_cast<float>(target.x), static_cast<float>(target.y),
                                    static_cast<float>(target.w), static_cast<float>(target.h)},
                          .angle = angle,
                          .mirrored = mirrored,
                          .bounds = kAll};
      const std::vector<std::uint32_t> whole = Frame(call, clip, &cache);
      // In four parts of a frame, which meet across the picture.
      SDL_SetRenderDrawColor(sdl, 90, 120, 150, 255);
      SDL_RenderClear(sdl);
      for (const SDL_Rect& part : {SDL_Rect{0, 0, 71, 53}, SDL_Rect{71, 0, 129, 53}, SDL_Rect{0, 53, 71, 97},
                                   SDL_Rect{71, 53, 129, 97}}) {
        SDL_Rect area{};
        if (SDL_IntersectRect(&part, &clip, &area)) Replay(sdl, std::span(&call, 1), area, &cache);
      }
      std::vector<std::uint32_t> parts(whole.size());
      SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, parts.data(), surface->w * 4);
      EXPECT_TRUE(parts == whole) << what << ", in parts, mirrored " << mirrored;
      EXPECT_EQ(cache.bytes(), 0U) << what << ": nothing is kept in the first frame";
      cache.EndFrame();
      EXPECT_TRUE(Frame(call, clip, &cache) == whole) << what << ", drawn again, mirrored " << mirrored;
      EXPECT_EQ(cache.bytes(), kept) << what;
      // The picture holds the colour: another is turned anew, as a cache that never saw the first would.
      DrawCall faded = call;
      faded.color.a = 90;
      const std::vector<std::uint32_t> drawn = Frame(faded, clip, &cache);
      StretchCache fresh{sdl};
      EXPECT_TRUE(drawn == Frame(faded, clip, &fresh)) << what << ", faded";
      EXPECT_FALSE(drawn == whole) << what << ", faded";

      // Against SDL's own turn, channel by channel: its edge falls on other pixels, and each pixel inside
      // differs by a step of rounding, or by a little where SDL reaches past the last texel.
      const std::vector<std::uint32_t> sdls_own = Frame(call, clip, nullptr);
      int inside = 0;
      int far_off = 0;
      for (std::size_t i = 0; i < whole.size(); ++i) {
        int most = 0;
        for (const int shift : {0, 8, 16}) {
          most = std::max(most, std::abs(static_cast<int>(whole[i] >> shift & 255) -
                                         static_cast<int>(sdls_own[i] >> shift & 255)));
        }
        inside += whole[i] != 0xff5a7896U && sdls_own[i] != 0xff5a7896U;
        far_off += most > 12;
      }
      EXPECT_GT(inside, 400) << what;
      EXPECT_LT(far_off * 10, inside) << what << ", mirrored " << mirrored;
    }
  }
  EXPECT_EQ(SDL_UpdateTexture(picture, nullptr, texels.data(), kTexels.w * 4), 0);
}

// A picture that spins is seen at each angle once, turned then from its texels: nothing is kept of it.
TEST_F(StretchCacheTest, KeepsNothingOfAPictureThatSpins) {
  DrawCall call{.texture = picture,
                .picture = PictureId(picture),
                .shape = DrawCall::Shape::kTurned,
                .blend = SDL_BLENDMODE_BLEND,
                .color = {255, 200, 90, 210},
                .clip = {0, 0, 200, 150},
                .source = kTexels,
                .where = {60, 50, 57, 41},
                .bounds = {0, 0, 200, 150}};
  for (const double angle : {10.0, 23.5, -47.0, 91.25, 180.5}) {
    call.angle = angle;
    Frame(call, call.clip, &cache);
    cache.EndFrame();
  }
  EXPECT_EQ(cache.bytes(), 0U);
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
