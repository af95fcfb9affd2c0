/*
 * Gives a node the parts that its kind calls for, and answers for its place among its relatives.
 * Other code tests the pointers set here rather than the kind, which is const, so the two stay in
 * step.
 */
#include "platform/scene/detail/node.h"

#include <algorithm>

namespace qm::detail {

Node::Node(std::string node_name, NodeKind node_kind) : name(std::move(node_name)), kind(node_kind) {
  if (kind == NodeKind::anim || kind == NodeKind::video) playback = std::make_unique<Playback>();
  if (kind == NodeKind::partsys) emitter = std::make_unique<Emitter>();
  if (kind == NodeKind::grid) grid = std::make_unique<Grid>();
}

bool Node::ShowsPicture() const { return kind == NodeKind::spr || playback || grid; }

bool Node::IsWithin(const Node& ancestor) const {
  const Node* node = this;
  while (node && node != &ancestor) node = node->parent;
  return node != nullptr;
}

void Node::MoveTo(Point position) {
  props.pos_x = position.x;
  props.pos_y = position.y;
}

const std::vector<Node*>& Node::BackToFront() const {
  if (children.size() < 2) return children;
  // Empty means out of date, as a sorted list here has at least two nodes. The stable sort keeps
  // children of equal depth in order of attachment.
  if (sorted_children.empty()) {
    sorted_children = children;
    std::ranges::stable_sort(sorted_children, {}, [](const Node* child) { return child->props.pos_z; });
  }
  return sorted_children;
}

void Enlist(std::vector<NodePtr>& list, Node& node) {
  if (std::ranges::find(list, &node, &NodePtr::get) == list.end()) list.push_back(node.shared_from_this());
}

}  // namespace qm::detail
