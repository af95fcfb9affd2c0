// The row of the window's blend, written once for any width of vector: `Lanes` gives the operations of one
// width, four pixels at a time with SSE2 in blend.cpp and eight with AVX2 in blend_avx2.cpp. This header
// holds only templates and plain types, so that no function compiled for AVX2 can be taken by the linker
// for a caller on a processor without it: each file instantiates them with lanes of its own, which no other
// file sees.
#pragma once

#include <cstdint>

namespace qm::blend {

// The colour of a copy, its alpha too.
struct Tint {
  std::uint32_t r, g, b, a;
};

// SDL blends by two formulas: with a colour, or with ADD, each channel is scaled by the colour and the alpha
// out of 255, rounded down, and laid over the pixel by what the alpha leaves of it; a plain blend is
// quicker, each of the two parts scaled out of 256 instead, and a clear or a solid texel taken as it is.
// Without a blend, each texel's colour is copied as it is, and the byte that no one sees is cleared, as SDL
// copies a picture with an alpha onto pixels without one.
enum class Kind { kPlain, kTinted, kAdd, kCopy };

// What `Lanes` has, on its vector `V` of `kPixels` pixels:
//   Load, Store               a row's pixels, unaligned
//   Zero, Set16, Set32, Set64 a value in every lane of 16, 32 or 64 bits
//   And, AndNot, Or           bits; AndNot(a, b) is b without a
//   Equal32                   all ones in each 32-bit lane where the two are equal
//   AllSet                    whether every bit is set
//   Add16, Sub16, Mul16       each 16-bit lane, the low half of a product
//   Down8                     each 16-bit lane shifted down by 8
//   Low8, High8               the low or high bytes of each 128-bit half, spread to 16-bit lanes
//   Pack16                    two of those packed back to bytes, each lane held to 0 to 255
//   Alphas16                  the alpha of each pixel in 16-bit lanes, in all four of its lanes
//   Select(mask, a, b)        a where the mask is set, else b

// x / 255 in each 16-bit lane, for x up to 255 * 255: what SDL's blend divides by.
template <class Lanes>
typename Lanes::V Div255(typename Lanes::V x) {
  return Lanes::Down8(Lanes::Add16(Lanes::Add16(x, Lanes::Set16(1)), Lanes::Down8(x)));
}

// Half the pixels of a vector in 16-bit lanes, blue first.
template <class Lanes, Kind kKind>
typename Lanes::V BlendHalf(typename Lanes::V texels, typename Lanes::V pixels, typename Lanes::V tint) {
  using L = Lanes;
  const typename L::V most = L::Set16(255);
  if constexpr (kKind == Kind::kPlain) {
    const typename L::V alpha = L::Alphas16(texels);
    return L::Add16(L::Down8(L::Mul16(texels, alpha)), L::Down8(L::Mul16(pixels, L::Sub16(most, alpha))));
  } else {
    texels = Div255<L>(L::Mul16(texels, tint));
    const typename L::V alpha = L::Alphas16(texels);
    const typename L::V colour = Div255<L>(L::Mul16(texels, alpha));
    if constexpr (kKind == Kind::kAdd) return L::Add16(colour, pixels);
    return L::Add16(colour, Div255<L>(L::Mul16(L::Sub16(most, alpha), pixels)));
  }
}

// Blends `count` pixels of a row, `Lanes::kPixels` at a time, to the bit as the scalar blend does: how many
// it blended, the rest being fewer than a vector.
template <class Lanes, Kind kKind>
int BlendRowByLanes(const std::uint32_t* from, std::uint32_t* to, int count, const Tint& tint) {
  using L = Lanes;
  using V = typename L::V;
  const V zero = L::Zero();
  const V factors = L::Set64(static_cast<std::uint64_t>(tint.a) << 48 |
                             static_cast<std::uint64_t>(tint.r) << 32 | tint.g << 16 | tint.b);
  const V colours = L::Set32(0x00ffffff);
  const V alphas = L::Set32(0xff000000);
  int x = 0;
  for (; x + L::kPixels <= count; x += L::kPixels) {
    const V texels = L::Load(from + x);
    if constexpr (kKind == Kind::kCopy) {
      L::Store(to + x, L::And(texels, colours));
      continue;
    }
    // Clear texels leave the pixels as they are, by either formula: much of a glow or a turn is clear.
    const V alpha = L::And(texels, alphas);
    const V clear = L::Equal32(alpha, zero);
    if (L::AllSet(clear)) continue;
    const V pixels = L::Load(to + x);
    const V low = BlendHalf<L, kKind>(L::Low8(texels), L::Low8(pixels), factors);
    const V high = BlendHalf<L, kKind>(L::High8(texels), L::High8(pixels), factors);
    V blended = L::And(L::Pack16(low, high), colours);
    if constexpr (kKind == Kind::kPlain) {
      // A clear texel leaves the pixel, and a solid one replaces its colour.
      const V solid = L::Equal32(alpha, alphas);
      const V recoloured = L::Or(L::And(texels, colours), L::AndNot(colours, pixels));
      blended = L::Select(clear, pixels, blended);
      blended = L::Select(solid, recoloured, blended);
    }
    L::Store(to + x, blended);
  }
  return x;
}

// Defined in blend_avx2.cpp, which is compiled for AVX2: to be called only where the processor has it. How
// many it blended, as BlendRowByLanes; none where the game was built without it.
template <Kind kKind>
int BlendRowByEights(const std::uint32_t* from, std::uint32_t* to, int count, const Tint& tint);

}  // namespace qm::blend
