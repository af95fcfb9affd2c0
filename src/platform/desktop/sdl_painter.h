// Paints one frame with SDL, as a list of calls to be made. Upright things land on whole pixels, which keeps
// them sharp and leaves no seam between a grid's slices.
#pragma once

#include <vector>

#include "platform/desktop/draw_list.h"
#include "platform/desktop/texture_cache.h"
#include "platform/scene/painter.h"

namespace qm {

class SdlPainter : public Painter {
 public:
  // Nothing is drawn outside `shown`, a rectangle of the field. The calls go to `calls`.
  SdlPainter(SDL_Renderer* renderer, TextureCache& textures, const Transform& field_to_pixels, Rect shown,
             std::vector<DrawCall>& calls);

  void Picture(const std::string& res, Rect source, Rect target, const Paint& paint,
               PaintMemo* memo) override;
  void Quad(const std::string& res, const std::array<Point, 4>& corners, const Paint& paint,
            PaintMemo* memo) override;
  void Text(const NodeProps& text, Rect target, const Paint& paint, PaintMemo* memo) override;
  void PushClip(Rect field_rect) override;
  void PopClip() override;

  int draw_calls() const { return draw_calls_; }

 private:
  using Corners = std::array<Point, 4>;  // Top left, top right, bottom left, bottom right.

  Corners OnScreen(Corners local, const Paint& paint) const;
  bool Shows(const Corners& corners, const Paint& paint) const;
  void Draw(const Texture& texture, Rect source, const Corners& corners, const Paint& paint);
  void CopyUpright(const Texture& texture, DrawCall& call, Rect target) const;
  static void CopyTurned(DrawCall& call, const Corners& corners);
  static void CopyAsTriangles(DrawCall& call, Rect source, const Corners& corners);

  std::vector<DrawCall>& calls_;
  TextureCache& textures_;
  Transform field_to_pixels_;
  bool software_ = false;
  std::vector<SDL_Rect> clips_;
  int draw_calls_ = 0;
};

}  // namespace qm
