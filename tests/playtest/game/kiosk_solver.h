// Slides the blocks of the kiosk's lock, along the shortest way from where they lie.
#pragma once

namespace qm {

class GamePlayer;

void SolveKiosk(GamePlayer& player);

}  // namespace qm
