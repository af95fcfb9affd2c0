/*
 * Keeps scene time and collects callbacks until they may run. BeginTick moves the clock and makes
 * deferred callbacks due, Due adds others, and RunDue sorts and runs the batch.
 */
#include "platform/scene/detail/agenda.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>
#include <utility>

#include "platform/messages.h"
#include "platform/scene/bus.h"

namespace qm::detail {
namespace {

// Keeps any number, even one from a damaged save, within the clock's range.
constexpr double kLongestSeconds = 1e9;

}  // namespace

Duration FromSeconds(double seconds) {
  // NaN fails the comparison and becomes 0, as negatives do.
  const double bounded = seconds > 0 ? std::min(seconds, kLongestSeconds) : 0;
  return Duration(std::llround(bounded * Duration::period::den));
}

double Seconds(Duration duration) { return static_cast<double>(duration.count()) / Duration::period::den; }

void Agenda::BeginTick(Duration step) {
  now_ += step;
  ++tick_;
  // An overshoot of the whole step places these at the tick's start. The list is emptied first.
  for (Entry& entry : std::exchange(deferred_, {}))
    Due(step, entry.rank, entry.ticket, std::move(entry.finish));
}

void Agenda::Due(Duration overshoot, Rank rank, Ticket ticket, Callback finish) {
  due_.push_back({overshoot, rank, ticket, std::move(finish)});
}

void Agenda::RunDue() {
  // Taken out first, so whatever falls due during a callback waits for the next RunDue.
  std::vector<Entry> due = std::exchange(due_, {});
  // A larger overshoot fell due earlier: 10 ms runs before 4 ms.
  std::ranges::sort(due, {}, [](const Entry& e) { return std::tuple(-e.overshoot, e.rank, e.ticket); });
  for (Entry& entry : due) Run(std::move(entry.finish));
}

void Agenda::Defer(Callback callback) {
  if (callback) deferred_.push_back({{}, Rank::kAnimation, NextTicket(), std::move(callback)});
}

void Agenda::Run(Callback callback) {  // NOLINT(performance-unnecessary-value-param): the copy is the point.
  if (!callback) return;
  try {
    callback();
  } catch (const std::exception& error) {
    bus_.BusSend(ScriptFaultEvent{error.what()});
  }
}

}  // namespace qm::detail
