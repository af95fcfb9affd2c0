/*
 * Times the skip's turns and the win after them, in seconds.
 */
#include "game/levels/common/quarter_turns.h"

#include <cmath>

namespace qm::quarter_skip {

double TurnSeconds(double radians) { return kSecondsPerRadian * std::abs(radians); }

// A longest turn of 0.1 gives 0.6, one of 0.5 gives 0.8.
double WinDelay(double longest_turn) { return std::max(longest_turn, kPause) + kPause; }

}  // namespace qm::quarter_skip
