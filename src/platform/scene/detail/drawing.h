// One pass over the shown tree, back to front, onto a painter.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/detail/shapes.h"
#include "platform/scene/painter.h"

namespace qm::detail {

class Drawing {
 public:
  // `caret_holder` is the text entry that shows its caret, if any does.
  Drawing(const Shapes& shapes, Painter& painter, const Node* caret_holder)
      : shapes_(shapes), painter_(painter), caret_holder_(caret_holder) {}

  void Draw(const Node& node, const Paint& inherited);
  // The node's picture and descendants as they look with the node shown at `to_field`, whatever its own
  // flags, place and scale, and the descendants that are clear, or shrunk to nothing, as if they were
  // opaque and at full size; with `hidden_too`, also those that are hidden.
  void DrawAsShown(const Node& node, const Transform& to_field, bool hidden_too = false);
  // Named to `naming` just before each node draws its own picture or text; particles to the empty name.
  void NameEach(const std::function<void(const std::string&)>* naming) { naming_ = naming; }

 private:
  void DrawContent(const Node& node, const Paint& paint);
  void DrawCaret(const Node& entry, const Paint& paint);

  const Shapes& shapes_;
  Painter& painter_;
  const Node* caret_holder_;
  const std::function<void(const std::string&)>* naming_ = nullptr;
  bool hidden_too_ = false;
  bool clear_too_ = false;
};

}  // namespace qm::detail
