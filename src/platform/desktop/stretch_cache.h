// Pictures that SDL's software renderer stretches, kept at the size they are drawn at, so that a picture
// which moves or fades without changing its size costs a copy on each frame instead of a stretch.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/desktop/draw_list.h"
#include "platform/desktop/texture_cache.h"

namespace qm {

class StretchCache {
 public:
  explicit StretchCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // `source` of a picture to copy texel for pixel to `target`, with the call's blend and colour, in place of
  // the call; all of it where `source` is empty. An empty `target` draws nothing.
  struct Copy {
    SDL_Texture* texture = nullptr;
    SDL_Rect target{};
    SDL_Rect source{};
    bool stands_in = false;  // For the call; else SDL draws it.
    bool coloured = false;   // The picture holds the call's colour, and is copied as it is.
  };
  // The call's picture stretched to the size of its target, or turned as it is drawn; none where SDL is to
  // draw the call as it stands. `clip` is where the call is to be drawn. A stretch is taken from the cache
  // only where the copy gives the very pixels of SDL's own drawing: where SDL stretches it whole, which it
  // does when it lies inside the clip or crosses the edge of what is drawn on. A stretch is kept when it is
  // asked for again in a later frame, so that one that grows through many sizes is not copied once more at
  // each; until then it is stretched the same way for the call alone, so that the window blends it.
  //
  // A picture that is turned with a blend is always turned here, and never by SDL, which stretches it,
  // turns the stretch whole into a picture of its own and then copies that, at a cost of many times a copy:
  // it is stretched and turned in one step from its texels, each pixel taken between the four nearest and
  // given the call's colour, and only within the clip; SDL then blends it without a colour, which it does
  // three times as fast. It is kept, whole, when it is drawn again in a later frame at the same angle, size
  // and colour, which is how one that stands still or swings slowly is drawn; the copy gives the same pixels.
  Copy Stretched(const DrawCall& call, const SDL_Rect& clip);

  // For tests: turns every pixel of a row, also those whose texels are all clear, which are otherwise left
  // clear; the frame comes out the same.
  void TurnEveryPixel(bool every) { every_pixel_ = every; }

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
    std::uint32_t color = 0;  // Of a turned one, which holds its colour.
    auto operator<=>(const Key&) const = default;
  };
  struct Entry {
    OwnedTexture texture;
    SDL_Point offset{};  // Of the picture from the call's target.
    std::size_t bytes = 0;
    std::uint64_t first_frame = 0;
    std::uint64_t last_frame = 0;
  };
  // The columns of a row of texels from the first that is not clear to the last; none where `last` is before
  // `first`.
  struct Span {
    int first = 0;
    int last = -1;
  };
  // A texture's texels, which SDL keeps out of reach, read back once for as long as it is turned, with the
  // span of each row that is not clear.
  struct Texels {
    std::vector<std::uint32_t> pixels;
    int width = 0;
    std::uint64_t last_frame = 0;
    std::vector<Span> rows;
  };

  // The entry's picture, made when it is asked for again in a later frame; null until then.
  const Entry* Kept(const Key& key, const DrawCall& call);
  // The call's texels stretched to the size, with no blend and no colour.
  // SDL stretches it onto the scratch that one-off stretches are made on, which saves making a texture as
  // large for each, the most costly part of keeping a large one; onto one of its own where it is larger
  // than what is drawn on.
  OwnedTexture Draw(const DrawCall& call, SDL_Point size);
  bool LargerThanOutput(SDL_Point size) const;
  // A texture, or a part of it, copied onto another as it is.
  bool DrawOnto(SDL_Texture* onto, SDL_Texture* texture, const SDL_Rect* source,
                const SDL_Rect& target) const;
  // Grows the texture to the size at least, keeping it where it is as large.
  bool Holds(OwnedTexture& texture, SDL_Point size, SDL_TextureAccess access) const;
  // The call's picture stretched to the size of its target as a kept one is, in the scratch, for this call
  // alone: SDL would stretch it the same and then blend it by itself, which with a colour or alpha is many
  // times as slow as the window's blend.
  Copy Once(const DrawCall& call, const SDL_Rect& target);
  // The call's picture turned, as a picture of the pixels in `area` that the call may touch, with the place
  // where it is to be copied; an empty place where it touches none of them.
  Copy Turned(const DrawCall& call, const SDL_Rect& area);
  // Turns the call's texels into `pixels`, a picture of the rectangle `area` with rows `pitch` bytes apart.
  void Turn(const DrawCall& call, const Texels& texels, const SDL_Rect& area, void* pixels, int pitch) const;
  const Texels* TexelsOf(const DrawCall& call);

  SDL_Renderer* renderer_;
  std::map<Key, Entry> entries_;
  std::map<std::uint64_t, Texels> texels_;  // By picture.
  OwnedTexture scratch_;                    // Where a turn or a stretch is made for one call.
  OwnedTexture stretching_;                 // Where SDL stretches one.
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 0;
  bool every_pixel_ = false;
};

}  // namespace qm
