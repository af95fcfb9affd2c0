// Opens the lock on the motorbike's bag by pointer, from any attempt.
#pragma once

namespace qm {

class GamePlayer;

// The close-up must be open and the case lock fitted.
void SolveMotorbike(GamePlayer& player);

}  // namespace qm
