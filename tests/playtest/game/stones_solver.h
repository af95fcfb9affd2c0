// Plays the runes of the stones in the river's archway by pointer: the two tiles of a pair that is in view.
#pragma once

namespace qm {

class GamePlayer;

// One pair matched, and the wait for the strip to close up. False when no pair is in view.
bool PlayStonesStep(GamePlayer& player);
// From any state to the crash of the stones, or to the end of the replay.
void SolveStones(GamePlayer& player);

}  // namespace qm
