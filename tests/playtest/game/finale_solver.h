// Wins the finale by pointer, in the story or as a replay, from whatever state it is in: it keeps the amulet
// on the flying skull until the fight is won, then swaps the web's nodes into the untangled order that is
// fewest swaps away.
#pragma once

namespace qm {

class GamePlayer;

void SolveFinale(GamePlayer& player);

}  // namespace qm
