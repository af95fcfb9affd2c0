#include "platform/desktop/blend.h"

#include <gtest/gtest.h>

#include <random>
#include <span>
#include <vector>

#include "platform/desktop/draw_list.h"
#include "platform/desktop/stretch_cache.h"

namespace qm {
namespace {

struct BlendTest : testing::Test {
  BlendTest() {
    std::mt19937 random(11);
    std::vector<std::uint32_t> texels(static_cast<std::size_t>(kTexels.w) * kTexels.h);
    for (std::uint32_t& texel : texels) texel = random();
    // Rows of clear and of solid texels, which the plain blend takes apart.
    for (int x = 0; x < kTexels.w; ++x) {
      texels[x] &= 0x00ffffff;
      texels[kTexels.w + x] |= 0xff000000;
    }
    SDL_UpdateTexture(picture, nullptr, texels.data(), kTexels.w * 4);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
    ground.resize(static_cast<std::size_t>(surface->w) * surface->h);
    for (std::uint32_t& pixel : ground) pixel = random() & 0xffffff;
  }
  ~BlendTest() override {
    SDL_DestroyTexture(picture);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }

  void LayGround() {
    SDL_RenderFlush(sdl);
    for (int y = 0; y < surface->h; ++y) {
      std::copy_n(
          ground.data() + y * surface->w, surface->w,
          reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch));
    }
  }

  // The colours of the pixels, without the byte that no one sees.
  std::vector<std::uint32_t> Pixels() {
    SDL_RenderFlush(sdl);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(surface->w) * surface->h);
    SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), surface->w * 4);
    return pixels;
  }

  // The pixels as they are held, the byte that no one sees included.
  std::vector<std::uint32_t> Held() {
    SDL_RenderFlush(sdl);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
      const auto* const row = reinterpret_cast<const std::uint32_t*>(
          static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
      pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
  }

  static constexpr SDL_Rect kTexels{0, 0, 45, 29};
  static constexpr SDL_Rect kAll{0, 0, 160, 120};
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kAll.w, kAll.h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  SDL_Texture* picture =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kTexels.w, kTexels.h);
  std::vector<std::uint32_t> ground;
};

// The window's blend gives SDL's own pixels to the bit, by each of SDL's two formulas: so a frame may have
// some pictures blended by SDL and others by the window, and a rectangle drawn again matches the frame drawn
// whole. Rows of odd widths, a part of the texture, the clip and the target's edges all cut it as SDL does,
// whichever width the blend takes at a time. So does a copy without a blend.
TEST_F(BlendTest, BlendsACopyWithTheVeryPixelsOfSdlsOwn) {
  const struct {
    const char* what;
    SDL_Rect source;
    SDL_Point at;
    SDL_Rect clip;
  } places[] = {
      {"whole", kTexels, {20, 30}, kAll},
      {"a part of the texture", {3, 1, 30, 21}, {61, 7}, kAll},
      {"cut by the clip", kTexels, {20, 30}, {27, 33, 23, 17}},
      {"across the top left edge", kTexels, {-13, -9}, kAll},
      {"across the bottom right edge", {1, 0, 44, 29}, {139, 101}, kAll},
      {"outside the clip", kTexels, {20, 30}, {100, 100, 10, 10}},
  };
  const struct {
    const char* what;
    SDL_BlendMode blend;
    SDL_Color color;
  } blends[] = {
      {"plain", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}},
      {"with a colour", SDL_BLENDMODE_BLEND, {200, 150, 90, 255}},
      {"see-through", SDL_BLENDMODE_BLEND, {255, 255, 255, 128}},
      {"with a colour, see-through", SDL_BLENDMODE_BLEND, {220, 110, 255, 70}},
      {"added", SDL_BLENDMODE_ADD, {255, 255, 255, 255}},
      {"added with a colour, see-through", SDL_BLENDMODE_ADD, {30, 200, 140, 190}},
      {"copied", SDL_BLENDMODE_NONE, {255, 255, 255, 255}},
  };
  // Each width that the processor has: eight pixels at a time, four, and one by one.
  for (const int most : {8, 4, 1}) {
    LimitBlendWidth(most);
    const int width = BlendWidth();
    for (const auto& [place, source, at, clip] : places) {
      for (const auto& [how, blend, color] : blends) {
        LayGround();
        SDL_RenderSetClipRect(sdl, &clip);
        SDL_SetTextureBlendMode(picture, blend);
        SDL_SetTextureColorMod(picture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(picture, color.a);
        const SDL_Rect target{at.x, at.y, source.w, source.h};
        SDL_RenderCopy(sdl, picture, &source, &target);
        SDL_RenderSetClipRect(sdl, nullptr);
        const std::vector<std::uint32_t> sdls_own = Pixels();
        const std::vector<std::uint32_t> sdls_held = Held();

        LayGround();
        EXPECT_TRUE(BlendCopy(picture, source, surface, at, clip, blend, color))
            << place << ", " << how << ", by " << width;
        const std::vector<std::uint32_t> blended = Pixels();
        int differing = 0;
        for (std::size_t i = 0; i < blended.size(); ++i) differing += blended[i] != sdls_own[i];
        EXPECT_EQ(differing, 0) << place << ", " << how << ", by " << width;
        // A copy replaces that byte as SDL does.
        if (blend == SDL_BLENDMODE_NONE) {
          EXPECT_TRUE(Held() == sdls_held) << place << ", by " << width;
        }
      }
    }
  }
  LimitBlendWidth(8);
}

// What it cannot blend it leaves to SDL, untouched.
TEST_F(BlendTest, LeavesToSdlWhatItCannotBlend) {
  SDL_Texture* const fixed =
      SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kTexels.w, kTexels.h);
  SDL_Surface* const with_alpha = SDL_CreateRGBSurfaceWithFormat(0, 50, 50, 32, SDL_PIXELFORMAT_ARGB8888);
  constexpr SDL_Color kColor{200, 150, 90, 128};
  LayGround();
  EXPECT_FALSE(BlendCopy(fixed, kTexels, surface, {0, 0}, kAll, SDL_BLENDMODE_BLEND, kColor)) << "static";
  EXPECT_FALSE(BlendCopy(picture, kTexels, with_alpha, {0, 0}, kAll, SDL_BLENDMODE_BLEND, kColor))
      << "onto pixels with an alpha";
  EXPECT_FALSE(BlendCopy(picture, {30, 20, 30, 20}, surface, {0, 0}, kAll, SDL_BLENDMODE_BLEND, kColor))
      << "beyond the texture, which SDL stretches";
  for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_MOD, SDL_BLENDMODE_MUL}) {
    EXPECT_FALSE(BlendCopy(picture, kTexels, surface, {0, 0}, kAll, blend, kColor)) << blend;
  }
  EXPECT_FALSE(BlendCopy(picture, kTexels, surface, {0, 0}, kAll, SDL_BLENDMODE_NONE, {255, 255, 255, 128}))
      << "copied with an alpha";
  const std::vector<std::uint32_t> pixels = Pixels();
  LayGround();
  EXPECT_TRUE(pixels == Pixels()) << "nothing drawn";
  SDL_FreeSurface(with_alpha);
  SDL_DestroyTexture(fixed);
}

// Replayed onto the surface, each kind of call comes out as SDL draws it alone: a copy texel for pixel is
// blended by the window, a stretch kept by the cache too, and what is stretched or turned first by SDL is
// left to it.
TEST_F(BlendTest, ReplaysOntoTheSurfaceWithSdlsPixels) {
  const auto call = [&](DrawCall::Shape shape, SDL_BlendMode blend, SDL_Color color, SDL_Rect target,
                        double angle = 0) {
    return DrawCall{.texture = picture,
                    .picture = PictureId(picture),
                    .shape = shape,
                    .blend = blend,
                    .color = color,
                    .clip = {5, 5, 150, 110},
                    .source = kTexels,
                    .where = {static_cast<float>(target.x), static_cast<float>(target.y),
                              static_cast<float>(target.w), static_cast<float>(target.h)},
                    .angle = angle,
                    .bounds = kAll};
  };
  constexpr auto kCopy = DrawCall::Shape::kCopy;
  const std::vector<DrawCall> calls{
      call(kCopy, SDL_BLENDMODE_NONE, {255, 255, 255, 255}, {0, 0, 45, 29}),
      call(kCopy, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, {30, 10, 45, 29}),
      call(kCopy, SDL_BLENDMODE_BLEND, {180, 255, 100, 140}, {50, 20, 45, 29}),
      call(kCopy, SDL_BLENDMODE_ADD, {255, 90, 255, 200}, {120, 90, 45, 29}),
      call(kCopy, SDL_BLENDMODE_BLEND, {255, 255, 255, 100}, {10, 60, 67, 43}),
      call(kCopy, SDL_BLENDMODE_ADD, {120, 255, 255, 255}, {-20, 80, 90, 40}),
      call(DrawCall::Shape::kTurned, SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, {80, 40, 45, 29}, 33),
  };
  const auto frame = [&](const SDL_Rect& area, StretchCache* stretches, SDL_Surface* onto) {
    LayGround();
    Replay(sdl, calls, area, stretches, onto);
    return Pixels();
  };
  StretchCache stretches{sdl};
  for (const SDL_Rect& area : {kAll, SDL_Rect{40, 25, 70, 50}}) {
    const std::vector<std::uint32_t> sdls_own = frame(area, &stretches, nullptr);
    stretches.EndFrame();
    EXPECT_TRUE(frame(area, &stretches, surface) == sdls_own) << "first drawn, in " << area.w;
    stretches.EndFrame();
    EXPECT_TRUE(frame(area, &stretches, surface) == sdls_own) << "from the kept stretch, in " << area.w;
    EXPECT_GT(stretches.bytes(), 0U);
    stretches.Clear();
  }
}

}  // namespace
}  // namespace qm
