/*
 * Offers a jump to another room, with that room's small picture and name. The stored room is both
 * the target of the jump and the sign that the dialog is open. While it is open the inventory bar
 * takes no presses; Hide gives them back and clears the hint state.
 */
#include "game/interface/int_dialog_hint.h"

#include "game/interface/int_inventory.h"
#include "game/rules/hint_effects.h"
#include "game/rules/hints.h"
#include "game/rules/port.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_dialog_hint_impl";
constexpr Name kRoomName = "txt_int_dialog_hint_room_name";
constexpr double SHOW_ANIM_TIME = 0.3;

}  // namespace

void IntDialogHint::Init() {
  // Languages other than English get a set font size for the room name.
  if (port().ios_lang() != "en") scene.SetSceneProps(kRoomName, {prop::fontsize = 22});
  for (const Name way : {"obj_int_dialog_hint_teleport", "obj_int_dialog_hint_teleport_button"}) {
    HoverGlow{"spr_int_dialog_hint_teleport_focus"}.Bind(*this, way);
    OnPress(way, [this] {
      // The jump comes before Hide, which clears the room it needs.
      GotoRoom(room_);
      Hide();
      PlaySfx("common/audio/aud_teleport");
    });
  }
  HoverGlow{"spr_int_dialog_hint_close_focus"}.Bind(*this, "obj_int_dialog_hint_close");
  for (const Name way_out : {"obj_int_dialog_hint_close", "obj_int_dialog_hint_outside"})
    OnPress(way_out, [this] { Hide(); });
}

void IntDialogHint::Show(Name room) {
  // Showing another room while the dialog is open only changes its contents, without a second
  // entry in the interface's list.
  if (room_.empty()) interface().AddIntToList(root());
  room_ = room;
  scene.SetScenePropsBatch(
      {{"spr_int_dialog_hint",
        {prop::res = Cat("assets/levels/", ToString(level.request().level), "/", room, "/miniback")}},
       {kRoomName, {prop::text = "pop_" + GetObjectName(room)}}});
  SetLive(kBody, true);
  BarTakesPresses(false);
  PlaySfx("common/audio/aud_open_zz");
  Fade(kBody, 0, 1, SHOW_ANIM_TIME, {}, kEaseOut);
}

void IntDialogHint::Hide() {
  // A second way out pressed during the closing fade ends here, so the list loses only one entry.
  if (room_.empty()) return;
  room_.clear();
  interface().RemoveIntFromList();
  hints().dialog_open = false;
  BarTakesPresses(true);
  // The hint effects stay until the dialog has faded out.
  HideBody(kBody, Channel::alp, {{0, kEaseOut, 1}, {SHOW_ANIM_TIME, kEaseOut, 0}},
           [this] { hint_effects().DeleteHintFx(); });
}

// The bar lies above the dialog, which leaves the buttons that close it within reach.
void IntDialogHint::BarTakesPresses(bool takes) {
  if (const IntInventory* bar = interface().Find(InterfaceWidget_Inventory))
    scene.SetSceneProps(bar->root(), {prop::input = takes});
}

}  // namespace qm
