#include "platform/desktop/draw_list.h"

#include <algorithm>
#include <optional>
#include <tuple>

#include "platform/desktop/blend.h"
#include "platform/desktop/stretch_cache.h"

namespace qm {
namespace {

// How far ahead a call is looked for in the other frame, when the two part: far enough for what a place
// adds or takes away at once, and short enough that a frame of particles is compared quickly.
constexpr std::size_t kLookAhead = 24;
// Beyond so many rectangles, the two that waste the least by it are joined, since a rectangle costs a pass
// over the frame's calls. Sparkles all over a room still cost little.
constexpr std::size_t kMostRectangles = 24;

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  SDL_UnionRect(&a, &b, &both);
  return both;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// What joining two rectangles would draw beyond what they cover apart; at most 0 for two that overlap much.
long long Waste(const SDL_Rect& a, const SDL_Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

// Rectangles may overlap: each is drawn afresh from black, so what lies in two is drawn twice, alike. One
// that overlaps another much takes it in, as does the one around it.
void Add(std::vector<SDL_Rect>& rects, SDL_Rect rect) {
  if (SDL_RectEmpty(&rect)) return;
  for (auto overlap = rects.begin(); overlap != rects.end();) {
    if (Waste(*overlap, rect) <= 0) {
      rect = Union(rect, *overlap);
      rects.erase(overlap);
      overlap = rects.begin();
    } else {
      ++overlap;
    }
  }
  rects.push_back(rect);
  if (rects.size() <= kMostRectangles) return;
  std::size_t first = 0;
  std::size_t second = 1;
  long long least = -1;
  for (std::size_t i = 0; i < rects.size(); ++i) {
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const long long waste = Waste(rects[i], rects[j]);
      if (least < 0 || waste < least) std::tie(first, second, least) = std::tuple(i, j, waste);
    }
  }
  const SDL_Rect joined = Union(rects[first], rects[second]);
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(second));
  rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(first));
  Add(rects, joined);
}

// Where `call` is found among the next few of `calls` from `from`.
std::optional<std::size_t> Find(const DrawCall& call, const std::vector<DrawCall>& calls, std::size_t from) {
  for (std::size_t i = from; i < calls.size() && i < from + kLookAhead; ++i) {
    if (SameCall(call, calls[i])) return i - from;
  }
  return std::nullopt;
}

SDL_FRect Exact(const std::array<float, 8>& where) { return {where[0], where[1], where[2], where[3]}; }

SDL_Rect Whole(const std::array<float, 8>& where) {
  return {static_cast<int>(where[0]), static_cast<int>(where[1]), static_cast<int>(where[2]),
          static_cast<int>(where[3])};
}

}  // namespace

bool SameCall(const DrawCall& a, const DrawCall& b) {
  return a.picture == b.picture && a.shape == b.shape && a.blend == b.blend && a.color.r == b.color.r &&
         a.color.g == b.color.g && a.color.b == b.color.b && a.color.a == b.color.a &&
         SameRect(a.clip, b.clip) && SameRect(a.source, b.source) && a.where == b.where &&
         a.texels == b.texels && a.angle == b.angle && a.mirrored == b.mirrored;
}

std::size_t SameStart(std::span<const DrawCall> a, std::span<const DrawCall> b) {
  std::size_t same = 0;
  while (same < a.size() && same < b.size() && SameCall(a[same], b[same])) ++same;
  return same;
}

std::uint64_t PictureId(SDL_Texture* texture) {
  static std::uint64_t last_id = 0;
  // A new texture starts without user data, even one made where an old one lay.
  void* data = SDL_GetTextureUserData(texture);
  if (!data) {
    data =
        reinterpret_cast<void*>(static_cast<std::uintptr_t>(++last_id));  // NOLINT(performance-no-int-to-ptr)
    SDL_SetTextureUserData(texture, data);
  }
  return reinterpret_cast<std::uintptr_t>(data);
}

// Outside the rectangles, each pixel is drawn by the same calls in both frames, in the same order: the calls
// that both have in common in that order. So only the calls of either frame that are not among them
// mark the damage.
std::vector<SDL_Rect> Damage(const std::vector<DrawCall>& before, const std::vector<DrawCall>& after) {
  std::vector<SDL_Rect> rects;
  std::size_t b = 0;
  std::size_t a = 0;
  while (b < before.size() && a < after.size()) {
    if (SameCall(before[b], after[a])) {
      ++b;
      ++a;
      continue;
    }
    // Either some calls were taken away, or some added, or one changed: whichever skips the fewest.
    const std::optional<std::size_t> taken = Find(after[a], before, b + 1);
    const std::optional<std::size_t> added = Find(before[b], after, a + 1);
    if (added && (!taken || *added <= *taken)) {
      for (const std::size_t end = a + 1 + *added; a < end; ++a) Add(rects, after[a].bounds);
    } else if (taken) {
      for (const std::size_t end = b + 1 + *taken; b < end; ++b) Add(rects, before[b].bounds);
    } else {
      Add(rects, before[b++].bounds);
      Add(rects, after[a++].bounds);
    }
  }
  for (; b < before.size(); ++b) Add(rects, before[b].bounds);
  for (; a < after.size(); ++a) Add(rects, after[a].bounds);

  // A call to be drawn whole that a rectangle touches widens it, which may then overlap another much.
  for (bool changed = true; changed;) {
    changed = false;
    for (const DrawCall& call : after) {
      if (!call.whole) continue;
      for (SDL_Rect& rect : rects) {
        if (!SDL_HasIntersection(&rect, &call.bounds) || Contains(rect, call.bounds)) continue;
        rect = Union(rect, call.bounds);
        changed = true;
      }
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        if (Waste(rects[i], rects[j]) > 0) continue;
        rects[i] = Union(rects[i], rects[j]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
        changed = true;
        j = i;
      }
    }
  }
  return rects;
}

void Replay(SDL_Renderer* renderer, std::span<const DrawCall> calls, const SDL_Rect& area,
            StretchCache* stretches, SDL_Surface* onto) {
  std::optional<SDL_Rect> clipped;
  // What SDL has been asked to draw is drawn before the window blends anything itself.
  const auto blended = [&](SDL_Texture* texture, const SDL_Rect& source, SDL_Point at, const SDL_Rect& clip,
                           SDL_BlendMode blend, SDL_Color color) {
    if (!onto ||
        (blend != SDL_BLENDMODE_BLEND && blend != SDL_BLENDMODE_ADD && blend != SDL_BLENDMODE_NONE)) {
      return false;
    }
    SDL_RenderFlush(renderer);
    return BlendCopy(texture, source, onto, at, clip, blend, color);
  };
  for (const DrawCall& call : calls) {
    SDL_Rect clip{};
    if (!SDL_HasIntersection(&call.bounds, &area) || !SDL_IntersectRect(&call.clip, &area, &clip)) continue;
    if (const StretchCache::Copy copy = stretches ? stretches->Stretched(call, clip) : StretchCache::Copy{};
        copy.stands_in) {
      if (SDL_RectEmpty(&copy.target)) continue;
      const SDL_Color color = copy.coloured ? SDL_Color{255, 255, 255, 255} : call.color;
      const SDL_Rect source =
          SDL_RectEmpty(&copy.source) ? SDL_Rect{0, 0, copy.target.w, copy.target.h} : copy.source;
      if (blended(copy.texture, source, {copy.target.x, copy.target.y}, clip, call.blend, color)) continue;
      if (!clipped || !SameRect(*clipped, clip)) SDL_RenderSetClipRect(renderer, &clipped.emplace(clip));
      SDL_SetTextureBlendMode(copy.texture, call.blend);
      SDL_SetTextureColorMod(copy.texture, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(copy.texture, color.a);
      SDL_RenderCopy(renderer, copy.texture, SDL_RectEmpty(&copy.source) ? nullptr : &copy.source,
                     &copy.target);
      continue;
    }
    if (call.shape == DrawCall::Shape::kCopy && call.source.w == static_cast<int>(call.where[2]) &&
        call.source.h == static_cast<int>(call.where[3]) &&
        blended(call.texture, call.source, {static_cast<int>(call.where[0]), static_cast<int>(call.where[1])},
                clip, call.blend, call.color)) {
      continue;
    }
    if (!clipped || !SameRect(*clipped, clip)) SDL_RenderSetClipRect(renderer, &clipped.emplace(clip));
    SDL_SetTextureBlendMode(call.texture, call.blend);
    SDL_SetTextureColorMod(call.texture, call.color.r, call.color.g, call.color.b);
    SDL_SetTextureAlphaMod(call.texture, call.color.a);
    switch (call.shape) {
      case DrawCall::Shape::kCopy: {
        const SDL_Rect target = Whole(call.where);
        SDL_RenderCopy(renderer, call.texture, &call.source, &target);
        break;
      }
      case DrawCall::Shape::kCopyExact: {
        const SDL_FRect target = Exact(call.where);
        SDL_RenderCopyF(renderer, call.texture, &call.source, &target);
        break;
      }
      case DrawCall::Shape::kTurned: {
        const SDL_Rect target = Whole(call.where);
        SDL_RenderCopyEx(renderer, call.texture, &call.source, &target, call.angle, nullptr,
                         call.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
        break;
      }
      case DrawCall::Shape::kTriangles: {
        static constexpr std::array kTriangles{0, 1, 2, 2, 1, 3};
        std::array<SDL_Vertex, 4> vertices{};
        for (std::size_t i = 0; i < vertices.size(); ++i) {
          vertices[i] = {{call.where[2 * i], call.where[2 * i + 1]},
                         call.color,
                         {call.texels[2 * i], call.texels[2 * i + 1]}};
        }
        SDL_RenderGeometry(renderer, call.texture, vertices.data(), vertices.size(), kTriangles.data(),
                           kTriangles.size());
        break;
      }
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace qm
