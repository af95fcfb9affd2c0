#include "platform/scene/detail/hit_test.h"

#include "platform/scene/detail/placement.h"

namespace qm::detail {
namespace {

bool TakesInput(const Node& node) { return node.props.active && node.props.input; }

bool HasArea(const Node& node) {
  const NodeProps& props = node.props;
  if (props.inputrect_init) return true;
  if (!props.visible || !(node.kind == NodeKind::spr || node.playback || node.ShowsText())) return false;
  return props.drag || props.event_mdown || props.event_mup || props.event_menter || props.event_mleave ||
         props.event_startdrag || props.event_drag || props.event_dragdrop;
}

// Offers the nodes that input reaches, front to back, until one is accepted. An invisible node is offered,
// for its input rectangle still counts, but its descendants are not. Each node comes with its parent's
// transform to the field, which the walk works out on its way down, so that none is worked out twice.
template <class Accept>
Node* FrontMost(Node& node, const Transform& parent_to_field, const Accept& accept) {
  if (!TakesInput(node)) return nullptr;
  if (node.props.visible && !node.children.empty()) {
    const Transform to_field = ToField(node, parent_to_field);
    const std::vector<Node*>& children = node.BackToFront();
    for (std::size_t i = children.size(); i-- > 0;) {
      if (Node* found = FrontMost(*children[i], to_field, accept)) return found;
    }
  }
  return accept(node, parent_to_field) ? &node : nullptr;
}

// Marks the nodes whose places an area depends on: its own node and their ancestors, and the descendants of
// an animation, whose pictures may make up its area. An ancestor of a marked node is marked.
void Weigh(Node& node, std::uint64_t mark) {
  for (Node* step = &node; step && step->weighed != mark; step = step->parent) step->weighed = mark;
  if (!node.playback || node.props.inputrect_init) return;
  const auto mark_below = [mark](const auto& self, const Node& parent) -> void {
    for (Node* child : parent.children) {
      child->weighed = mark;
      self(self, *child);
    }
  };
  mark_below(mark_below, node);
}

}  // namespace

std::vector<NodePtr> HitTest::NodesAt(Point point) const {
  if (!last_ || last_->point != point || last_->changes != tree_.changes()) {
    last_ = Walk{point, tree_.changes(), {}};
    const std::uint64_t mark = tree_.changes() + 1;
    FrontMost(tree_.origin(), {}, [&](Node& node, const Transform& parent_to_field) {
      if (!HasArea(node)) return false;
      Weigh(node, mark);
      if (!shapes_.Covers(node, ToField(node, parent_to_field), point)) return false;
      last_->hits.push_back(&node);
      return !node.props.passthrough;
    });
  }
  std::vector<NodePtr> hits;
  hits.reserve(last_->hits.size());
  for (Node* node : last_->hits) hits.push_back(node->shared_from_this());
  return hits;
}

bool HitTest::IsDroppedOn(const Node& item, const Node& target) const {
  if (!IsReachable(target) || !(target.props.visible || target.props.inputrect_init)) return false;
  for (const Node* carrier = &item; carrier; carrier = carrier->parent) {
    if (carrier->pin && shapes_.Covers(target, *carrier->pin)) return true;
  }
  return shapes_.Covers(target, FieldPosition(item));
}

bool HitTest::IsReachable(const Node& node) const {
  if (!TakesInput(node)) return false;
  return node.parent ? node.parent->props.visible && IsReachable(*node.parent) : &node == &tree_.origin();
}

Node* HitTest::FocusedEntry() const {
  return FrontMost(tree_.origin(), {}, [](const Node& node, const Transform&) {
    return node.kind == NodeKind::textedit && node.props.visible;
  });
}

}  // namespace qm::detail
