// What the scene is drawn onto. The scene calls it back to front, with everything already composed.
#pragma once

#include <array>
#include <cstdint>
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

// Where a painter found what a node drew last, so that the next frame finds it again without looking for it
// by name. Only the painter reads it; the node clears it whenever its picture, or what its text shows and
// how, is written. The painter checks it against its own stamp, which changes whenever it lets go of
// what it found, and of a text also against the strings' version.
struct PaintMemo {
  std::uint64_t stamp = 0;
  std::uint64_t strings = 0;
  void* found = nullptr;
};

class Painter {
 public:
  virtual ~Painter() = default;

  // The part `source` of a picture (in fractions of its size) stretched over the local rectangle `target`.
  // `memo`, where it is given, is kept for `res` alone, by whoever draws it.
  virtual void Picture(const std::string& res, Rect source, Rect target, const Paint& paint,
                       PaintMemo* memo) = 0;
  // A whole picture over four local corners: top left, top right, bottom left, bottom right.
  virtual void Quad(const std::string& res, const std::array<Point, 4>& corners, const Paint& paint,
                    PaintMemo* memo) = 0;
  // A text node's text, laid out as SceneResources::TextSize measures it, in the local rectangle `target`.
  // `memo`, where it is given, is kept for the node's text as it is now.
  virtual void Text(const NodeProps& text, Rect target, const Paint& paint, PaintMemo* memo) = 0;

  // Clips to a rectangle of the field, inside any clip already pushed.
  virtual void PushClip(Rect field_rect) = 0;
  virtual void PopClip() = 0;
};

}  // namespace qm
