/*
 * Passes calls about the inventory bar, its autohide button and the complex-item view to the
 * widgets themselves, and keeps no state of its own. The autohide setting reaches the bar and the
 * button through one method, which the load from the profile also uses. GetCurrentInv gives the
 * view's name only while it is fully open, and DeployInvCovers builds on that.
 */
#include "game/interface/int_button_lock.h"
#include "game/interface/int_deploy_inv.h"
#include "game/interface/int_inventory.h"
#include "game/shared/cheater_hooks.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {

// Without an inventory bar in the level, `end` is dropped and never runs.
void Interface::InventoryItemAdd(Name item, Name object, std::string_view res, Callback end) {
  // Progress that is being rebuilt has no flights.
  const bool rebuilding =
      level.IsLoadingQuery() || (level.cheater() && level.cheater()->is_progress_executing_now);
  // A rebuild takes away only the flying node; AddObject below is still called, so the bar learns
  // of the item.
  if (rebuilding || !scene.Exists(object)) scene.DestroySceneNode(object);
  Tell(InterfaceWidget_Inventory, &IntInventory::AddObject, item, object, res, std::move(end));
}

void Interface::InventoryItemRemove(Name item) {
  Tell(InterfaceWidget_Inventory, &IntInventory::DeleteObject, item);
}
void Interface::InventoryShowObject(Name item) {
  Tell(InterfaceWidget_Inventory, &IntInventory::ShowObject, item);
}
void Interface::InventoryOpen() { Tell(InterfaceWidget_Inventory, &IntInventory::Open); }
void Interface::InventoryClose() { Tell(InterfaceWidget_Inventory, &IntInventory::Close); }

bool Interface::InventoryAutoHideGet() const {
  // Tell would answer false without a bar, so the widget is looked up here to answer true instead.
  const IntInventory* bar = Find(InterfaceWidget_Inventory);
  return !bar || bar->GetAutohide();
}

void Interface::InventoryAutoHideSet(bool autohide, bool force) {
  Tell(InterfaceWidget_Inventory, &IntInventory::SetAutohide, autohide, force);
  Tell(InterfaceWidget_BtnLock, &IntButtonLock::SetLock, autohide);
}

void Interface::InventoryAutoHideLoad() {
  InventoryAutoHideSet(profile_data.inventory_autohide, /*force=*/true);
}

std::string Interface::GetCurrentInv() const {
  return Tell(InterfaceWidget_Deploy_Inv, &IntDeployInv::IsOnScreen) ? GetCurrentInvName() : "";
}

std::string Interface::GetCurrentInvName() const {
  return Tell(InterfaceWidget_Deploy_Inv, &IntDeployInv::GetCurrentName);
}

void Interface::DeployInvShow(Name inv_obj) {
  Tell(InterfaceWidget_Deploy_Inv, &IntDeployInv::Show, inv_obj);
}
void Interface::DeployInvHide() { Tell(InterfaceWidget_Deploy_Inv, &IntDeployInv::Hide); }

bool Interface::DeployInvCovers(Name node) const {
  // While the view opens or closes GetCurrentInv is empty, so IsOver is not asked and the answer
  // is false.
  return !GetCurrentInv().empty() && Tell(InterfaceWidget_Deploy_Inv, &IntDeployInv::IsOver, node);
}

}  // namespace qm
