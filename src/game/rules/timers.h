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
  // Locks input and plays the animation from its start after the delay; `end` has to unlock.
  void AnimDelay(Name animation, double seconds, Callback end);

  // The common animation timer: a new call replaces the one that is pending.
  void PlayTimer(Callback end, double seconds = 0.3);
  void StopTimer();
  // It is held while the map, the guide or a bonus room is up.
  void HoldTimer(bool held);

 private:
  int delay_timers_count_ = 0;
};

}  // namespace qm
