#include "platform/desktop/sdl_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr double kUnnoticeable = 0.05;  // Pixels.
constexpr double kFarthest = 1e6;       // Pixels. Beyond it, SDL's integers would overflow.
// The software renderer scales and turns a picture whole before it clips; a larger one goes as triangles.
constexpr double kMaxCopiedPixels = 16e6;
// How far, at most, a step between the angles that the software renderer turns a picture by moves its
// corners: no one sees it, and a picture that turns slowly is drawn again only at each step, from one
// turned before where it swings back and forth.
constexpr double kLeastSeenTurn = 0.5;  // Pixels.

int Rounded(double value) {
  return static_cast<int>(std::floor(std::clamp(value, -kFarthest, kFarthest) + 0.5));
}
double Length(Point vector) { return std::hypot(vector.x, vector.y); }
Uint8 Byte(double fraction) { return static_cast<Uint8>(std::clamp(Rounded(fraction * 255), 0, 255)); }

// Each edge is rounded by itself, so rectangles that share one still do.
SDL_Rect Snapped(Rect r) {
  return {Rounded(r.x), Rounded(r.y), Rounded(r.x + r.w) - Rounded(r.x), Rounded(r.y + r.h) - Rounded(r.y)};
}

// The pixels that a filtered picture over `r` may tint: those that it covers in part, and those beside them.
SDL_Rect Reach(Rect r) {
  const auto floor = [](double value) {
    return static_cast<int>(std::floor(std::clamp(value, -kFarthest, kFarthest)));
  };
  const int left = floor(r.x) - 1;
  const int top = floor(r.y) - 1;
  return {left, top, floor(r.x + r.w) + 2 - left, floor(r.y + r.h) + 2 - top};
}

std::array<Point, 4> CornersOf(Rect r) {
  return {{{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}};
}

// The angle, in degrees, as the nearest of steps that move the corners of a picture so large, `across` its
// diagonal, by less than kLeastSeenTurn; the steps are halved from a degree so that a picture that grows
// keeps its angles for a while.
double TurnStep(double across) {
  double step = 1;
  while (step * std::numbers::pi / 180 * across / 2 > kLeastSeenTurn) step /= 2;
  return step;
}

Rect BoxAround(const std::array<Point, 4>& p) {
  const auto [left, right] = std::minmax({p[0].x, p[1].x, p[2].x, p[3].x});
  const auto [top, bottom] = std::minmax({p[0].y, p[1].y, p[2].y, p[3].y});
  return {left, top, right - left, bottom - top};
}

double ZoomOf(const Transform& t) { return std::max(Length({t.xx, t.yx}), Length({t.xy, t.yy})); }

// Narrows a stretch of texels, and the pixels that it covers, to what shows between `low` and `high`.
void Narrow(int& first_texel, int& texels, double& start, double& length, int low, int high) {
  const double texel = length / texels;
  const int before = std::clamp(Rounded((low - start) / texel) - 2, 0, texels - 1);
  const int after = std::clamp(Rounded((start + length - high) / texel) - 2, 0, texels - 1 - before);
  first_texel += before;
  texels -= before + after;
  start += before * texel;
  length -= (before + after) * texel;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, TextureCache& textures, const Transform& field_to_pixels,
                       Rect shown, std::vector<DrawCall>& calls)
    : calls_(calls), textures_(textures), field_to_pixels_(field_to_pixels) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SdlPainter::PushClip(shown);
}

void SdlPainter::Picture(const std::string& res, Rect source, Rect target, const Paint& paint,
                         PaintMemo* memo) {
  const Corners corners = OnScreen(CornersOf(target), paint);
  if (!Shows(corners, paint)) return;
  const Texture& texture = textures_.Picture(
      res,
      [&](const std::optional<Rect>& bounds) {
        // A grid's slices all come from one texture, however far its middle is stretched.
        if (source != kWhole || !bounds) return ZoomOf(paint.to_field);
        return ZoomOf(paint.to_field * Transform{.xx = target.w / bounds->w, .yy = target.h / bounds->h});
      },
      memo);
  Draw(texture, source, corners, paint);
}

void SdlPainter::Quad(const std::string& res, const std::array<Point, 4>& corners, const Paint& paint,
                      PaintMemo* memo) {
  const Corners on_screen = OnScreen(corners, paint);
  if (Shows(on_screen, paint)) {
    Draw(textures_.Picture(res, ZoomOf(paint.to_field), memo), kWhole, on_screen, paint);
  }
}

void SdlPainter::Text(const NodeProps& text, Rect target, const Paint& paint, PaintMemo* memo) {
  if (!Shows(OnScreen(CornersOf(target), paint), paint)) return;
  const Texture& texture = textures_.Text(text, ZoomOf(paint.to_field), memo);
  const Rect box{target.x + texture.box.x, target.y + texture.box.y, texture.box.w, texture.box.h};
  Draw(texture, kWhole, OnScreen(CornersOf(box), paint), paint);
}

void SdlPainter::PushClip(Rect field_rect) {
  const SDL_Rect wanted = Snapped(BoxAround(OnScreen(CornersOf(field_rect), {})));
  SDL_Rect clip = wanted;
  if (!clips_.empty() && !SDL_IntersectRect(&clips_.back(), &wanted, &clip)) clip = {};
  clips_.push_back(clip);
}

void SdlPainter::PopClip() { clips_.pop_back(); }

SdlPainter::Corners SdlPainter::OnScreen(Corners local, const Paint& paint) const {
  const Transform to_pixels = field_to_pixels_ * paint.to_field;
  for (Point& corner : local) corner = to_pixels(corner);
  return local;
}

bool SdlPainter::Shows(const Corners& corners, const Paint& paint) const {
  const Rect box = BoxAround(corners);
  if (!(box.w < kFarthest && box.h < kFarthest && paint.alpha > 0)) return false;  // Also for NaN.
  const SDL_Rect pixels = Snapped(box);
  return SDL_HasIntersection(&pixels, &clips_.back());
}

void SdlPainter::Draw(const Texture& texture, Rect source, const Corners& corners, const Paint& paint) {
  SDL_Texture* const handle = texture.handle.get();
  if (!handle) return;
  ++draw_calls_;
  const SDL_Color color{Byte(paint.tint.r), Byte(paint.tint.g), Byte(paint.tint.b), Byte(paint.alpha)};
  const Point across = corners[1] - corners[0];
  const Point down = corners[2] - corners[0];
  const double skew =
      std::abs(across.x * down.x + across.y * down.y) / std::max(Length(across), Length(down));
  const bool rectangular =
      skew < 10 * kUnnoticeable && Length(corners[1] + down - corners[3]) < kUnnoticeable;
  const bool upright =
      rectangular && across.x > 0 && down.y > 0 && std::abs(across.y) + std::abs(down.x) < kUnnoticeable;
  const bool covers = upright && texture.opaque && color.a == 255;
  DrawCall call{.texture = handle,
                .picture = texture.id,
                .blend = paint.additive ? SDL_BLENDMODE_ADD
                         : covers       ? SDL_BLENDMODE_NONE
                                        : SDL_BLENDMODE_BLEND,
                .color = color,
                .clip = clips_.back()};

  const SDL_Rect texels = Snapped({source.x * texture.width, source.y * texture.height,
                                   source.w * texture.width, source.h * texture.height});
  call.source = {std::min(texels.x, texture.width - 1), std::min(texels.y, texture.height - 1),
                 std::max(texels.w, 1), std::max(texels.h, 1)};
  if (upright) {
    CopyUpright(texture, call, BoxAround(corners));
  } else if (software_ && rectangular && Length(across) * Length(down) < kMaxCopiedPixels) {
    CopyTurned(call, corners);
  } else {
    CopyAsTriangles(call, source, corners);
  }
  const SDL_Rect reach = call.bounds;
  if (!SDL_IntersectRect(&reach, &call.clip, &call.bounds)) return;
  // The software renderer scales and turns from the clip's edge. A picture turned with a blend is turned by
  // the window instead, each pixel alike in whatever rectangle it is drawn (stretch_cache.h).
  const bool turned_by_window = call.shape == DrawCall::Shape::kTurned && call.blend != SDL_BLENDMODE_NONE;
  call.whole = software_ && !turned_by_window &&
               (call.shape != DrawCall::Shape::kCopy || call.source.w != Rounded(call.where[2]) ||
                call.source.h != Rounded(call.where[3]));
  calls_.push_back(call);
}

void SdlPainter::CopyUpright(const Texture& texture, DrawCall& call, Rect target) const {
  SDL_Rect& source = call.source;
  const bool whole = source.w == texture.width && source.h == texture.height;
  if (whole && std::abs(target.w - source.w) < 1 && std::abs(target.h - source.h) < 1) {
    // Texel for pixel: the sharpest copy and the quickest.
    target = {target.x, target.y, static_cast<double>(source.w), static_cast<double>(source.h)};
  } else if (software_) {
    const SDL_Rect& clip = clips_.back();
    Narrow(source.x, source.w, target.x, target.w, clip.x, clip.x + clip.w);
    Narrow(source.y, source.h, target.y, target.h, clip.y, clip.y + clip.h);
  } else if (whole) {
    // A picture that is filtered anyway may lie between pixels, so that a slow zoom does not tremble.
    call.shape = DrawCall::Shape::kCopyExact;
    call.where = {static_cast<float>(target.x), static_cast<float>(target.y), static_cast<float>(target.w),
                  static_cast<float>(target.h)};
    call.bounds = Reach(target);
    return;
  }
  const SDL_Rect pixels = Snapped(target);
  call.where = {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
                static_cast<float>(pixels.h)};
  call.bounds = pixels;
}

// The software renderer filters a turned rectangle, but not triangles.
void SdlPainter::CopyTurned(DrawCall& call, const Corners& corners) {
  Point across = corners[1] - corners[0];
  const Point down = corners[2] - corners[0];
  const bool mirrored = across.x * down.y < across.y * down.x;
  if (mirrored) across = across * -1;
  const Point centre = (corners[0] + corners[3]) * 0.5;
  const SDL_Rect pixels =
      Snapped({centre.x - Length(across) / 2, centre.y - Length(down) / 2, Length(across), Length(down)});
  if (SDL_RectEmpty(&pixels)) return;
  call.shape = DrawCall::Shape::kTurned;
  call.where = {static_cast<float>(pixels.x), static_cast<float>(pixels.y), static_cast<float>(pixels.w),
                static_cast<float>(pixels.h)};
  const double step = TurnStep(std::hypot(pixels.w, pixels.h));
  call.angle = std::round(std::atan2(across.y, across.x) * 180 / std::numbers::pi / step) * step;
  call.mirrored = mirrored;
  call.bounds = Reach(BoxAround(corners));
}

void SdlPainter::CopyAsTriangles(DrawCall& call, Rect source, const Corners& corners) {
  call.shape = DrawCall::Shape::kTriangles;
  const Corners texels = CornersOf(source);
  for (std::size_t i = 0; i < corners.size(); ++i) {
    call.where[2 * i] = static_cast<float>(corners[i].x);
    call.where[2 * i + 1] = static_cast<float>(corners[i].y);
    call.texels[2 * i] = static_cast<float>(texels[i].x);
    call.texels[2 * i + 1] = static_cast<float>(texels[i].y);
  }
  call.bounds = Reach(BoxAround(corners));
}

}  // namespace qm
