// Turns the pointer's motions, presses and releases into hover, press and drag handlers.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/detail/agenda.h"
#include "platform/scene/detail/hit_test.h"

namespace qm::detail {

class Pointer {
 public:
  Pointer(Tree& tree, const HitTest& hit_test, Agenda& agenda)
      : tree_(tree), hit_test_(hit_test), agenda_(agenda) {}

  void Handle(Point position, PointerEvent event);
  void UpdateHover();
  Point position() const { return position_; }

  void BeginDrag(Node& node);
  // Does nothing when no node is dragged.
  void Drop();
  Node* Dragged() const;

  // A node that follows the pointer holds its origin there, as a dragged one does, but takes no drop; with
  // `within`, a rectangle of the field, at the point of it nearest the pointer.
  void Follow(Node& node, bool follows, std::optional<Rect> within = {});

 private:
  struct Follower {
    NodePtr node;
    std::optional<Rect> within;
  };
  struct Drag {
    NodePtr node;
    Point start;
    bool has_moved = false;
    // Carried after a click, it is pressed again where it was taken up: it is let go where that press ends.
    bool pressed_again = false;
  };

  void MoveTo(Point position);
  void Press();
  void Release();
  NodePtr NodeToHover() const;
  void Notify(const Node& node, Callback NodeProps::*handler);
  // A pin moves its node.
  void Pin(Node& node, std::optional<Point> at);
  void Pin(const Follower& follower);

  Tree& tree_;
  const HitTest& hit_test_;
  Agenda& agenda_;
  Point position_ = kFieldCentre;
  bool is_in_window_ = false;
  NodePtr hovered_;
  std::vector<NodePtr> pressed_;
  Drag drag_;
  std::vector<Follower> followers_;
};

}  // namespace qm::detail
