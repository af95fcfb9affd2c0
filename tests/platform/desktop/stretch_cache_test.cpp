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

// A stretch is copied from the cache only where that gives SDL's own pixels, whatever the blend and colour.
TEST_F(StretchCacheTest, CopiesAStretchDrawnAgainWithTheVeryPixelsOfSdlsOwn) {
  constexpr SDL_Rect kAll{0, 0, 200, 150};
  const struct {
    const char* what;
    SDL_Rect source, target, clip;
    SDL_BlendMode blend;
    bool kept;
  } cases[] = {
      {"inside the clip", kTexels, {20, 30, 61, 45}, kAll, SDL_BLENDMODE_BLEND, true},
      {"across the edge", kTexels, {-15, 110, 61, 77}, kAll, SDL_BLENDMODE_ADD, true},
      {"shrunk, a part of the texture", {3, 2, 30, 20}, {150, 10, 17, 9}, kAll, SDL_BLENDMODE_NONE, true},
      {"across the edge and cut by the clip",
       kTexels,
       {170, 40, 61, 45},
       {0, 0, 185, 150},
       SDL_BLENDMODE_BLEND,
       true},
      {"cut by the clip, inside the edge",
       kTexels,
       {20, 30, 61, 45},
       {40, 40, 100, 100},
       SDL_BLENDMODE_BLEND,
       false},
      {"texel for pixel", kTexels, {20, 30, 37, 23}, kAll, SDL_BLENDMODE_BLEND, false},
      {"beyond the texture", {20, 10, 30, 20}, {20, 30, 61, 45}, kAll, SDL_BLENDMODE_BLEND, false},
  };
  for (const auto& [what, source, target, clip, blend, kept] : cases) {
    cache.Clear();
    const DrawCall call{.texture = picture,
                        .picture = PictureId(picture),
                        .blend = blend,
                        .color = {200, 255, 120, 170},
                        .clip = clip,
                        .source = source,
                        .where = {static_cast<float>(target.x), static_cast<float>(target.y),
                                  static_cast<float>(target.w), static_cast<float>(target.h)},
                        .bounds = target};
    const std::vector<std::uint32_t> sdls_own = Frame(call, clip, nullptr);
    EXPECT_TRUE(Frame(call, clip, &cache) == sdls_own) << what << ", first drawn";
    EXPECT_EQ(cache.bytes(), 0U) << what << ": nothing is kept at the first sight";
    EXPECT_TRUE(Frame(call, clip, &cache) == sdls_own) << what << ", drawn again";
    EXPECT_EQ(cache.bytes(), kept ? static_cast<std::size_t>(target.w) * target.h * 4 : 0U) << what;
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
  Frame(call, call.clip, &cache);
  ASSERT_GT(cache.bytes(), 0U);
  for (int frame = 0; frame < 200 && cache.bytes() > 0; ++frame) cache.EndFrame();
  EXPECT_EQ(cache.bytes(), 0U);
}

}  // namespace
}  // namespace qm
