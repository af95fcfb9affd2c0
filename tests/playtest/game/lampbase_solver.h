// Brews the lamp base by pointer, in the story or as a replay, from whatever state it is in.
#pragma once

namespace qm {

class GamePlayer;

void SolveLampBase(GamePlayer& player);

}  // namespace qm
