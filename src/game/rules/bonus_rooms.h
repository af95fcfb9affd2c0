// Visits to the credits and the reward rooms from a running chapter, with the HUD faded away.
#pragma once

#include "game/shared/interface/widget_types.h"
#include "game/shared/module.h"

namespace qm {

class BonusRooms : public Module {
 public:
  using Module::Module;

  void EnterBonusRm(Name room);
  void ExitBonusRm();

 private:
  bool IsClosing(WidgetId widget) const;
  void SetInventoryShown(bool shown);

  std::vector<WidgetId> mas_widgets_;  // What the entry hid.
};

}  // namespace qm
