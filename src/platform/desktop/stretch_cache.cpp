#include "platform/desktop/stretch_cache.h"

#include <algorithm>
#include <vector>

namespace qm {
namespace {

// What moves in a busy room, stretched, takes a few megabytes; this leaves room for a close-up's as well,
// while a chapter keeps to its memory.
constexpr std::size_t kBudgetBytes = 24 << 20;
// A stretch not drawn for so many frames, two seconds, has most likely gone with its place.
constexpr std::uint64_t kFramesKept = 120;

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

SDL_Texture* StretchCache::Stretched(const DrawCall& call, const SDL_Rect& clip) {
  const SDL_Rect target{static_cast<int>(call.where[0]), static_cast<int>(call.where[1]),
                        static_cast<int>(call.where[2]), static_cast<int>(call.where[3])};
  if (call.shape != DrawCall::Shape::kCopy || target.w <= 0 || target.h <= 0 ||
      (call.source.w == target.w && call.source.h == target.h)) {
    return nullptr;
  }
  // SDL would first cut a source that reaches beyond its texture, and the target with it.
  SDL_Rect texels{};
  SDL_QueryTexture(call.texture, nullptr, nullptr, &texels.w, &texels.h);
  if (!Inside(texels, call.source)) return nullptr;
  // Where the target crosses the edge, SDL stretches it whole into a surface of its own, and copies that;
  // inside it, SDL stretches only what the clip leaves of it.
  const SDL_Point size = TargetSize(renderer_);
  if (Inside({0, 0, size.x, size.y}, target) && !Inside(clip, target)) return nullptr;

  const Key key{call.picture, call.source.x, call.source.y, call.source.w, call.source.h, target.w, target.h};
  const auto [found, first_time] = entries_.try_emplace(key);
  Entry& entry = found->second;
  entry.last_frame = frame_;
  if (first_time || entry.texture) return entry.texture.get();
  entry.texture = Stretch(call, target.w, target.h);
  if (entry.texture) {
    entry.bytes = static_cast<std::size_t>(target.w) * target.h * sizeof(std::uint32_t);
    bytes_ += entry.bytes;
  }
  return entry.texture.get();
}

// The same stretch as SDL makes when it draws the call: its texels, with no blend and no colour, linearly
// scaled onto pixels of the same format.
OwnedTexture StretchCache::Stretch(const DrawCall& call, int width, int height) const {
  OwnedTexture stretched(
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!stretched) return stretched;
  SDL_Texture* const drawing_on = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip{};
  SDL_RenderGetClipRect(renderer_, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
  if (SDL_SetRenderTarget(renderer_, stretched.get()) != 0) return nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetTextureBlendMode(call.texture, SDL_BLENDMODE_NONE);
  SDL_SetTextureColorMod(call.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(call.texture, 255);
  const SDL_Rect all{0, 0, width, height};
  const bool drawn = SDL_RenderCopy(renderer_, call.texture, &call.source, &all) == 0;
  SDL_SetRenderTarget(renderer_, drawing_on);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (!drawn) return nullptr;
  return stretched;
}

void StretchCache::EndFrame() {
  const std::uint64_t frame = frame_++;
  std::erase_if(entries_, [&](const auto& entry) {
    if (frame - entry.second.last_frame <= kFramesKept) return false;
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
