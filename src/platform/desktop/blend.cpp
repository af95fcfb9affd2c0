/*
 * Blends one copy of a picture straight into the target's memory. BlendCopy first turns down what
 * it cannot match, before touching a pixel, then clips the place, picks one BlendRow by the kind
 * of blend and runs it on each visible row. BlendRow takes the row by eights, then by fours, then
 * pixel by pixel, as far as the width allows, and BlendPixel sets the arithmetic that the vector
 * steps must equal. most_pixels, set by LimitBlendWidth, caps that width.
 */
#include "platform/desktop/blend.h"

#include <algorithm>
#include <cstdint>

#include "platform/desktop/blend_rows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qm {
namespace {

using blend::Kind;
using blend::Tint;

// x / 255, rounded down, for x up to 255 * 255: what SDL's blend divides by.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

std::uint32_t BlendPixel(std::uint32_t texel, std::uint32_t pixel, const Tint& tint, Kind kind) {
  if (kind == Kind::kCopy) return texel & 0xffffff;
  const std::uint32_t texel_alpha = texel >> 24;
  // Dividing by 256 would darken these: a solid 255 would come out as 255 * 255 >> 8 = 254, and so
  // would a 255 under a clear texel.
  if (kind == Kind::kPlain && (texel_alpha == 0 || texel_alpha == 255)) {
    return texel_alpha == 0 ? pixel : (texel & 0xffffff) | (pixel & 0xff000000);
  }
  // BlendCopy picks kPlain only with a tint of 255s, so alpha is then the texel's own.
  const std::uint32_t alpha = Div255(texel_alpha * tint.a);
  // In channel order: channel 0 is the lowest byte, blue.
  const std::uint32_t factors[3] = {tint.b, tint.g, tint.r};
  std::uint32_t blended = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = 8 * channel;
    const std::uint32_t colour = texel >> shift & 255;
    const std::uint32_t under = pixel >> shift & 255;
    std::uint32_t over = 0;
    if (kind == Kind::kPlain) {
      // Colour 255 at alpha 128 over 0 gives 127 here, but 128 by the division by 255 below.
      over = (colour * alpha >> 8) + (under * (255 - alpha) >> 8);
    } else {
      const std::uint32_t scaled = Div255(Div255(colour * factors[channel]) * alpha);
      over = kind == Kind::kAdd ? scaled + under : scaled + Div255((255 - alpha) * under);
    }
    // Only kAdd can pass 255, as with 200 + 100; in the other kinds the two parts are weighted by
    // alpha and 255 - alpha.
    blended |= (over > 255 ? 255 : over) << shift;
  }
  return blended;
}

#if defined(__SSE2__)
struct Sse2Lanes {
  using V = __m128i;
  static constexpr int kPixels = 4;

  static V Load(const std::uint32_t* from) { return _mm_loadu_si128(reinterpret_cast<const V*>(from)); }
  static void Store(std::uint32_t* to, V value) { _mm_storeu_si128(reinterpret_cast<V*>(to), value); }
  static V Zero() { return _mm_setzero_si128(); }
  static V Set16(short value) { return _mm_set1_epi16(value); }
  static V Set32(std::uint32_t value) { return _mm_set1_epi32(static_cast<int>(value)); }
  static V Set64(std::uint64_t value) { return _mm_set1_epi64x(static_cast<long long>(value)); }
  static V And(V a, V b) { return _mm_and_si128(a, b); }
  static V AndNot(V a, V b) { return _mm_andnot_si128(a, b); }
  static V Or(V a, V b) { return _mm_or_si128(a, b); }
  static V Equal32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
  // One bit for each of the 16 bytes.
  static bool AllSet(V mask) { return _mm_movemask_epi8(mask) == 0xffff; }
  static V Add16(V a, V b) { return _mm_add_epi16(a, b); }
  static V Sub16(V a, V b) { return _mm_sub_epi16(a, b); }
  // The low half is the whole product here: 255 * 255 = 65025 fits in 16 bits.
  static V Mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
  static V Down8(V x) { return _mm_srli_epi16(x, 8); }
  static V Low8(V x) { return _mm_unpacklo_epi8(x, _mm_setzero_si128()); }
  static V High8(V x) { return _mm_unpackhi_epi8(x, _mm_setzero_si128()); }
  // Saturates, which holds an added sum such as 300 to 255.
  static V Pack16(V low, V high) { return _mm_packus_epi16(low, high); }
  // Each 64-bit half is a pixel whose alpha is lane 3, and 0xff picks lane 3 four times.
  static V Alphas16(V x) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xff), 0xff); }
  // SSE2 has no blendv.
  static V Select(V mask, V a, V b) {
    return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
  }
};
#endif

// The widest the processor can blend, in pixels at a time.
int Widest() {
#if defined(__x86_64__) || defined(__i386__)
  static const int widest = __builtin_cpu_supports("avx2") ? 8 : __builtin_cpu_supports("sse2") ? 4 : 1;
  return widest;
#else
  return 1;
#endif
}

int most_pixels = 8;

// A row, as wide at a time as the blend may, and the pixels left over one by one.
template <Kind kKind>
void BlendRow(const std::uint32_t* from, std::uint32_t* to, int count, const Tint& tint, int width) {
  // At width 8, with AVX2 and SSE2 both built in, a row of 15 goes as 8, then 4, then 3 single
  // pixels.
  int x = 0;
  if (width >= 8) x = blend::BlendRowByEights<kKind>(from, to, count, tint);
#if defined(__SSE2__)
  if (width >= 4) x += blend::BlendRowByLanes<Sse2Lanes, kKind>(from + x, to + x, count - x, tint);
#endif
  for (; x < count; ++x) to[x] = BlendPixel(from[x], to[x], tint, kKind);
}

}  // namespace

bool BlendCopy(SDL_Texture* texture, const SDL_Rect& source, SDL_Surface* target, SDL_Point at,
               const SDL_Rect& clip, SDL_BlendMode blend, SDL_Color color) {
  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  const bool copied = blend == SDL_BLENDMODE_NONE && !tinted;
  if ((blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD && !copied) || !target ||
      target->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(target)) {
    return false;
  }
  Uint32 format = 0;
  int access = 0;
  int width = 0;
  int height = 0;
  if (SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
      format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING) {
    return false;
  }
  // SDL would stretch what is left of a source beyond its texture over the whole target.
  if (source.x < 0 || source.y < 0 || source.w <= 0 || source.h <= 0 || source.x + source.w > width ||
      source.y + source.h > height) {
    return false;
  }
  // What SDL would clip: the place to the clip and to the target.
  SDL_Rect from = source;
  const SDL_Rect place{at.x, at.y, source.w, source.h};
  const SDL_Rect all{0, 0, target->w, target->h};
  SDL_Rect within{};
  SDL_Rect drawn{};
  // Nothing visible counts as drawn, so the answer is true.
  if (!SDL_IntersectRect(&clip, &all, &within) || !SDL_IntersectRect(&place, &within, &drawn)) return true;
  // What is cut off at the left and top is skipped in the source too: placed at x = -10 with the
  // clip starting at 0, drawing starts 10 texels in.
  from.x += drawn.x - place.x;
  from.y += drawn.y - place.y;

  // SDL's software renderer hands out the texture's own pixels, as they are.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const Tint tint{color.r, color.g, color.b, color.a};
  const auto row = copied                       ? BlendRow<Kind::kCopy>
                   : blend == SDL_BLENDMODE_ADD ? BlendRow<Kind::kAdd>
                   : tinted                     ? BlendRow<Kind::kTinted>
                                                : BlendRow<Kind::kPlain>;
  const int lanes = BlendWidth();
  for (int y = 0; y < drawn.h; ++y) {
    // Pitches count bytes, so rows are stepped in bytes before the cast to pixels.
    const auto* const texel_row = reinterpret_cast<const std::uint32_t*>(
                                      static_cast<const std::uint8_t*>(pixels) + (from.y + y) * pitch) +
                                  from.x;
    auto* const pixel_row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                             (drawn.y + y) * target->pitch) +
                            drawn.x;
    row(texel_row, pixel_row, drawn.w, tint, lanes);
  }
  SDL_UnlockTexture(texture);
  return true;
}

int BlendWidth() { return std::min(Widest(), most_pixels); }

// The limit need not be 1, 4 or 8: BlendRow tests for at least 8 and at least 4, so a limit of 5
// blends by fours.
void LimitBlendWidth(int most) { most_pixels = most; }

}  // namespace qm
