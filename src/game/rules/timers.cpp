/*
 * Runs callbacks later by means of timer nodes in the scene. Delay makes a node for each call and
 * destroys it when it fires, and AnimDelay is built on Delay. PlayTimer, StopTimer and HoldTimer
 * share one fixed node instead, so they act on whichever call was set last.
 */
#include "game/rules/timers.h"

namespace qm {
namespace {

constexpr Name kCommonTimer = "tmr_common_anm";

}  // namespace

void Timers::Init() { scene.SetNodeParent(kSharedTimers, LevelContentRoot); }

void Timers::Delay(double seconds, Callback end, Name parent, Name timer) {
  ++delay_timers_count_;
  const std::string name =
      timer.empty() ? Cat("tmr_delayfunc_timer_", delay_timers_count_) : std::string(timer);
  // A named timer that is still there is reused: it gets the new time and callback, and the
  // earlier callback is lost. Unnamed calls get a fresh number and do not collide in this way.
  if (!scene.Exists(name)) scene.CreateSceneNode(name, NodeKind::timer);
  scene.SetNodeParent(name, parent.empty() ? kSharedTimers : parent);
  const Callback finish = [this, name, end = std::move(end)] {
    // The node goes before the callback runs. The other way round, a delay that `end` starts under
    // the same name would reuse this node and be destroyed with it.
    scene.DestroySceneNode(name);
    if (end) end();
  };
  scene.SetSceneProps(name, {prop::time = seconds, prop::endtrig = finish, prop::playing = true});
}

void Timers::AnimDelay(Name animation, double seconds, Callback end) {
  // Leaves before input is locked, since without the animation `end` would not run to unlock it.
  if (!scene.Exists(animation)) return;
  scene.SetSceneProps(animation, {prop::active = true});
  Lock(true);
  const Callback play = [this, name = std::string(animation), end = std::move(end)] {
    // `end` becomes the animation's own end trigger, so it runs when the animation has played, not
    // when the delay is over.
    scene.SetSceneProps(name, {prop::alp = 1, prop::endtrig = end, prop::frame = 0, prop::playing = true});
  };
  Delay(seconds, play, animation, Cat("tmr_", GetObjectName(animation)));
}

void Timers::PlayTimer(Callback end, double seconds) {
  scene.SetSceneProps(kCommonTimer,
                      {prop::time = seconds, prop::endtrig = std::move(end), prop::playing = true});
}

void Timers::StopTimer() { scene.SetSceneProps(kCommonTimer, {prop::playing = false}); }

// Holding uses `active` and leaves `playing` alone, so releasing does not start a timer that
// StopTimer has stopped.
void Timers::HoldTimer(bool held) { scene.SetSceneProps(kCommonTimer, {prop::active = !held}); }

}  // namespace qm
