// Wins the finale by pointer, in the story or as a replay, from whatever state it is in: it keeps the amulet
// on the flying skull until the fight is won, then swaps the web's nodes into the untangled order that is
// fewest swaps away.
#pragma once

namespace qm {

class GamePlayer;

void SolveFinale(GamePlayer& player);
// While the fight is on, the skulls fly on by themselves until the amulet catches them: the screen never
// stands still, and yet it waits for a move.
bool IsFightOn(GamePlayer& player);

}  // namespace qm
