#include "platform/desktop/stretch_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "platform/desktop/blend.h"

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

  // The picture's `source` turned about the centre of `target`, to be drawn within `clip`.
  DrawCall Turned(const SDL_Rect& source, const SDL_Rect& target, double angle, bool mirrored,
                  SDL_BlendMode blend, SDL_Color color, const SDL_Rect& clip) const {
    return {.texture = picture,
            .picture = PictureId(picture),
            .shape = DrawCall::Shape::kTurned,
            .blend = blend,
            .color = color,
            .clip = clip,
            .source = source,
            .where = {static_cast<float>(target.x), static_cast<float>(target.y),
                      static_cast<float>(target.w), static_cast<float>(target.h)},
            .angle = angle,
            .mirrored = mirrored,
            .bounds = {0, 0, surface->w, surface->h}};
  }

  // The same as Frame, drawn in four parts of the frame that meet across the picture.
  std::vector<std::uint32_t> FrameInParts(const DrawCall& call, const SDL_Rect& clip,
                                          StretchCache* stretches) {
    SDL_SetRenderDrawColor(sdl, 90, 120, 150, 255);
    SDL_RenderClear(sdl);
    for (const SDL_Rect& part : {SDL_Rect{0, 0, 71, 53}, SDL_Rect{71, 0, 129, 53}, SDL_Rect{0, 53, 71, 97},
                                 SDL_Rect{71, 53, 129, 97}}) {
      SDL_Rect area{};
      if (SDL_IntersectRect(&part, &clip, &area)) Replay(sdl, std::span(&call, 1), area, stretches);
    }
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
      const DrawCall call = Turned(source, target, angle, mirrored, blend, {200, 255, 120, 170}, clip);
      const std::vector<std::uint32_t> whole = Frame(call, clip, &cache);
      EXPECT_TRUE(FrameInParts(call, clip, &cache) == whole) << what << ", in parts, mirrored " << mirrored;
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

// A turn leaves clear the pixels whose four texels are all clear, which leave the frame as it was whatever
// their colour, and mixes the rest: so its frame is the very one of a turn that mixes every pixel one by one,
// whether it takes eight pixels at a time or one, in parts and from what it keeps. The picture has clear
// texels of every colour, clear rows and columns at its edges and within it, a clear hole, and lone texels
// that show in the clear.
TEST_F(StretchCacheTest, LeavesClearWhatFourClearTexelsMakeWithTheVeryPixelsOfATurnOfEveryOne) {
  std::mt19937 random(5);
  std::vector<std::uint32_t> texels(static_cast<std::size_t>(kTexels.w) * kTexels.h);
  for (int y = 0; y < kTexels.h; ++y) {
    for (int x = 0; x < kTexels.w; ++x) {
      const bool clear = y < 2 || y == 11 || x == 0 || x >= kTexels.w - 3 || x + y == 25 ||
                         (std::abs(x - 20) < 5 && std::abs(y - 14) < 4) || (x < 12 && y > 17);
      const bool lone = (x == 5 && y == 20) || (x == 36 && y == 7) || (x == 22 && y == 0);
      const std::uint32_t alpha = clear && !lone ? 0 : random() % 4 == 0 ? 255 : 1 + random() % 254;
      texels[static_cast<std::size_t>(y) * kTexels.w + x] = alpha << 24 | (random() & 0xffffff);
    }
  }
  SDL_UpdateTexture(picture, nullptr, texels.data(), kTexels.w * 4);
  constexpr SDL_Rect kAll{0, 0, 200, 150};
  const struct {
    const char* what;
    double angle;
    SDL_Rect source, target;
    SDL_BlendMode blend;
    SDL_Color color;
  } cases[] = {
      {"turned", 17.3, kTexels, {50, 40, 61, 45}, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
      {"turned back, shrunk, tinted",
       -131,
       kTexels,
       {70, 50, 29, 18},
       SDL_BLENDMODE_BLEND,
       {200, 255, 120, 170}},
      {"a part of the texture, added",
       95,
       {2, 3, 30, 17},
       {60, 30, 80, 51},
       SDL_BLENDMODE_ADD,
       {255, 90, 255, 200}},
      {"upright, across the edge", 0, kTexels, {170, -10, 44, 30}, SDL_BLENDMODE_BLEND, {255, 255, 255, 120}},
      {"a quarter turn, grown", 270, kTexels, {40, 20, 111, 69}, SDL_BLENDMODE_BLEND, {90, 200, 255, 255}},
  };
  for (const auto& [what, angle, source, target, blend, color] : cases) {
    for (const bool mirrored : {false, true}) {
      const DrawCall call = Turned(source, target, angle, mirrored, blend, color, kAll);
      LimitBlendWidth(1);
      StretchCache every{sdl};
      every.TurnEveryPixel(true);
      const std::vector<std::uint32_t> mixed = Frame(call, kAll, &every);
      for (const int most : {8, 1}) {
        LimitBlendWidth(most);
        const std::string named =
            std::string(what) + (mirrored ? ", mirrored" : "") + ", by " + std::to_string(BlendWidth());
        cache.Clear();
        EXPECT_TRUE(Frame(call, kAll, &cache) == mixed) << named;
        EXPECT_TRUE(FrameInParts(call, kAll, &cache) == mixed) << named << ", in parts";
        cache.EndFrame();
        EXPECT_TRUE(Frame(call, kAll, &cache) == mixed) << named << ", kept";
        EXPECT_GT(cache.bytes(), 0U) << named;
      }
    }
  }
  LimitBlendWidth(8);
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
