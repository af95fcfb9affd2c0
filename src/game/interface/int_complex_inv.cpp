/*
 * Borrows an item's node, centres it and fades it in, with a four-step state that drops calls made
 * during a fade.
 */
#include "game/interface/int_complex_inv.h"

namespace qm {
namespace {

constexpr double kFadeSeconds = 0.3;

}  // namespace

void IntComplexInv::Show(Name inv_obj) {
  if (state_ != State::hidden) return;
  state_ = State::showing;
  current_object_ = inv_obj;
  scene.SetSceneProps(inv_obj, {prop::pos_x = 0, prop::pos_y = 0});
  scene.SetNodeParent(inv_obj, "int_complex_inv_impl");
  ShowBody(root(), Channel::alp, {{0, kEaseOut, 0}, {kFadeSeconds, kEaseOut, 1}},
           [this] { state_ = State::shown; });
}

void IntComplexInv::Hide() {
  if (state_ != State::shown) return;
  state_ = State::hiding;
  HideBody(root(), Channel::alp, {{0, kEaseIn, 1}, {kFadeSeconds, kEaseIn, 0}}, [this] {
    // The object is let go only after the fade, so that it disappears together with the view.
    scene.ClearNodeParent(current_object_);
    state_ = State::hidden;
  });
}

}  // namespace qm
