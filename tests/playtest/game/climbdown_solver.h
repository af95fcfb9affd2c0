// Wins the climb down by pointer, in the story or as a replay, from whatever state it is in.
#pragma once

namespace qm {

class GamePlayer;

void SolveClimbDown(GamePlayer& player);

}  // namespace qm
