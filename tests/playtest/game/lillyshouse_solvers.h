// Plays the two puzzles of Vuviv's garden by pointer, going by what is on screen.
#pragma once

namespace qm {

class GamePlayer;

// From any state to the win. The greenhouse's close-up must be open and the crates set up.
void SolveGreenhouse(GamePlayer& player);
// The same for the chest, once the grass is cut.
void SolveChest(GamePlayer& player);

}  // namespace qm
