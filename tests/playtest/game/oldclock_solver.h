// Wins the old clock by pointer, in the story or as a replay, from whatever it shows: it reads the lamps and
// the hand off the dial and presses the shortest way to all nine lit.
#pragma once

namespace qm {

class GamePlayer;

void SolveOldClock(GamePlayer& player);

}  // namespace qm
