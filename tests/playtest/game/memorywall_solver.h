// Turns the memory wall's tiles until each stands as the carved key shows it, judging each by its look.
#pragma once

namespace qm {

class GamePlayer;

void SolveMemoryWall(GamePlayer& player);

}  // namespace qm
