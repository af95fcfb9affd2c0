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

  // A picture to copy texel for pixel to `target`, with the call's blend and colour, in place of the call;
  // or, with `turn`, to turn there as the call is turned.
  struct Copy {
    SDL_Texture* texture = nullptr;
    SDL_Rect target{};
    bool turn = false;
  };
  // The call's picture stretched to the size of its target, or turned as it is drawn; none where SDL is to
  // draw the call as it stands. `clip` is where the call is to be drawn. It is taken from the cache only
  // where the copy gives the very pixels of SDL's own drawing: a stretch where SDL stretches it whole, which
  // it does when it lies inside the clip or crosses the edge of what is drawn on; and any turn, which SDL
  // makes whole and then copies. A picture is kept when it is asked for again in a later frame, so that one
  // that grows or spins through many sizes or angles is not copied once more at each; one that spins is
  // turned from its stretch, which SDL would make first.
  Copy Stretched(const DrawCall& call, const SDL_Rect& clip);

  // Drops what has gone undrawn for a while, and the oldest beyond the budget.
  void EndFrame();
  void Clear();

  std::size_t bytes() const { return bytes_; }

 private:
  struct Key {
    std::uint64_t picture = 0;
    int x = 0, y = 0, w = 0, h = 0;  // Of the source.
    int width = 0, height = 0;       // Drawn.
    double angle = 0;
    bool mirrored = false;
    bool turned = false;
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    OwnedTexture texture;
    SDL_Point offset{};  // Of the picture from the call's target.
    std::size_t bytes = 0;
    std::uint64_t first_frame = 0;
    std::uint64_t last_frame = 0;
  };

  // The entry's picture, made when it is asked for again in a later frame; null until then.
  const Entry* Kept(const Key& key, const DrawCall& call);
  // The call drawn onto a clear picture of the size, at the offset, with no blend and no colour.
  OwnedTexture Draw(const DrawCall& call, SDL_Point size, SDL_Point offset) const;

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace qm
