#include "platform/scene/detail/pointer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qm::detail {
namespace {

// A release this near to where a drag began is a click: the node stays on the pointer until the next press,
// which lets it go there; or, where it was taken up, drags it on to where the button comes up.
constexpr double kClickDistance = 12;

bool IsNear(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y) <= kClickDistance; }

}  // namespace

void Pointer::Handle(Point position, PointerEvent event) {
  is_in_window_ = event != PointerEvent::kLeave;
  if (is_in_window_) MoveTo(position);
  UpdateHover();
  if (event == PointerEvent::kPress) Press();
  if (event == PointerEvent::kRelease) Release();
}

void Pointer::MoveTo(Point position) {
  if (position == position_) return;
  // The handler's first call shows it the point that the drag started from.
  if (Dragged() && !std::exchange(drag_.has_moved, true)) Notify(*Dragged(), &NodeProps::event_drag);
  position_ = position;
  std::erase_if(followers_, [](const Follower& follower) { return follower.node->destroyed; });
  for (const Follower& follower : followers_) Pin(follower);
  if (Node* node = Dragged()) {
    Pin(*node, position);
    Notify(*node, &NodeProps::event_drag);
  }
}

void Pointer::Press() {
  if (Dragged()) {
    const NodePtr carried = drag_.node;
    if (carried->props.realdrag) return;
    // Pressed again where it was taken up, it is dragged from there, and goes where the button comes up.
    if (IsNear(position_, drag_.start)) {
      drag_.pressed_again = true;
      return;
    }
    Drop();
    if (Dragged()) return;  // The drop's handler began another.
    // The press that lets it go on another thing that is carried, such as another item of the bar, takes that
    // one up, as a press of its own would. Anything else it does not reach.
    const std::vector<NodePtr> hits = hit_test_.NodesAt(position_);
    if (hits.empty() || hits.front() == carried || !hits.front()->props.drag) return;
  }
  const std::vector<NodePtr> hits = hit_test_.NodesAt(position_);
  pressed_ = hits;
  for (const NodePtr& node : hits) {
    Notify(*node, &NodeProps::event_mdown);
    if (node->props.drag && !node->destroyed && !Dragged()) BeginDrag(*node);
  }
}

void Pointer::Release() {
  const std::vector<NodePtr> pressed = std::exchange(pressed_, {});
  if (const Node* node = Dragged()) {
    if (drag_.pressed_again || node->props.realdrag || !IsNear(position_, drag_.start)) Drop();
    return;
  }
  for (const NodePtr& node : hit_test_.NodesAt(position_)) {
    if (std::ranges::find(pressed, node) != pressed.end()) Notify(*node, &NodeProps::event_mup);
  }
}

NodePtr Pointer::NodeToHover() const {
  if (!is_in_window_ || Dragged()) return nullptr;
  for (const NodePtr& node : hit_test_.NodesAt(position_)) {
    if (!node->props.passthrough || node->props.event_menter || node->props.event_mleave) return node;
  }
  return nullptr;
}

void Pointer::UpdateHover() {
  if (NodeToHover() == hovered_) return;
  if (const NodePtr left = std::exchange(hovered_, nullptr)) Notify(*left, &NodeProps::event_mleave);
  // That handler may have changed what lies under the pointer.
  hovered_ = NodeToHover();
  if (hovered_) Notify(*hovered_, &NodeProps::event_menter);
}

void Pointer::BeginDrag(Node& node) {
  if (Dragged() == &node) return;
  Drop();
  if (Dragged()) return;  // The drop's handler began another.
  drag_ = {node.shared_from_this(), position_};
  Pin(node, position_);
  pressed_.clear();
  UpdateHover();
  if (Dragged() == &node) Notify(node, &NodeProps::event_startdrag);
}

void Pointer::Drop() {
  const NodePtr node = std::exchange(drag_, {}).node;
  if (!node) return;
  Notify(*node, &NodeProps::event_dragdrop);
  if (drag_.node != node) Pin(*node, {});
}

void Pointer::Follow(Node& node, bool follows, std::optional<Rect> within) {
  const auto found = std::ranges::find_if(
      followers_, [&](const Follower& follower) { return follower.node.get() == &node; });
  if (follows && found == followers_.end()) {
    Pin(followers_.emplace_back(Follower{node.shared_from_this(), within}));
  } else if (follows) {
    found->within = within;
    Pin(*found);
  } else if (!follows && found != followers_.end()) {
    followers_.erase(found);
    if (Dragged() != &node) Pin(node, {});
  }
}

Node* Pointer::Dragged() const { return drag_.node && !drag_.node->destroyed ? drag_.node.get() : nullptr; }

void Pointer::Notify(const Node& node, Callback NodeProps::*handler) {
  if (!node.destroyed) agenda_.Run(node.props.*handler);
}

void Pointer::Pin(const Follower& follower) {
  Point at = position_;
  if (const std::optional<Rect>& within = follower.within) {
    at = {std::clamp(at.x, within->x, within->x + within->w),
          std::clamp(at.y, within->y, within->y + within->h)};
  }
  Pin(*follower.node, at);
}

void Pointer::Pin(Node& node, std::optional<Point> at) {
  node.pin = at;
  tree_.CountMove(node);
}

}  // namespace qm::detail
