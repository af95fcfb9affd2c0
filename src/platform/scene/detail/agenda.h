// The scene's clock, and the one place where the game's callbacks are run.
// While a tick advances things they only note what has fallen due; it all runs afterwards, in order.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/detail/node.h"

namespace qm::detail {

Duration FromSeconds(double seconds);
double Seconds(Duration duration);

class Agenda {
 public:
  // Settles a tie between things that fall due at the same instant.
  enum class Rank { kAnimation, kTimer };

  explicit Agenda(Bus& bus) : bus_(bus) {}

  Duration now() const { return now_; }
  std::uint64_t tick() const { return tick_; }
  Ticket NextTicket() { return ++last_ticket_; }

  void BeginTick(Duration step);
  // Something fell due `overshoot` before the end of this tick. `finish` checks that it still stands.
  void Due(Duration overshoot, Rank rank, Ticket ticket, Callback finish);
  void RunDue();

  // For the end of something that could not be started.
  void Defer(Callback callback);
  bool HasDeferred() const { return !deferred_.empty(); }

  // Takes a copy, so that a handler may replace itself. An exception becomes a ScriptFaultEvent.
  void Run(Callback callback);

 private:
  struct Entry {
    Duration overshoot;
    Rank rank;
    Ticket ticket;
    Callback finish;
  };

  Bus& bus_;
  Duration now_{};
  std::uint64_t tick_ = 0;
  Ticket last_ticket_ = 0;
  std::vector<Entry> due_;
  std::vector<Entry> deferred_;
};

}  // namespace qm::detail
