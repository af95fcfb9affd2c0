// What the scene is drawn onto. The scene calls it back to front, with everything already composed.
#pragma once

#include <array>
#include <string>

#include "platform/base/geometry.h"
#include "platform/scene/props.h"

namespace qm {

inline constexpr Rect kWholePicture{0, 0, 1, 1};

struct Paint {
  Transform to_field;
  Color tint;
  double alpha = 1;
  bool additive = false;
};

class Painter {
 public:
  virtual ~Painter() = default;

  // The part `source` of a picture (in fractions of its size) stretched over the local rectangle `target`.
  virtual void Picture(const std::string& res, Rect source, Rect target, const Paint& paint) = 0;
  // A whole picture over four local corners: top left, top right, bottom left, bottom right.
  virtual void Quad(const std::string& res, const std::array<Point, 4>& corners, const Paint& paint) = 0;
  // A text node's text, laid out as SceneResources::TextSize measures it, in the local rectangle `target`.
  virtual void Text(const NodeProps& text, Rect target, const Paint& paint) = 0;

  // Clips to a rectangle of the field, inside any clip already pushed.
  virtual void PushClip(Rect field_rect) = 0;
  virtual void PopClip() = 0;
};

}  // namespace qm
