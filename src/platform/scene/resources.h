// What the scene needs to know of the assets. None of it needs a window.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/geometry.h"
#include "platform/scene/effect.h"
#include "platform/scene/props.h"

namespace qm {

class SceneResources {
 public:
  virtual ~SceneResources() = default;

  // A picture's viewBox. A missing picture gives nothing, and is a content fault.
  virtual std::optional<Rect> PictureBounds(const std::string& res) = 0;
  // A sample of the picture's opaque points, measured from its centre.
  virtual std::vector<Point> OpaquePoints(const std::string& res) = 0;
  // The unscaled size of a text node's text; an empty text measures 0.
  virtual Size TextSize(const NodeProps& text) = 0;
  // Called when a node is given a text: one that looks like a string id but is unknown is a content fault.
  virtual void CheckText(const NodeProps& /*text*/) {}
  // A missing effect gives null, and is a content fault.
  virtual const Effect* FindEffect(const std::string& res) = 0;
};

}  // namespace qm
