// Presses the springs of the control room's cabinet in the order that the card by the fuse box gives.
#pragma once

namespace qm {

class GamePlayer;

void SolveSprings(GamePlayer& player);

}  // namespace qm
