/*
 * Looks up whether a room is cold and passes a change of that state on to four HUD widgets.
 */
#include "game/shared/interface/freeze_switch.h"

#include "game/interface/int_button_hint.h"
#include "game/interface/int_inventory.h"
#include "game/interface/int_pet.h"
#include "game/interface/int_taskpanel.h"

namespace qm {

void FreezeSwitch::SetFreeze(Name room) {
  const auto row = rooms_.find(room);
  // Going from one cold room to another stops here, so the widgets hear only of real changes.
  if (row == rooms_.end() || row->second == frozen_) return;
  frozen_ = row->second;
  const auto tell = [this](auto* widget) {
    if (widget) widget->SetFreeze(frozen_);
  };
  tell(hud_.Find(InterfaceWidget_Inventory));
  tell(hud_.Find(InterfaceWidget_Pet));
  tell(hud_.Find(InterfaceWidget_BtnHint));
  tell(hud_.Find(InterfaceWidget_TaskPanel));
}

}  // namespace qm
