/*
 * Shows one text in a box whose height follows that text. A call to Show while the box is up
 * replaces the text and position and fades it in again.
 */
#include "game/interface/int_dialog.h"

#include <utility>

#include "game/shared/interface/frame_grid.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr Name kBox = "obj_int_dialog_impl";
constexpr Name kText = "txt_int_dialog";
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr GridLayout kGrid{
    .corner = {259, 109}, .mid = {1, 1}, .w = {.fixed = 518}, .h = {.border = 70, .min = 218, .max = 500}};

}  // namespace

void IntDialog::Init() {
  OnPress("obj_dialog_transpanent", [this] { Hide(); });
}

void IntDialog::Show(std::string_view text_id, Point position) {
  scene.SetSceneProps(kText, {prop::text = text_id});
  // The text has to be set before this, as the frame is worked out from the size it draws at.
  FrameGridSet(scene, root(), kGrid, GetParamsForGrid(kGrid, scene.DrawSize(kText)));
  scene.SetSceneProps(root(), {prop::pos_x = position.x, prop::pos_y = position.y});
  // Entered in the interface's list only on the change from hidden to shown, so that the single
  // removal in Hide matches it.
  if (!std::exchange(shown_, true)) interface().AddIntToList(root());
  SetLive(kBox, true);
  Fade(kBox, 0, 1, SHOW_ANIM_TIME, {}, kEaseOut);
}

void IntDialog::Hide() {
  if (!std::exchange(shown_, false)) return;
  interface().RemoveIntFromList();
  HideBody(kBox, Channel::alp, {{0, kEaseOut, 1}, {SHOW_ANIM_TIME, kEaseOut, 0}});
}

}  // namespace qm
