// The window's blend eight pixels at a time. Only this file is compiled for AVX2 (src/CMakeLists.txt), and
// blend.cpp calls it only where the processor has it.
#include "platform/desktop/blend_rows.h"

#if defined(__AVX2__)
#include <immintrin.h>
#endif

namespace qm::blend {
namespace {

#if defined(__AVX2__)
struct Avx2Lanes {
  using V = __m256i;
  static constexpr int kPixels = 8;

  static V Load(const std::uint32_t* from) { return _mm256_loadu_si256(reinterpret_cast<const V*>(from)); }
  static void Store(std::uint32_t* to, V value) { _mm256_storeu_si256(reinterpret_cast<V*>(to), value); }
  static V Zero() { return _mm256_setzero_si256(); }
  static V Set16(short value) { return _mm256_set1_epi16(value); }
  static V Set32(std::uint32_t value) { return _mm256_set1_epi32(static_cast<int>(value)); }
  static V Set64(std::uint64_t value) { return _mm256_set1_epi64x(static_cast<long long>(value)); }
  static V And(V a, V b) { return _mm256_and_si256(a, b); }
  static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
  static V Or(V a, V b) { return _mm256_or_si256(a, b); }
  static V Equal32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
  // One bit for each of the 32 bytes, which as an int with all bits set is -1.
  static bool AllSet(V mask) { return _mm256_movemask_epi8(mask) == -1; }
  static V Add16(V a, V b) { return _mm256_add_epi16(a, b); }
  static V Sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
  static V Mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
  // The shift brings in zeros: products run to 65025, which a signed shift would take for
  // negative.
  static V Down8(V x) { return _mm256_srli_epi16(x, 8); }
  // Unpacks each 128-bit half by itself: this gives pixels 0, 1, 4 and 5, and High8 gives 2, 3, 6
  // and 7.
  static V Low8(V x) { return _mm256_unpacklo_epi8(x, _mm256_setzero_si256()); }
  static V High8(V x) { return _mm256_unpackhi_epi8(x, _mm256_setzero_si256()); }
  // Packs half by half as well, so the results of Low8 and High8 go back to the order 0 to 7.
  static V Pack16(V low, V high) { return _mm256_packus_epi16(low, high); }
  static V Alphas16(V x) { return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xff), 0xff); }
  // blendv takes its second operand where a mask byte's top bit is set, hence b before a.
  static V Select(V mask, V a, V b) { return _mm256_blendv_epi8(b, a, mask); }
};
#endif

}  // namespace

template <Kind kKind>
int BlendRowByEights(const std::uint32_t* from, std::uint32_t* to, int count, const Tint& tint) {
#if defined(__AVX2__)
  return BlendRowByLanes<Avx2Lanes, kKind>(from, to, count, tint);
#else
  (void)from, (void)to, (void)count, (void)tint;
  // With 0 blended, BlendRow starts its narrower steps at the row's beginning.
  return 0;
#endif
}

// The template's body is in this file alone, so blend.cpp can link only to the kinds instantiated
// here; a new Kind needs its own line.
template int BlendRowByEights<Kind::kPlain>(const std::uint32_t*, std::uint32_t*, int, const Tint&);
template int BlendRowByEights<Kind::kTinted>(const std::uint32_t*, std::uint32_t*, int, const Tint&);
template int BlendRowByEights<Kind::kAdd>(const std::uint32_t*, std::uint32_t*, int, const Tint&);
template int BlendRowByEights<Kind::kCopy>(const std::uint32_t*, std::uint32_t*, int, const Tint&);

}  // namespace qm::blend
