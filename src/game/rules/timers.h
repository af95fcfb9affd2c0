// Delayed calls. Each is a timer node, and is dropped with its parent.
#pragma once

#include "game/shared/module.h"

namespace qm {

inline constexpr Name kSharedTimers = "cmn_timers";

class Timers : public Module {
 public:
  using Module::Module;

  void Init() override;

  // Every module's DelayFunc.
  void Delay(double seconds, Callback end, Name parent, Name timer);
  // The common animation timer is held while the map, the guide or a bonus room is up.
  void HoldTimer(bool held);

 private:
  int delay_timers_count_ = 0;
};

}  // namespace qm
