/*
 * Gives widgets their shared means of placing, fitting, showing and hiding nodes. ShowBody and
 * HideBody are opposites around a tween: input comes last when a node appears and goes first when
 * it leaves, so a moving node takes no presses.
 */
#include "game/shared/interface/widget.h"

#include "platform/host.h"

namespace qm {

// The extra width is split between both sides: a layout 342 wider than the field gives 171.
double Widget::WideOffset() const { return (host.display.LayoutWidth() - kFieldWidth) / 2; }

void Widget::PlaceForLayout(Name node, double narrow_x, double wide_x) const {
  scene.SetSceneProps(node, {prop::pos_x = host.display.QueryWideLayout() ? wide_x : narrow_x});
}

void Widget::SetFittingText(Name node, std::string_view text_id, double height,
                            std::initializer_list<double> sizes) const {
  // Sizes must run from largest to smallest, as the first that fits wins. The text is set inside
  // the loop because its height is measured after each change, so an empty list would leave the
  // old text.
  for (const double size : sizes) {
    scene.SetSceneProps(node, {prop::text = text_id, prop::fontsize = size});
    if (scene.DrawSize(node).h <= height) break;
  }
}

void Widget::ShowBody(Name node, Channel channel, std::vector<Keyframe> keys, Callback end) const {
  scene.SetSceneProps(node, {prop::active = true, prop::visible = true});
  // The name is copied into a string because the callback outlives this call. It also holds
  // `this`, so the widget must still exist when the tween ends.
  scene.TweenProperty(node, channel, std::move(keys), [this, node = std::string(node), end = std::move(end)] {
    scene.SetSceneProps(node, {prop::input = true});
    if (end) end();
  });
}

void Widget::HideBody(Name node, Channel channel, std::vector<Keyframe> keys, Callback end) const {
  scene.SetSceneProps(node, {prop::input = false});
  scene.TweenProperty(node, channel, std::move(keys), [this, node = std::string(node), end = std::move(end)] {
    // Parking waits for the end of the tween, or the node would vanish before its way out was
    // seen. `end` runs after it and finds the node parked.
    SetLive(node, false);
    if (end) end();
  });
}

}  // namespace qm
