// The bot's search for a point at which a press reaches a node that is partly covered or transparent.
#pragma once

#include <optional>

#include "platform/scene/scene.h"

namespace qm {

struct PointSearch {
  std::optional<Point> found;  // The first probe that reached the node.
  Rect area;
  int presses = 0;  // Probes that reached any node.
  int hits = 0;

  std::string DescribeCounts() const;
  std::string DescribePoint() const;
};

// It only asks the hit test, so no handler runs and no drag begins.
PointSearch FindClickablePoint(Scene& scene, Name name);

}  // namespace qm
