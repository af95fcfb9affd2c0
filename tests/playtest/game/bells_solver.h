// Rings the brothers' crypt's bells by pointer in the order carved over its door.
#pragma once

namespace qm {

class GamePlayer;

// The crypt must be open and its bell hung.
void SolveBells(GamePlayer& player);

}  // namespace qm
