// Pictures that SDL's software renderer stretches, kept at the size they are drawn at, so that a picture
// which moves or fades without changing its size costs a copy on each frame instead of a stretch.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "platform/desktop/draw_list.h"
#include "platform/desktop/texture_cache.h"

namespace qm {

class StretchCache {
 public:
  explicit StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The call's picture stretched to the size of its target, to be copied texel for pixel in its place with
  // the call's blend and colour; or null where SDL is to stretch it as it is drawn. `clip` is where the call
  // is to be drawn. It is taken from the cache only where the copy gives the very pixels of SDL's own
  // stretch: where SDL stretches it whole, which it does when it lies inside the clip, or when it crosses the
  // edge of what is drawn on. A stretch is kept when it is asked for the second time, so that a picture that
  // grows through many sizes is not copied once more at each.
  SDL_Texture* Stretched(const DrawCall& call, const SDL_Rect& clip);

  // Drops what has gone undrawn for a while, and the oldest beyond the budget.
  void EndFrame();
  void Clear();

  std::size_t bytes() const { return bytes_; }

 private:
  struct Key {
    std::uint64_t picture = 0;
    int x = 0, y = 0, w = 0, h = 0;  // Of the source.
    int width = 0, height = 0;       // Drawn.
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    OwnedTexture texture;
    std::size_t bytes = 0;
    std::uint64_t last_frame = 0;
  };

  OwnedTexture Stretch(const DrawCall& call, int width, int height) const;

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace qm
