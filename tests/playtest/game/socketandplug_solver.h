// Wins the socket by pointer, in the story once its dial is in, or as a replay: it reads each disk's turn off
// the screen and presses its button until the disk stands upright.
#pragma once

namespace qm {

class GamePlayer;

void SolveSocketAndPlug(GamePlayer& player);

}  // namespace qm
