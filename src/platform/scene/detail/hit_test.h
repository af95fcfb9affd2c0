// Which nodes input can reach: the pointer's presses and drops, and the keyboard's typing.
#pragma once

#include <vector>

#include "platform/scene/detail/shapes.h"
#include "platform/scene/detail/tree.h"

namespace qm::detail {

class HitTest {
 public:
  HitTest(const Tree& tree, const Shapes& shapes) : tree_(tree), shapes_(shapes) {}

  // Front to back: any pass-through areas at the point, then the area that stops a press, if there is one.
  std::vector<NodePtr> NodesAt(Point point) const;
  bool IsDroppedOn(const Node& item, const Node& target) const;
  // The text entry that typing goes to; null when there is none.
  Node* FocusedEntry() const;

 private:
  bool IsReachable(const Node& node) const;

  const Tree& tree_;
  const Shapes& shapes_;
};

}  // namespace qm::detail
