// Wins the control panel by pointer, in the story or as a replay, from whatever state it is in: it sets the
// wheels to the code on the service note, works out the grid from the buttons it sees, finds the switches
// by trying them while watching the lamps, and turns the key.
#pragma once

namespace qm {

class GamePlayer;

void SolveControlPanel(GamePlayer& player);

}  // namespace qm
