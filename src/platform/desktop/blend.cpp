#include "platform/desktop/blend.h"

#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qm {
namespace {

// x / 255, rounded down, for x up to 255 * 255: what SDL's blend divides by.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }

struct Tint {
  std::uint32_t r = 255, g = 255, b = 255, a = 255;
};

// SDL blends by two formulas: with a colour, or with ADD, each channel is scaled by the colour and the alpha
// out of 255, rounded down, and laid over the pixel by what the alpha leaves of it; a plain blend is
// quicker, each of the two parts scaled out of 256 instead, and a clear or a solid texel taken as it is.
enum class Kind { kPlain, kTinted, kAdd };

std::uint32_t BlendPixel(std::uint32_t texel, std::uint32_t pixel, const Tint& tint, Kind kind) {
  const std::uint32_t texel_alpha = texel >> 24;
  if (kind == Kind::kPlain && (texel_alpha == 0 || texel_alpha == 255)) {
    return texel_alpha == 0 ? pixel : (texel & 0xffffff) | (pixel & 0xff000000);
  }
  const std::uint32_t alpha = Div255(texel_alpha * tint.a);
  const std::uint32_t factors[3] = {tint.b, tint.g, tint.r};
  std::uint32_t blended = 0;
  for (int channel = 0; channel < 3; ++channel) {
    const int shift = 8 * channel;
    const std::uint32_t colour = texel >> shift & 255;
    const std::uint32_t under = pixel >> shift & 255;
    std::uint32_t over = 0;
    if (kind == Kind::kPlain) {
      over = (colour * alpha >> 8) + (under * (255 - alpha) >> 8);
    } else {
      const std::uint32_t scaled = Div255(Div255(colour * factors[channel]) * alpha);
      over = kind == Kind::kAdd ? scaled + under : scaled + Div255((255 - alpha) * under);
    }
    blended |= (over > 255 ? 255 : over) << shift;
  }
  return blended;
}

#if defined(__SSE2__)
// x / 255 in each 16-bit lane, for x up to 255 * 255.
__m128i Div255(__m128i x) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its lanes.
__m128i AlphaLanes(__m128i pixels) { return _mm_shufflehi_epi16(_mm_shufflelo_epi16(pixels, 0xff), 0xff); }

// Two pixels in 16-bit lanes, blue first.
template <Kind kKind>
__m128i BlendTwo(__m128i texels, __m128i pixels, __m128i tint) {
  const __m128i most = _mm_set1_epi16(255);
  if constexpr (kKind == Kind::kPlain) {
    const __m128i alpha = AlphaLanes(texels);
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(texels, alpha), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(pixels, _mm_sub_epi16(most, alpha)), 8));
  } else {
    texels = Div255(_mm_mullo_epi16(texels, tint));
    const __m128i alpha = AlphaLanes(texels);
    const __m128i colour = Div255(_mm_mullo_epi16(texels, alpha));
    if constexpr (kKind == Kind::kAdd) return _mm_add_epi16(colour, pixels);
    return _mm_add_epi16(colour, Div255(_mm_mullo_epi16(_mm_sub_epi16(most, alpha), pixels)));
  }
}

template <Kind kKind>
void BlendRow(const std::uint32_t* from, std::uint32_t* to, int count, const Tint& tint) {
  const __m128i zero = _mm_setzero_si128();
  const auto lane = [](std::uint32_t value) { return static_cast<short>(value); };
  const __m128i factors = _mm_set_epi16(lane(tint.a), lane(tint.r), lane(tint.g), lane(tint.b), lane(tint.a),
                                        lane(tint.r), lane(tint.g), lane(tint.b));
  const __m128i colours = _mm_set1_epi32(0x00ffffff);
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xff000000));
  int x = 0;
  for (; x + 4 <= count; x += 4) {
    const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    // Clear texels leave the pixels as they are, by either formula: much of a glow or a turn is clear.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(texels, alphas), zero)) == 0xffff) continue;
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
    const __m128i low =
        BlendTwo<kKind>(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(pixels, zero), factors);
    const __m128i high =
        BlendTwo<kKind>(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(pixels, zero), factors);
    __m128i blended = _mm_and_si128(_mm_packus_epi16(low, high), colours);
    if constexpr (kKind == Kind::kPlain) {
      // A clear texel leaves the pixel, and a solid one replaces its colour.
      const __m128i alpha = _mm_and_si128(texels, alphas);
      const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
      const __m128i solid = _mm_cmpeq_epi32(alpha, alphas);
      blended =
          _mm_or_si128(_mm_andnot_si128(_mm_or_si128(clear, solid), blended),
                       _mm_or_si128(_mm_and_si128(clear, pixels),
                                    _mm_and_si128(solid, _mm_or_si128(_mm_and_si128(texels, colours),
                                                                      _mm_andnot_si128(colours, pixels)))));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), blended);
  }
  for (; x < count; ++x) to[x] = BlendPixel(from[x], to[x], tint, kKind);
}
#else
template <Kind kKind>
void BlendRow(const std::uint32_t* from, std::uint32_t* to, int count, const Tint& tint) {
  for (int x = 0; x < count; ++x) to[x] = BlendPixel(from[x], to[x], tint, kKind);
}
#endif

#if defined(__GNUC__) && defined(__x86_64__)
#define QM_BLENDS_BY_EIGHTS 1
#define QM_AVX2_INLINED __attribute__((target("avx2"), always_inline)) inline

QM_AVX2_INLINED __m256i Div255(__m256i x) {
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, 8)), 8);
}

// Four pixels in 16-bit lanes, as BlendTwo blends two.
template <Kind kKind>
QM_AVX2_INLINED __m256i BlendFour(__m256i texels, __m256i pixels, __m256i tint) {
  const __m256i most = _mm256_set1_epi16(255);
  if constexpr (kKind == Kind::kPlain) {
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(texels, 0xff), 0xff);
    return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(texels, alpha), 8),
                            _mm256_srli_epi16(_mm256_mullo_epi16(pixels, _mm256_sub_epi16(most, alpha)), 8));
  } else {
    texels = Div255(_mm256_mullo_epi16(texels, tint));
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(texels, 0xff), 0xff);
    const __m256i colour = Div255(_mm256_mullo_epi16(texels, alpha));
    if constexpr (kKind == Kind::kAdd) return _mm256_add_epi16(colour, pixels);
    return _mm256_add_epi16(colour, Div255(_mm256_mullo_epi16(_mm256_sub_epi16(most, alpha), pixels)));
  }
}

// Eight pixels at a time, as BlendRow blends them: how many it blended.
template <Kind kKind>
__attribute__((target("avx2"))) int BlendByEights(const std::uint32_t* from, std::uint32_t* to, int count,
                                                  const Tint& tint) {
  const __m256i zero = _mm256_setzero_si256();
  const auto lane = [](std::uint32_t value) { return static_cast<short>(value); };
  const __m256i factors =
      _mm256_set_epi16(lane(tint.a), lane(tint.r), lane(tint.g), lane(tint.b), lane(tint.a), lane(tint.r),
                       lane(tint.g), lane(tint.b), lane(tint.a), lane(tint.r), lane(tint.g), lane(tint.b),
                       lane(tint.a), lane(tint.r), lane(tint.g), lane(tint.b));
  const __m256i colours = _mm256_set1_epi32(0x00ffffff);
  const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xff000000));
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m256i texels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + x));
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(_mm256_and_si256(texels, alphas), zero)) == -1) continue;
    const __m256i pixels = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to + x));
    const __m256i low =
        BlendFour<kKind>(_mm256_unpacklo_epi8(texels, zero), _mm256_unpacklo_epi8(pixels, zero), factors);
    const __m256i high =
        BlendFour<kKind>(_mm256_unpackhi_epi8(texels, zero), _mm256_unpackhi_epi8(pixels, zero), factors);
    __m256i blended = _mm256_and_si256(_mm256_packus_epi16(low, high), colours);
    if constexpr (kKind == Kind::kPlain) {
      const __m256i alpha = _mm256_and_si256(texels, alphas);
      const __m256i clear = _mm256_cmpeq_epi32(alpha, zero);
      const __m256i solid = _mm256_cmpeq_epi32(alpha, alphas);
      const __m256i recoloured =
          _mm256_or_si256(_mm256_and_si256(texels, colours), _mm256_andnot_si256(colours, pixels));
      blended = _mm256_blendv_epi8(blended, pixels, clear);
      blended = _mm256_blendv_epi8(blended, recoloured, solid);
    }
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + x), blended);
  }
  return x;
}
#endif

// A row, by eights where the processor can.
template <Kind kKind>
void BlendAnyRow(const std::uint32_t* from, std::uint32_t* to, int count, const Tint& tint) {
#if defined(QM_BLENDS_BY_EIGHTS)
  static const bool by_eights = __builtin_cpu_supports("avx2");
  if (by_eights) {
    const int done = BlendByEights<kKind>(from, to, count, tint);
    from += done;
    to += done;
    count -= done;
  }
#endif
  BlendRow<kKind>(from, to, count, tint);
}

}  // namespace

bool BlendCopy(SDL_Texture* texture, const SDL_Rect& source, SDL_Surface* target, SDL_Point at,
               const SDL_Rect& clip, SDL_BlendMode blend, SDL_Color color) {
  if ((blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD) || !target ||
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
  if (!SDL_IntersectRect(&clip, &all, &within) || !SDL_IntersectRect(&place, &within, &drawn)) return true;
  from.x += drawn.x - place.x;
  from.y += drawn.y - place.y;

  // SDL's software renderer hands out the texture's own pixels, as they are.
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
  const Tint tint{color.r, color.g, color.b, color.a};
  const bool tinted = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  const auto row = blend == SDL_BLENDMODE_ADD ? BlendAnyRow<Kind::kAdd>
                   : tinted                   ? BlendAnyRow<Kind::kTinted>
                                              : BlendAnyRow<Kind::kPlain>;
  for (int y = 0; y < drawn.h; ++y) {
    const auto* const texel_row = reinterpret_cast<const std::uint32_t*>(
                                      static_cast<const std::uint8_t*>(pixels) + (from.y + y) * pitch) +
                                  from.x;
    auto* const pixel_row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(target->pixels) +
                                                             (drawn.y + y) * target->pitch) +
                            drawn.x;
    row(texel_row, pixel_row, drawn.w, tint);
  }
  SDL_UnlockTexture(texture);
  return true;
}

}  // namespace qm
