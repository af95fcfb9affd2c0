// Puts an animation's descendants where its clip has them at the present moment.
#pragma once

#include "platform/scene/detail/node.h"
#include "platform/scene/detail/shapes.h"
#include "platform/scene/detail/tree.h"

namespace qm::detail {

class Poser {
 public:
  Poser(Tree& tree, const Shapes& shapes) : tree_(tree), shapes_(shapes) {}

  void Pose(Node& animation) const;
  // Puts a node with an `anim_tag` on its parent's track of that name.
  void FollowTag(Node& node) const;

 private:
  void Apply(const Track& track, double time, Node& node) const;

  Tree& tree_;
  const Shapes& shapes_;
};

}  // namespace qm::detail
