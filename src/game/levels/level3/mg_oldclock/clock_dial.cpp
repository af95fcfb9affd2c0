/*
 * Plans the hand's travel lamp by lamp and keeps the lamps' state. Swing only calculates and
 * leaves the dial alone; the last position of its path is the one to pass to Stop.
 */
#include "game/levels/level3/mg_oldclock/clock_dial.h"

#include <algorithm>

namespace qm::oldclock {

double AngleOf(int position) { return kAngles.at(position - 1); }

// The path includes the starting lamp, so it holds one more entry than the steps. Three steps
// toward 9 from lamp 8 give 8, 9, 8, 7.
std::vector<int> Swing(int from, Button button) {
  std::vector<int> path{from};
  int direction = button.toward == kLamps ? 1 : -1;
  int at = from;
  for (int step = 0; step < button.steps; ++step) {
    // A hand on the end it travels to takes its remaining steps back.
    if (at == button.toward) direction = -direction;
    at += direction;
    path.push_back(at);
  }
  return path;
}

std::optional<Dial> Dial::From(const std::vector<int>& lamps, int hand) {
  if (lamps.size() != kLamps || hand < 1 || hand > kLamps) return std::nullopt;
  if (!std::ranges::all_of(lamps, [](int lamp) { return lamp == 0 || lamp == 1; })) return std::nullopt;
  Dial dial;
  std::ranges::copy(lamps, dial.lamps_.begin());
  dial.hand_ = hand;
  return dial;
}

bool Dial::IsSolved() const {
  return std::ranges::all_of(lamps_, [](int lamp) { return lamp == 1; });
}

void Dial::Stop(int position) {
  hand_ = position;
  int& lamp = lamps_.at(position - 1);
  lamp = 1 - lamp;
}

}  // namespace qm::oldclock
