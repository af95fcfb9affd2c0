// Which nodes input can reach: the pointer's presses and drops, and the keyboard's typing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/detail/shapes.h"
#include "platform/scene/detail/tree.h"

namespace qm::detail {

class HitTest {
 public:
  HitTest(const Tree& tree, const Shapes& shapes) : tree_(tree), shapes_(shapes) {}

  // Front to back: any pass-through areas at the point, then the area that stops a press, if there is one.
  // Asked again at the same point with the tree unchanged, it answers from its last walk, for the pointer
  // asks at every tick.
  std::vector<NodePtr> NodesAt(Point point) const;
  bool IsDroppedOn(const Node& item, const Node& target) const;
  // The text entry that typing goes to; null when there is none.
  Node* FocusedEntry() const;

 private:
  bool IsReachable(const Node& node) const;

  struct Walk {
    Point point;
    std::uint64_t changes = 0;  // The tree's count when it was taken.
    std::vector<Node*> hits;    // None is destroyed while the count stays.
  };

  const Tree& tree_;
  const Shapes& shapes_;
  mutable std::optional<Walk> last_;
};

}  // namespace qm::detail
