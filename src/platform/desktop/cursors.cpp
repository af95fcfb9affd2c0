/*
 * Shows the pointer as a picture from the assets or as a system cursor. Show tries the picture
 * first and falls back on the system cursor when none is named or it cannot be made. Both sorts
 * are made on first use and kept, the pictures for one scale at a time.
 */
#include "platform/desktop/cursors.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/assets/assets.h"

namespace qm {
namespace {

constexpr double kLargestCursorPixels = 256;

SDL_SystemCursor SystemId(SystemCursor cursor) {
  switch (cursor) {
    case SystemCursor::kHand:
      return SDL_SYSTEM_CURSOR_HAND;
    case SystemCursor::kMove:
      return SDL_SYSTEM_CURSOR_SIZEALL;
    case SystemCursor::kUp:
      return SDL_SYSTEM_CURSOR_SIZENS;
    default:
      return SDL_SYSTEM_CURSOR_ARROW;
  }
}

SDL_Cursor* MakeCursor(Assets& assets, const std::string& res, double scale) {
  const std::optional<Rect> bounds = assets.PictureBounds(res);
  if (!bounds) return nullptr;
  // A picture 512 wide and 128 high at scale 1 is held to 0.5, so 256 by 64.
  scale = std::min(scale, kLargestCursorPixels / std::max(bounds->w, bounds->h));
  const auto pixels = [scale](double units) { return static_cast<int>(std::lround(units * scale)); };

  Bitmap bitmap =
      assets.RasterisePicture(res, std::max(1, pixels(bounds->w)), std::max(1, pixels(bounds->h)));
  if (bitmap.empty()) return nullptr;
  constexpr int kBytesPerPixel = sizeof(std::uint32_t);
  // The surface borrows the bitmap's pixels, so the bitmap must outlive it.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height,
                                                            8 * kBytesPerPixel, bitmap.width * kBytesPerPixel,
                                                            SDL_PIXELFORMAT_ARGB8888);
  // The hot spot is the picture's origin: with bounds->x = -10 at scale 2 it is 20 pixels in. SDL
  // refuses one outside the surface, hence the clamp.
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, std::clamp(pixels(-bounds->x), 0, bitmap.width - 1),
                                             std::clamp(pixels(-bounds->y), 0, bitmap.height - 1));
  SDL_FreeSurface(surface);
  return cursor;
}

void Use(SDL_Cursor* cursor) {
  if (cursor && cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

}  // namespace

void Cursors::Free::operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }

void Cursors::Show(const PointerImage& image, double scale) {
  if (scale != scale_) pictures_.clear();
  scale_ = scale;

  SDL_Cursor* picture = image.res.empty() ? nullptr : Picture(image.res);
  Use(picture ? picture : System(SystemId(image.fallback)));
  // SystemId gives an arrow for kNone, so hiding is decided here, and a picture is shown even
  // then.
  SDL_ShowCursor(picture || image.fallback != SystemCursor::kNone ? SDL_ENABLE : SDL_DISABLE);
}

void Cursors::ShowBusy() {
  Use(System(SDL_SYSTEM_CURSOR_WAIT));
  SDL_ShowCursor(SDL_ENABLE);
}

SDL_Cursor* Cursors::Picture(const std::string& res) {
  const auto [entry, added] = pictures_.try_emplace(res);
  // A failure is kept as null too, so it is not tried again until the scale changes.
  if (added) entry->second.reset(MakeCursor(assets_, res, scale_));
  return entry->second.get();
}

SDL_Cursor* Cursors::System(int id) {
  const auto [entry, added] = system_.try_emplace(id);
  if (added) entry->second.reset(SDL_CreateSystemCursor(static_cast<SDL_SystemCursor>(id)));
  return entry->second.get();
}

}  // namespace qm
