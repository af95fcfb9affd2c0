#include "platform/desktop/stretch_cache.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
  const SDL_Rect target{static_cast<int>(call.where[0]), static_cast<int>(call.where[1]),
                        static_cast<int>(call.where[2]), static_cast<int>(call.where[3])};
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

  const Key key{call.picture, call.source.x, call.source.y,           call.source.w,           call.source.h,
                target.w,     target.h,      turned ? call.angle : 0, turned && call.mirrored, turned};
  if (const Entry* const kept = Kept(key, call)) {
    SDL_Rect place{target.x + kept->offset.x, target.y + kept->offset.y, 0, 0};
    SDL_QueryTexture(kept->texture.get(), nullptr, nullptr, &place.w, &place.h);
    return {kept->texture.get(), place};
  }
  // One that spins is turned anew each time, but from its stretch, which SDL would otherwise make first.
  if (!turned || (call.source.x == 0 && call.source.y == 0 && call.source.w == texels.w &&
                  call.source.h == texels.h && call.source.w == target.w && call.source.h == target.h)) {
    return {};
  }
  DrawCall upright = call;
  upright.shape = DrawCall::Shape::kCopy;
  const Entry* const stretched =
      Kept({call.picture, call.source.x, call.source.y, call.source.w, call.source.h, target.w, target.h},
           upright);
  if (!stretched) return {};
  return {stretched->texture.get(), target, true};
}

const StretchCache::Entry* StretchCache::Kept(const Key& key, const DrawCall& call) {
  const auto [found, first_time] = entries_.try_emplace(key);
  Entry& entry = found->second;
  if (first_time) entry.first_frame = frame_;
  entry.last_frame = frame_;
  // A call drawn in two rectangles of one frame is not kept for that: a picture that grows is.
  if (entry.first_frame < frame_ && !entry.texture) {
    const int width = key.width;
    const int height = key.height;
    // A turned picture takes no more than the circle around its target, and a little for the filter.
    const int reach = key.turned ? static_cast<int>(std::ceil(std::hypot(width, height))) + 4 : 0;
    const SDL_Point picture{std::max(width, reach), std::max(height, reach)};
    entry.offset = {(width - picture.x) / 2, (height - picture.y) / 2};
    entry.texture = Draw(call, picture, {-entry.offset.x, -entry.offset.y});
    if (entry.texture) {
      entry.bytes = static_cast<std::size_t>(picture.x) * picture.y * sizeof(std::uint32_t);
      bytes_ += entry.bytes;
    }
  }
  return entry.texture ? &entry : nullptr;
}

// What SDL makes of the picture before it blends it: its texels stretched, or stretched and turned, with no
// colour. Drawn with no blend onto clear pixels of the same format, a turned picture is copied as it is.
OwnedTexture StretchCache::Draw(const DrawCall& call, SDL_Point size, SDL_Point offset) const {
  OwnedTexture drawn(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
  if (!drawn) return drawn;
  // SDL turns a picture smoothly as it stretches it: by its filter.
  SDL_SetTextureScaleMode(drawn.get(), SDL_ScaleModeLinear);
  SDL_Texture* const drawing_on = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (SDL_SetRenderTarget(renderer_, drawn.get()) != 0) return nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(call.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(call.texture, 255);
  const SDL_Rect target{offset.x, offset.y, static_cast<int>(call.where[2]), static_cast<int>(call.where[3])};
  const bool done = call.shape == DrawCall::Shape::kTurned
                        ? SDL_RenderCopyEx(renderer_, call.texture, &call.source, &target, call.angle,
                                           nullptr, call.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) == 0
                        : SDL_RenderCopy(renderer_, call.texture, &call.source, &target) == 0;
  SDL_SetRenderTarget(renderer_, drawing_on);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (!done) return nullptr;
  return drawn;
}

void StretchCache::EndFrame() {
  const std::uint64_t frame = frame_++;
  std::erase_if(entries_, [&](const auto& entry) {
    if (frame - entry.second.last_frame <= (entry.second.texture ? kFramesKept : kFramesNoted)) return false;
    bytes_ -= entry.second.bytes;
    return true;
  });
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
  bytes_ = 0;
}

}  // namespace qm
