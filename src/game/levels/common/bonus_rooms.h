// Visits to the credits and the reward rooms from a running chapter, with the HUD faded away.
#pragma once

#include "game/shared/module.h"

namespace qm {

class BonusRooms : public Module {
 public:
  using Module::Module;

  void EnterBonusRm(Name room);
  void ExitBonusRm();
};

}  // namespace qm
