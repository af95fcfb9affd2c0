// Wins the iced rocks by pointer, in the story or as a replay: stage by stage it reads the rocks, the chip
// and the flag off the board, works out a route of six arrows and presses it in, clearing any route already
// set.
#pragma once

namespace qm {

class GamePlayer;

void SolveAmongRocks(GamePlayer& player);

}  // namespace qm
