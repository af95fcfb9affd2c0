// Timer nodes: countdowns that run `endtrig`, and stopwatches.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/detail/agenda.h"
#include "platform/scene/detail/tree.h"

namespace qm::detail {

class Timers {
 public:
  Timers(Tree& tree, Agenda& agenda) : tree_(tree), agenda_(agenda) {}

  void OnWritten(Node& timer, const Written& written);
  void Advance(Duration step);
  // The time left on the countdown that ends first; nullopt when none runs.
  std::optional<Duration> NextChange() const;

 private:
  void Fire(Node& timer, Ticket ticket, Duration overshoot);

  Tree& tree_;
  Agenda& agenda_;
  std::vector<NodePtr> running_;
  // The timer whose `endtrig` is running, and how late it is. Re-armed, it makes up for that.
  const Node* firing_ = nullptr;
  Duration overshoot_{};
};

}  // namespace qm::detail
