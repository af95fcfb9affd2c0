// Lays frost over the HUD in a chapter's cold rooms.
#pragma once

#include "game/shared/interface/interface.h"

namespace qm {

class FreezeSwitch {
 public:
  // `rooms` says of each room whether it is cold.
  FreezeSwitch(Interface& hud, NameMap<bool> rooms) : hud_(hud), rooms_(std::move(rooms)) {}

  // A room that is not listed leaves the frost as it is.
  void SetFreeze(Name room);

 private:
  Interface& hud_;
  NameMap<bool> rooms_;
  bool frozen_ = false;
};

}  // namespace qm
