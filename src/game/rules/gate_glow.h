// The pulse that shows which ways out of a place are open.
#pragma once

#include "game/shared/module.h"

namespace qm {

class GateGlow : public Module {
 public:
  explicit GateGlow(Level& level);

  // On entering a place: starts the pulses of its open gates.
  void GrmLightOn(Name place);
  // The story opens or closes a way; `glow` is "<gate>_focus".
  void GrmEventLightOn(Name glow);
  void GrmEventLightOff(Name glow);

 private:
  void Pulse(Name glow);

  NameMap<bool> glows_;  // Whether each is lit.
};

}  // namespace qm
