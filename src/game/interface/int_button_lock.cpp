/*
 * Attaches the padlock to the inventory bar and turns a press into opening or closing the bar,
 * depending on its auto-hide state.
 */
#include "game/interface/int_button_lock.h"

#include "game/rules/port.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

constexpr Name kAnchor = "obj_int_inventory_lock";
constexpr Name kButton = "obj_int_button_lock";

}  // namespace

void IntButtonLock::Init() {
  // The replays have the button but no bar for it to sit on.
  if (!scene.Exists(kAnchor)) return scene.ClearNodeParent(root());
  scene.SetNodeParent(root(), kAnchor);
  if (!port().inDevices()) HoverGlow{"spr_int_button_lock_focus"}.Bind(*this, kButton);
  OnPress(kButton, [this] {
    // Sent before the state is read, so a change made by a handler during the send decides what
    // happens next.
    bus.BusSend(Event_ButtonLock_Click{});
    interface().InventoryAutoHideGet() ? interface().InventoryClose() : interface().InventoryOpen();
  });
}

void IntButtonLock::WideScreenUpdate() {
  // Places the bar's anchor, and the button moves along as its child.
  if (scene.Exists(kAnchor)) PlaceForLayout(kAnchor, 312, 462);
}

void IntButtonLock::SetLock(bool autohide) {
  scene.SetSceneProps("spr_int_button_lock", {prop::res = Cat("assets/interface/resources/button_lock/",
                                                              autohide ? "lock_on" : "lock_off")});
}

}  // namespace qm
