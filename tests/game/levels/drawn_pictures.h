// The pictures that a frame of a room draws, for tests that look for one by its name.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/scene/painter.h"
#include "platform/scene/scene.h"

namespace qm {

// The resources of the pictures that a frame draws, seen at all, in drawing order.
inline std::vector<std::string> DrawnPictures(const Scene& scene) {
  class Collector : public Painter {
   public:
    std::vector<std::string> names;
    void Picture(const std::string& res, Rect, Rect, const Paint& paint, PaintMemo*) override {
      if (paint.alpha > 0) names.push_back(res);
    }
    void Quad(const std::string&, const std::array<Point, 4>&, const Paint&, PaintMemo*) override {}
    void Text(const NodeProps&, Rect, const Paint&, PaintMemo*) override {}
    void PushClip(Rect) override {}
    void PopClip() override {}
  };
  Collector drawn;
  scene.DrawNamed(drawn, [](const std::string&) {});
  return std::move(drawn.names);
}

}  // namespace qm
