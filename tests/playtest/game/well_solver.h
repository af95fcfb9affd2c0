// Turns the winch over Ruzazo's well in the order that her note by the well gives.
#pragma once

namespace qm {

class GamePlayer;

void SolveWell(GamePlayer& player);

}  // namespace qm
