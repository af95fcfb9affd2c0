#include "platform/scene/detail/timers.h"

#include <algorithm>

namespace qm::detail {
namespace {

bool IsRunning(const Node& timer) { return !timer.destroyed && timer.props.playing && timer.props.active; }

}  // namespace

void Timers::OnWritten(Node& timer, const Written& written) {
  if (written.Any(prop::time)) {
    const Duration time = FromSeconds(timer.props.time);
    const Duration late = &timer == firing_ ? std::min(overshoot_, time) : Duration::zero();
    timer.countdown = {time - late, agenda_.NextTicket()};
  }
  if (IsRunning(timer)) Enlist(running_, timer);
}

void Timers::Advance(Duration step) {
  std::erase_if(running_, [](const NodePtr& timer) { return !IsRunning(*timer); });
  for (const NodePtr& timer : running_) {
    if (tree_.IsHeld(*timer)) continue;
    auto& [time, ticket] = timer->countdown;
    if (timer->props.infinite) {
      time += step;
    } else if (time > step) {
      time -= step;
    } else {
      const Duration overshoot = step - time;
      time = Duration::zero();
      agenda_.Due(overshoot, Agenda::Rank::kTimer, ticket,
                  [this, timer, armed = ticket, overshoot] { Fire(*timer, armed, overshoot); });
    }
    timer->props.time = Seconds(time);
  }
}

std::optional<Duration> Timers::NextChange() const {
  std::optional<Duration> soonest;
  for (const NodePtr& timer : running_) {
    if (!IsRunning(*timer) || timer->props.infinite || tree_.IsHeld(*timer)) continue;
    soonest = std::min(soonest.value_or(timer->countdown.time), timer->countdown.time);
  }
  return soonest;
}

void Timers::Fire(Node& timer, Ticket ticket, Duration overshoot) {
  if (!IsRunning(timer) || timer.countdown.ticket != ticket) return;
  timer.props.playing = false;
  firing_ = &timer;
  overshoot_ = overshoot;
  agenda_.Run(timer.props.endtrig);
  firing_ = nullptr;
}

}  // namespace qm::detail
