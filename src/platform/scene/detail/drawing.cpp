#include "platform/scene/detail/drawing.h"

#include <algorithm>

#include "platform/scene/detail/grid.h"
#include "platform/scene/detail/particles.h"
#include "platform/scene/detail/placement.h"

namespace qm::detail {
namespace {

constexpr int kAdditiveBlend = 2;

}  // namespace

void Drawing::Draw(const Node& node, const Paint& inherited) {
  const NodeProps& props = node.props;
  // What is shrunk to nothing now grows or pops into view as it is played, to its full size.
  const bool shrunk = props.scale_x == 0 || props.scale_y == 0;
  if (shrunk && !clear_too_) return;
  if ((!props.visible && !hidden_too_) || (props.alp <= 0 && !clear_too_)) return;
  const Color& tint = inherited.tint;
  const Paint paint{shrunk ? inherited.to_field * Placed(node.Position(), props.ang, 1, 1)
                           : ToField(node, inherited.to_field),
                    {tint.r * props.color_r, tint.g * props.color_g, tint.b * props.color_b},
                    inherited.alpha * (clear_too_ ? 1.0 : std::min(props.alp, 1.0)),
                    inherited.additive || props.blendmode == kAdditiveBlend};

  if (props.croprect_init) {
    const Rect crop{props.croprect_x, props.croprect_y, props.croprect_w, props.croprect_h};
    if (crop.w <= 0 || crop.h <= 0) return;
    painter_.PushClip(BoxAround(crop, paint.to_field));
  }
  const std::vector<Node*>& children = node.BackToFront();
  // The children lie all over memory, which the frame's pixels have mostly pushed out of the caches by the
  // next frame: they are fetched side by side while the node is drawn, rather than one after another.
  for (const Node* child : children) {
    __builtin_prefetch(&child->children);
    __builtin_prefetch(&child->props.scale_x);
    __builtin_prefetch(&child->props.visible);
    __builtin_prefetch(&child->picture_size);
  }
  DrawContent(node, paint);
  for (const Node* child : children) Draw(*child, paint);
  if (props.croprect_init) painter_.PopClip();
}

void Drawing::DrawAsShown(const Node& node, const Transform& to_field, bool hidden_too) {
  hidden_too_ = hidden_too;
  clear_too_ = true;
  const Paint paint{.to_field = to_field};
  DrawContent(node, paint);
  for (const Node* child : node.BackToFront()) Draw(*child, paint);
}

void Drawing::DrawContent(const Node& node, const Paint& paint) {
  if (naming_) (*naming_)(node.emitter ? std::string() : node.name);
  if (node.emitter) {
    // As shown, it bears particles, whether it has any now or not.
    clear_too_ ? Particles::DrawSizes(*node.emitter, paint, painter_)
               : Particles::Draw(*node.emitter, paint, painter_);
  } else if (node.ShowsText()) {
    if (!node.props.text.empty()) painter_.Text(node.props, shapes_.TextBox(node), paint, &node.memo);
    if (&node == caret_holder_) DrawCaret(node, paint);
  } else if (const auto box = Shapes::PictureBox(node)) {
    if (HasGridPoints(node)) return DrawGrid(node, paint, painter_);
    painter_.Picture(node.props.res, kWholePicture, *box, paint, &node.memo);
  }
}

void Drawing::DrawCaret(const Node& entry, const Paint& paint) {
  NodeProps caret = entry.props;
  caret.text = "|";
  const Size size = shapes_.TextSize(caret);
  const Rect text = shapes_.TextBox(entry);
  painter_.Text(caret, {text.x + text.w, text.Centre().y - size.h / 2, size.w, size.h}, paint, nullptr);
}

}  // namespace qm::detail
