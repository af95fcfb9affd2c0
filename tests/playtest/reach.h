// Finds where on the screen a press would reach a node.
#pragma once

#include <optional>
#include <string>

#include "platform/scene/scene.h"

namespace qm {

struct Reach {
  std::optional<Point> point;  // As near to the node's middle as can be.
  std::string obstacle;        // Without a point, why: "it is covered by obj_lock".
};

Reach FindReach(const Scene& scene, Name node, Rect screen);

// What keeps all input from the node, such as "obj_lock is inactive"; empty when nothing does.
std::string ShutOff(const Scene& scene, Name node);

// Whether the node takes presses itself when nothing hinders it.
bool HasArea(const NodeProps& props);

}  // namespace qm
