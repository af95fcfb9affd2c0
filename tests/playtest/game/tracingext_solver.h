// Wins the crystal's trail by pointer, in the story or as a replay: it reads the crystal's node and the
// closed studs off the board, finds a way along the drawn links to the top left, and presses its arrows; from
// a board with no way left it presses the reset button first.
#pragma once

namespace qm {

class GamePlayer;

void SolveTracingExt(GamePlayer& player);

}  // namespace qm
