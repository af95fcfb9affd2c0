// Slides the blocks of the kiosk's lock, along the shortest way from where they lie.
#pragma once

namespace qm {

class GamePlayer;

enum class Release { kAtRest, kWhileSliding };

void SolveKiosk(GamePlayer& player, Release release);

}  // namespace qm
