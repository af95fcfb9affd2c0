// Plays the puzzle of the turtle's house by pointer, going by what is on screen.
#pragma once

namespace qm {

class GamePlayer;

// From any state to the win. The tank's close-up must be open and the starstones used.
void SolveAquarium(GamePlayer& player);

}  // namespace qm
