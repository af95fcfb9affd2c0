#include "platform/desktop/stretch_cache.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/desktop/blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#endif

namespace qm {
namespace {

// What moves in a busy room, stretched, takes a few megabytes; this leaves room for a close-up's as well,
// while a chapter keeps to its memory.
constexpr std::size_t kBudgetBytes = 16 << 20;
// A stretch not drawn for so many frames, half a second, has most likely gone with its place, or was one
// size of many that a puff of smoke grows through.
constexpr std::uint64_t kFramesKept = 30;
// One seen in one frame only is soon forgotten, since a picture that spins or grows is seen once at each
// angle or size: only one drawn again within a frame or two is kept.
constexpr std::uint64_t kFramesNoted = 1;

bool Inside(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

SDL_Rect Target(const DrawCall& call) {
  return {static_cast<int>(call.where[0]), static_cast<int>(call.where[1]), static_cast<int>(call.where[2]),
          static_cast<int>(call.where[3])};
}

// The pixels whose centres may lie in a turned call's target, turned about its centre.
SDL_Rect TurnedBox(const DrawCall& call) {
  const SDL_Rect target = Target(call);
  const double radians = call.angle * std::numbers::pi / 180;
  const double half_w = (std::abs(std::cos(radians)) * target.w + std::abs(std::sin(radians)) * target.h) / 2;
  const double half_h = (std::abs(std::sin(radians)) * target.w + std::abs(std::cos(radians)) * target.h) / 2;
  const double centre_x = target.x + target.w / 2.0;
  const double centre_y = target.y + target.h / 2.0;
  const int left = static_cast<int>(std::floor(centre_x - half_w));
  const int top = static_cast<int>(std::floor(centre_y - half_h));
  return {left, top, static_cast<int>(std::ceil(centre_x + half_w)) - left,
          static_cast<int>(std::ceil(centre_y + half_h)) - top};
}

// As ARGB.
std::uint32_t Packed(const SDL_Color& color) {
  return static_cast<std::uint32_t>(color.a) << 24 | color.r << 16 | color.g << 8 | color.b;
}

// Between four texels, `to_right` and `to_bottom` of 256 from the top left one, and tinted: Mix and Tinted
// as one, the same to the bit.
#if defined(__SSE2__)
std::uint32_t Between(std::uint32_t top_left, std::uint32_t top_right, std::uint32_t bottom_left,
                      std::uint32_t bottom_right, std::uint32_t to_right, std::uint32_t to_bottom,
                      __m128i tint) {
  const __m128i zero = _mm_setzero_si128();
  const auto left = static_cast<short>(256 - to_right);
  const auto right = static_cast<short>(to_right);
  const __m128i across = _mm_set_epi16(right, right, right, right, left, left, left, left);
  // Each row's two texels in 16-bit lanes, weighed, and the halves added: the row's mix in the low half.
  const __m128i top =
      _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(top_left)),
                                                           _mm_cvtsi32_si128(static_cast<int>(top_right))),
                                        zero),
                      across);
  const __m128i bottom =
      _mm_mullo_epi16(_mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(bottom_left)),
                                                           _mm_cvtsi32_si128(static_cast<int>(bottom_right))),
                                        zero),
                      across);
  const __m128i rows =
      _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(top, bottom), _mm_unpackhi_epi64(top, bottom)), 8);
  const auto upper = static_cast<short>(256 - to_bottom);
  const auto lower = static_cast<short>(to_bottom);
  const __m128i weighed =
      _mm_mullo_epi16(rows, _mm_set_epi16(lower, lower, lower, lower, upper, upper, upper, upper));
  const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(weighed, _mm_unpackhi_epi64(weighed, weighed)), 8);
  // Tinted: each lane times the tint's, divided by 255 and rounded down.
  const __m128i product = _mm_mullo_epi16(mixed, tint);
  const __m128i tinted =
      _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(product, _mm_set1_epi16(1)), _mm_srli_epi16(product, 8)), 8);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(tinted, zero)));
}

__m128i TintLanes(std::uint32_t tint) {
  return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(tint)), _mm_setzero_si128());
}
#else
// `b` weighed `share` of 256 against `a`, in each of the four bytes at once.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t share) {
  const std::uint32_t red_blue = ((a & 0xff00ff) * (256 - share) + (b & 0xff00ff) * share) >> 8 & 0xff00ff;
  const std::uint32_t alpha_green =
      ((a >> 8 & 0xff00ff) * (256 - share) + (b >> 8 & 0xff00ff) * share) & 0xff00ff00;
  return red_blue | alpha_green;
}

// Each byte of the pixel scaled by the same of the tint, out of 255, as SDL scales them by a colour.
std::uint32_t Tinted(std::uint32_t pixel, std::uint32_t tint) {
  if (tint == 0xffffffff) return pixel;
  std::uint32_t tinted = 0;
  for (const int shift : {0, 8, 16, 24}) {
    tinted |= (pixel >> shift & 255) * (tint >> shift & 255) / 255 << shift;
  }
  return tinted;
}

std::uint32_t Between(std::uint32_t top_left, std::uint32_t top_right, std::uint32_t bottom_left,
                      std::uint32_t bottom_right, std::uint32_t to_right, std::uint32_t to_bottom,
                      std::uint32_t tint) {
  return Tinted(Mix(Mix(top_left, top_right, to_right), Mix(bottom_left, bottom_right, to_right), to_bottom),
                tint);
}

std::uint32_t TintLanes(std::uint32_t tint) { return tint; }
#endif

// What a row of a turn reads: the picture's texels from its top left one, rows `stride` apart, and where a
// pixel falls in them, in 65536ths of a texel.
struct Walk {
  const std::uint32_t* first = nullptr;
  int stride = 0;
  int columns = 0, rows = 0;
  std::int32_t step_u = 0, step_v = 0;
  std::uint32_t tint = 0;
};

#if defined(__GNUC__) && defined(__x86_64__)
#define QM_TURNS_BY_EIGHTS 1
#define QM_AVX2 __attribute__((target("avx2")))
#define QM_AVX2_INLINED __attribute__((target("avx2"), always_inline)) inline

// `a` and `b` weighed `to_a` and `to_b` of 256, in each 16-bit lane.
QM_AVX2_INLINED __m256i Mix8(__m256i a, __m256i b, __m256i to_a, __m256i to_b) {
  return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, to_a), _mm256_mullo_epi16(b, to_b)), 8);
}

// Each 16-bit lane times the tint's, divided by 255 and rounded down.
QM_AVX2_INLINED __m256i Tint8(__m256i lanes, __m256i tint) {
  const __m256i product = _mm256_mullo_epi16(lanes, tint);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(product, _mm256_set1_epi16(1)), _mm256_srli_epi16(product, 8)), 8);
}

// Four of the eight pixels between their four texels, tinted: pixels 0, 1, 4 and 5 with `high` false, as
// bytes are spread to 16-bit lanes, else 2, 3, 6 and 7. The weights are each pixel's, twice in its 32 bits.
QM_AVX2_INLINED __m256i HalfOfEight(const __m256i (&texels)[4], __m256i leftward, __m256i rightward,
                                    __m256i upward, __m256i downward, __m256i tint, bool high) {
  const __m256i zero = _mm256_setzero_si256();
  __m256i spread[4];
  for (int i = 0; i < 4; ++i) {
    spread[i] = high ? _mm256_unpackhi_epi8(texels[i], zero) : _mm256_unpacklo_epi8(texels[i], zero);
  }
  const auto weight = [high](__m256i both) QM_AVX2 {
    return high ? _mm256_unpackhi_epi32(both, both) : _mm256_unpacklo_epi32(both, both);
  };
  const __m256i to_left = weight(leftward);
  const __m256i to_right = weight(rightward);
  const __m256i upper = Mix8(spread[0], spread[1], to_left, to_right);
  const __m256i lower = Mix8(spread[2], spread[3], to_left, to_right);
  return Tint8(Mix8(upper, lower, weight(upward), weight(downward)), tint);
}

// Eight pixels of a row at a time, from `u` and `v`, as Between mixes each, the same to the bit: how many it
// turned, a multiple of eight.
QM_AVX2 int TurnByEights(const Walk& walk, std::int32_t u, std::int32_t v, std::uint32_t* row, int count) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  __m256i us =
      _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(steps, _mm256_set1_epi32(walk.step_u)));
  __m256i vs =
      _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(steps, _mm256_set1_epi32(walk.step_v)));
  const __m256i eight_u = _mm256_set1_epi32(8 * walk.step_u);
  const __m256i eight_v = _mm256_set1_epi32(8 * walk.step_v);
  const __m256i last_u = _mm256_set1_epi32((walk.columns << 16) - 1);
  const __m256i last_v = _mm256_set1_epi32((walk.rows << 16) - 1);
  const __m256i last_column = _mm256_set1_epi32(walk.columns - 1);
  const __m256i last_row = _mm256_set1_epi32(walk.rows - 1);
  const __m256i stride = _mm256_set1_epi32(walk.stride);
  const __m256i half = _mm256_set1_epi32(32768);
  const __m256i one = _mm256_set1_epi32(1);
  const __m256i byte = _mm256_set1_epi32(255);
  const __m256i whole = _mm256_set1_epi32(256 | 256 << 16);
  std::uint64_t spread_tint = 0;
  for (int channel = 0; channel < 4; ++channel) {
    spread_tint |= static_cast<std::uint64_t>(walk.tint >> 8 * channel & 255) << 16 * channel;
  }
  const __m256i tint = _mm256_set1_epi64x(static_cast<long long>(spread_tint));
  const auto* const base = reinterpret_cast<const int*>(walk.first);
  int x = 0;
  for (; x + 8 <= count; x += 8) {
    const __m256i outside =
        _mm256_or_si256(_mm256_or_si256(_mm256_cmpgt_epi32(zero, us), _mm256_cmpgt_epi32(zero, vs)),
                        _mm256_or_si256(_mm256_cmpgt_epi32(us, last_u), _mm256_cmpgt_epi32(vs, last_v)));
    // Much of the box around a turn lies outside the picture.
    if (_mm256_movemask_epi8(outside) == -1) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), zero);
      us = _mm256_add_epi32(us, eight_u);
      vs = _mm256_add_epi32(vs, eight_v);
      continue;
    }
    const __m256i inside = _mm256_xor_si256(outside, _mm256_set1_epi32(-1));
    const __m256i from_u = _mm256_sub_epi32(us, half);
    const __m256i from_v = _mm256_sub_epi32(vs, half);
    const __m256i column = _mm256_srai_epi32(from_u, 16);
    const __m256i top = _mm256_srai_epi32(from_v, 16);
    const __m256i to_right = _mm256_and_si256(_mm256_srai_epi32(from_u, 8), byte);
    const __m256i to_bottom = _mm256_and_si256(_mm256_srai_epi32(from_v, 8), byte);
    const __m256i left = _mm256_max_epi32(column, zero);
    const __m256i right = _mm256_min_epi32(_mm256_add_epi32(column, one), last_column);
    const __m256i upper = _mm256_mullo_epi32(_mm256_max_epi32(top, zero), stride);
    const __m256i lower = _mm256_mullo_epi32(_mm256_min_epi32(_mm256_add_epi32(top, one), last_row), stride);
    // Only the pixels inside the picture read its texels.
    const __m256i texels[4] = {
        _mm256_mask_i32gather_epi32(zero, base, _mm256_add_epi32(upper, left), inside, 4),
        _mm256_mask_i32gather_epi32(zero, base, _mm256_add_epi32(upper, right), inside, 4),
        _mm256_mask_i32gather_epi32(zero, base, _mm256_add_epi32(lower, left), inside, 4),
        _mm256_mask_i32gather_epi32(zero, base, _mm256_add_epi32(lower, right), inside, 4),
    };
    const __m256i rightward = _mm256_or_si256(to_right, _mm256_slli_epi32(to_right, 16));
    const __m256i downward = _mm256_or_si256(to_bottom, _mm256_slli_epi32(to_bottom, 16));
    const __m256i leftward = _mm256_sub_epi16(whole, rightward);
    const __m256i upward = _mm256_sub_epi16(whole, downward);
    const __m256i turned =
        _mm256_packus_epi16(HalfOfEight(texels, leftward, rightward, upward, downward, tint, false),
                            HalfOfEight(texels, leftward, rightward, upward, downward, tint, true));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(row + x), _mm256_and_si256(turned, inside));
    us = _mm256_add_epi32(us, eight_u);
    vs = _mm256_add_epi32(vs, eight_v);
  }
  return x;
}
#endif

// x / y rounded down, and up.
std::int64_t FloorDiv(std::int64_t x, std::int64_t y) {
  const std::int64_t quotient = x / y;
  return x % y != 0 && (x < 0) != (y < 0) ? quotient - 1 : quotient;
}
std::int64_t CeilDiv(std::int64_t x, std::int64_t y) { return -FloorDiv(-x, y); }

// Narrows [from, to) to the x at which `start + x * step` lies in [0, end); to none, at `from`, where there
// is no such x.
void NarrowTo(std::int64_t start, std::int64_t step, std::int64_t end, int& from, int& to) {
  std::int64_t first = from;
  std::int64_t last = to - 1;
  if (step == 0) {
    if (start < 0 || start >= end) last = first - 1;
  } else if (step > 0) {
    first = std::max(first, CeilDiv(-start, step));
    last = std::min(last, FloorDiv(end - 1 - start, step));
  } else {
    first = std::max(first, CeilDiv(end - 1 - start, step));
    last = std::min(last, FloorDiv(-start, step));
  }
  if (first > last) {
    to = from;
  } else {
    from = static_cast<int>(first);
    to = static_cast<int>(last + 1);
  }
}

SDL_Point TargetSize(SDL_Renderer* renderer) {
  SDL_Point size{};
  if (SDL_Texture* const target = SDL_GetRenderTarget(renderer)) {
    SDL_QueryTexture(target, nullptr, nullptr, &size.x, &size.y);
  } else {
    SDL_GetRendererOutputSize(renderer, &size.x, &size.y);
  }
  return size;
}

}  // namespace

StretchCache::Copy StretchCache::Stretched(const DrawCall& call, const SDL_Rect& clip) {
  const SDL_Rect target = Target(call);
  const bool turned = call.shape == DrawCall::Shape::kTurned;
  // A turned picture is copied with the clear pixels around it, which only a blend leaves alone.
  const bool blends = call.blend == SDL_BLENDMODE_BLEND || call.blend == SDL_BLENDMODE_ADD;
  if (!((turned && blends) || call.shape == DrawCall::Shape::kCopy) || target.w <= 0 || target.h <= 0 ||
      (!turned && call.source.w == target.w && call.source.h == target.h)) {
    return {};
  }
  // SDL would first cut a source that reaches beyond its texture, and the target with it.
  SDL_Rect texels{};
  SDL_QueryTexture(call.texture, nullptr, nullptr, &texels.w, &texels.h);
  if (!Inside(texels, call.source)) return {};
  // Where the target crosses the edge, SDL stretches it whole into a surface of its own, and copies that;
  // inside it, SDL stretches only what the clip leaves of it.
  const SDL_Point size = TargetSize(renderer_);
  if (!turned && Inside({0, 0, size.x, size.y}, target) && !Inside(clip, target)) return {};

  const Key key{call.picture,
                call.source.x,
                call.source.y,
                call.source.w,
                call.source.h,
                target.w,
                target.h,
                turned ? call.angle : 0,
                turned && call.mirrored,
                turned,
                turned ? Packed(call.color) : 0};
  if (const Entry* const kept = Kept(key, call)) {
    SDL_Rect place{target.x + kept->offset.x, target.y + kept->offset.y, 0, 0};
    SDL_QueryTexture(kept->texture.get(), nullptr, nullptr, &place.w, &place.h);
    return {kept->texture.get(), place, {}, true, turned};
  }
  return turned ? Turned(call, clip) : Once(call, target);
}

const StretchCache::Entry* StretchCache::Kept(const Key& key, const DrawCall& call) {
  const auto [found, first_time] = entries_.try_emplace(key);
  Entry& entry = found->second;
  if (first_time) entry.first_frame = frame_;
  entry.last_frame = frame_;
  // A call drawn in two rectangles of one frame is not kept for that: a picture that grows is.
  if (entry.first_frame < frame_ && !entry.texture) {
    const SDL_Rect target = Target(call);
    SDL_Rect box{0, 0, target.w, target.h};
    if (key.turned) {
      box = TurnedBox(call);
      if (const Texels* const texels = SDL_RectEmpty(&box) ? nullptr : TexelsOf(call)) {
        entry.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                              SDL_TEXTUREACCESS_STREAMING, box.w, box.h));
        void* pixels = nullptr;
        int pitch = 0;
        if (entry.texture && SDL_LockTexture(entry.texture.get(), nullptr, &pixels, &pitch) == 0) {
          Turn(call, *texels, box, pixels, pitch);
          SDL_UnlockTexture(entry.texture.get());
        } else {
          entry.texture.reset();
        }
      }
      box.x -= target.x;
      box.y -= target.y;
    } else {
      entry.texture = Draw(call, {box.w, box.h});
    }
    entry.offset = {box.x, box.y};
    if (entry.texture) {
      entry.bytes = static_cast<std::size_t>(box.w) * box.h * sizeof(std::uint32_t);
      bytes_ += entry.bytes;
    }
  }
  return entry.texture ? &entry : nullptr;
}

// What SDL makes of the picture before it blends it: its texels stretched, with no colour. It is kept in a
// texture whose texels the window can reach, so that it can blend it itself.
OwnedTexture StretchCache::Draw(const DrawCall& call, SDL_Point size) {
  const SDL_Rect made{0, 0, size.x, size.y};
  OwnedTexture own;
  OwnedTexture& onto = LargerThanOutput(size) ? own : stretching_;
  if (!Holds(onto, size, SDL_TEXTUREACCESS_TARGET) || !DrawOnto(onto.get(), call.texture, &call.source, made))
    return nullptr;
  OwnedTexture kept(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, size.x, size.y));
  void* pixels = nullptr;
  int pitch = 0;
  if (!kept || SDL_LockTexture(kept.get(), nullptr, &pixels, &pitch) != 0) return nullptr;
  SDL_Texture* const drawing_on = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, onto.get());
  const bool read = SDL_RenderReadPixels(renderer_, &made, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
  SDL_SetRenderTarget(renderer_, drawing_on);
  SDL_UnlockTexture(kept.get());
  return read ? std::move(kept) : nullptr;
}

bool StretchCache::LargerThanOutput(SDL_Point size) const {
  const SDL_Point output = TargetSize(renderer_);
  return static_cast<double>(size.x) * size.y > static_cast<double>(output.x) * output.y;
}

bool StretchCache::DrawOnto(SDL_Texture* onto, SDL_Texture* texture, const SDL_Rect* source,
                            const SDL_Rect& target) const {
  SDL_Texture* const drawing_on = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (SDL_SetRenderTarget(renderer_, onto) != 0) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  const bool done = SDL_RenderCopy(renderer_, texture, source, &target) == 0;
  SDL_SetRenderTarget(renderer_, drawing_on);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  return done;
}

bool StretchCache::Holds(OwnedTexture& texture, SDL_Point size, SDL_TextureAccess access) const {
  SDL_Point held{};
  if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &held.x, &held.y);
  if (held.x < size.x || held.y < size.y) {
    texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, std::max(held.x, size.x),
                                    std::max(held.y, size.y)));
  }
  return texture != nullptr;
}

StretchCache::Copy StretchCache::Once(const DrawCall& call, const SDL_Rect& target) {
  // The scratch stays as large as it grew: one larger than what is drawn on is left to SDL.
  if (LargerThanOutput({target.w, target.h})) return {};
  const SDL_Rect made{0, 0, target.w, target.h};
  if (!Holds(stretching_, {made.w, made.h}, SDL_TEXTUREACCESS_TARGET) ||
      !Holds(scratch_, {made.w, made.h}, SDL_TEXTUREACCESS_STREAMING) ||
      !DrawOnto(stretching_.get(), call.texture, &call.source, made)) {
    return {};
  }
  void* pixels = nullptr;
  int pitch = 0;
  // SDL draws what it was asked to with the scratch before it gives it out again.
  if (SDL_LockTexture(scratch_.get(), &made, &pixels, &pitch) != 0) return {};
  SDL_Texture* const drawing_on = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, stretching_.get());
  const bool read = SDL_RenderReadPixels(renderer_, &made, SDL_PIXELFORMAT_ARGB8888, pixels, pitch) == 0;
  SDL_SetRenderTarget(renderer_, drawing_on);
  SDL_UnlockTexture(scratch_.get());
  if (!read) return {};
  return {scratch_.get(), target, made, true, false};
}

StretchCache::Copy StretchCache::Turned(const DrawCall& call, const SDL_Rect& area) {
  const SDL_Rect box = TurnedBox(call);
  SDL_Rect part{};
  const Texels* const texels = SDL_IntersectRect(&box, &area, &part) ? TexelsOf(call) : nullptr;
  if (!texels) return {.stands_in = SDL_RectEmpty(&part) == SDL_TRUE};
  const SDL_Rect made{0, 0, part.w, part.h};
  void* pixels = nullptr;
  int pitch = 0;
  // SDL draws what it was asked to with the scratch before it gives it out again.
  if (!Holds(scratch_, {part.w, part.h}, SDL_TEXTUREACCESS_STREAMING) ||
      SDL_LockTexture(scratch_.get(), &made, &pixels, &pitch) != 0) {
    return {};
  }
  Turn(call, *texels, part, pixels, pitch);
  SDL_UnlockTexture(scratch_.get());
  return {scratch_.get(), part, made, true, true};
}

void StretchCache::Turn(const DrawCall& call, const Texels& texels, const SDL_Rect& area, void* pixels,
                        int pitch) const {
  const SDL_Rect target = Target(call);
  const SDL_Rect& source = call.source;
  const double radians = call.angle * std::numbers::pi / 180;
  const double cos = std::cos(radians);
  const double sin = std::sin(radians);
  const double centre_x = target.x + target.w / 2.0;
  const double centre_y = target.y + target.h / 2.0;
  // Texels to a pixel, along the picture's sides; a mirrored one is read from its right.
  const double across = (call.mirrored ? -1.0 : 1.0) * source.w / target.w;
  const double down = static_cast<double>(source.h) / target.h;
  // From one pixel to the next along a row, in 65536ths of a texel.
  const auto fixed = [](double texels) { return static_cast<std::int32_t>(std::lround(texels * 65536)); };
  const std::int32_t step_u = fixed(cos * across);
  const std::int32_t step_v = fixed(-sin * down);
  const std::int32_t width = source.w << 16;
  const std::int32_t height = source.h << 16;
  const std::uint32_t* const first = texels.pixels.data() + source.y * texels.width + source.x;
  const auto tint = TintLanes(Packed(call.color));
  // Each pixel is reached by whole steps from the left of the box around the turn, so that it is the same
  // whatever part of the box is drawn.
  const int left = TurnedBox(call).x;
  // A pixel between four clear texels is clear, and a clear pixel leaves what it is blended onto as it was,
  // whatever its colour: so only the pixels of a row from the first to the last whose texels may not all be
  // clear are turned, and the others are left clear. Which may not, for a pixel whose top left texel is at
  // row `top` and column `column`: the columns of rows `top` and `top + 1`, each as it is taken at the
  // picture's edge, that are not clear, from `column - 1` on; by `top + 1`, which is from 0 to the height.
  const Span clear{source.w + 1, -2};
  const auto span_of = [&](int row) {
    const Span& span = texels.rows[source.y + std::clamp(row, 0, source.h - 1)];
    const Span within{std::max(span.first - source.x, 0), std::min(span.last - source.x, source.w - 1)};
    return within.first <= within.last ? within : clear;
  };
  std::vector<Span> below(static_cast<std::size_t>(source.h) + 1);
  for (int top = -1; top < source.h; ++top) {
    const Span upper = span_of(top);
    const Span lower = span_of(top + 1);
    below[top + 1] = {std::min(upper.first, lower.first) - 1, std::max(upper.last, lower.last)};
  }
  const auto may_show = [&](std::int32_t u, std::int32_t v) {
    const std::int32_t column = (u - 32768) >> 16;
    const Span& near = below[((v - 32768) >> 16) + 1];
    return column >= near.first && column <= near.last;
  };
#if defined(QM_TURNS_BY_EIGHTS)
  const bool by_eights = BlendWidth() >= 8;
  const Walk walk{first, texels.width, source.w, source.h, step_u, step_v, Packed(call.color)};
#endif
  for (int y = 0; y < area.h; ++y) {
    auto* const row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) + y * pitch);
    // Where the centre of the row's first pixel in the box falls in the picture, from its top left corner, in
    // texels.
    const double dx = left + 0.5 - centre_x;
    const double dy = area.y + y + 0.5 - centre_y;
    std::int32_t u = fixed((dx * cos + dy * sin) * across + source.w / 2.0) + (area.x - left) * step_u;
    std::int32_t v = fixed((dy * cos - dx * sin) * down + source.h / 2.0) + (area.x - left) * step_v;
    // The pixels inside the picture, and of those the first and the last that may show.
    int from = 0;
    int to = area.w;
    NarrowTo(u, step_u, width, from, to);
    NarrowTo(v, step_v, height, from, to);
    while (!every_pixel_ && from < to && !may_show(u + from * step_u, v + from * step_v)) ++from;
    while (!every_pixel_ && to > from && !may_show(u + (to - 1) * step_u, v + (to - 1) * step_v)) --to;
    std::fill(row, row + from, 0);
    std::fill(row + to, row + area.w, 0);
    u += from * step_u;
    v += from * step_v;
    int x = from;
#if defined(QM_TURNS_BY_EIGHTS)
    if (by_eights) {
      // Up to a whole eight past the last that may show, where the row has them, rather than one by one.
      const int done = TurnByEights(walk, u, v, row + from, std::min(area.w - from, (to - from + 7) / 8 * 8));
      x += done;
      u += done * step_u;
      v += done * step_v;
    }
#endif
    for (; x < to; ++x, u += step_u, v += step_v) {
      if (u < 0 || v < 0 || u >= width || v >= height) {
        row[x] = 0;
        continue;
      }
      // Between the four texels whose centres are nearest, each at the edge taken as its own neighbour.
      const std::int32_t column = (u - 32768) >> 16;
      const std::int32_t top = (v - 32768) >> 16;
      const auto to_right = static_cast<std::uint32_t>((u - 32768) >> 8 & 255);
      const auto to_bottom = static_cast<std::uint32_t>((v - 32768) >> 8 & 255);
      const std::uint32_t* const upper = first + std::max(top, 0) * texels.width;
      const std::uint32_t* const lower = first + std::min(top + 1, source.h - 1) * texels.width;
      const int l = std::max(column, 0);
      const int r = std::min(column + 1, source.w - 1);
      row[x] = Between(upper[l], upper[r], lower[l], lower[r], to_right, to_bottom, tint);
    }
  }
}

const StretchCache::Texels* StretchCache::TexelsOf(const DrawCall& call) {
  const auto [found, first_time] = texels_.try_emplace(call.picture);
  Texels& texels = found->second;
  texels.last_frame = frame_;
  if (!first_time) return texels.pixels.empty() ? nullptr : &texels;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(call.texture, nullptr, nullptr, &width, &height);
  OwnedTexture copy(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!copy || !DrawOnto(copy.get(), call.texture, nullptr, {0, 0, width, height})) return nullptr;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  SDL_Texture* const drawing_on = SDL_GetRenderTarget(renderer_);
  SDL_SetRenderTarget(renderer_, copy.get());
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                         width * static_cast<int>(sizeof(std::uint32_t))) == 0;
  SDL_SetRenderTarget(renderer_, drawing_on);
  if (!read) return nullptr;
  std::vector<Span> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* const row = pixels.data() + static_cast<std::ptrdiff_t>(y) * width;
    Span& span = rows[static_cast<std::size_t>(y)];
    span = {width, -1};
    for (int x = 0; x < width; ++x) {
      if (row[x] >> 24 == 0) continue;
      span.first = std::min(span.first, x);
      span.last = x;
    }
  }
  texels = {std::move(pixels), width, frame_, std::move(rows)};
  return &texels;
}

void StretchCache::EndFrame() {
  const std::uint64_t frame = frame_++;
  std::erase_if(entries_, [&](const auto& entry) {
    if (frame - entry.second.last_frame <= (entry.second.texture ? kFramesKept : kFramesNoted)) return false;
    bytes_ -= entry.second.bytes;
    return true;
  });
  std::erase_if(texels_, [&](const auto& texels) { return frame - texels.second.last_frame > kFramesKept; });
  if (bytes_ <= kBudgetBytes) return;
  std::vector<std::map<Key, Entry>::iterator> held;
  for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
    if (entry->second.texture) held.push_back(entry);
  }
  std::ranges::sort(held, {}, [](const auto& entry) { return entry->second.last_frame; });
  for (const auto& entry : held) {
    if (bytes_ <= kBudgetBytes) break;
    bytes_ -= entry->second.bytes;
    entries_.erase(entry);
  }
}

void StretchCache::Clear() {
  entries_.clear();
  texels_.clear();
  scratch_.reset();
  stretching_.reset();
  bytes_ = 0;
}

}  // namespace qm
