// A frame as the SDL calls that draw it, each with all that decides its pixels. Compared with the frame
// before, it tells where the two differ, and then only there is drawn again.
#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace qm {

struct DrawCall {
  enum class Shape : std::uint8_t {
    kCopy,       // SDL_RenderCopy of `source` to the rectangle in `where`.
    kCopyExact,  // SDL_RenderCopyF, to a rectangle between pixels.
    kTurned,     // SDL_RenderCopyEx, turned by `angle` about its centre.
    kTriangles,  // SDL_RenderGeometry: `where` holds the four corners, `texels` their places in the texture.
  };

  SDL_Texture* texture = nullptr;
  std::uint64_t picture = 0;  // Which texture, even if another is made later where it lay in memory.
  Shape shape = Shape::kCopy;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_Color color{};
  SDL_Rect clip{};
  SDL_Rect source{};
  std::array<float, 8> where{};
  std::array<float, 8> texels{};
  double angle = 0;
  bool mirrored = false;

  // The pixels that it may touch, within `clip`.
  SDL_Rect bounds{};
  // Drawn at all, it must be drawn whole: SDL's software renderer scales what it clips from the clip's edge,
  // so that a part would not match the pixels of the whole.
  bool whole = false;
};

// Whether the two draw the same pixels.
bool SameCall(const DrawCall& a, const DrawCall& b);
// How many calls the two begin with alike.
std::size_t SameStart(std::span<const DrawCall> a, std::span<const DrawCall> b);

// A number for the texture, the same for as long as it lives and never given to another.
std::uint64_t PictureId(SDL_Texture* texture);

// Where the frame drawn by `after` may differ from the one drawn by `before`, as a few rectangles, none of
// which cuts through a call that is to be drawn whole. Each is to be drawn afresh, and they may overlap.
std::vector<SDL_Rect> Damage(const std::vector<DrawCall>& before, const std::vector<DrawCall>& after);

class StretchCache;

// Draws the calls, only within `area`; the pictures that SDL's software renderer stretches, from `stretches`
// where it is given. `onto`, where it is given, is the surface that SDL's software renderer draws on: the
// pictures copied texel for pixel, with a blend or without, are then blended onto it by BlendCopy, and SDL
// draws the rest.
void Replay(SDL_Renderer* renderer, std::span<const DrawCall> calls, const SDL_Rect& area,
            StretchCache* stretches = nullptr, SDL_Surface* onto = nullptr);

}  // namespace qm
