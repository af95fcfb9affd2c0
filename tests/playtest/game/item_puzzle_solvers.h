// Chapter 3's two puzzles inside complex items, played in their views as a person would.
#pragma once

namespace qm {

class GamePlayer;

// Works the detector's figure out from the runs written beside its rows and columns and the riveted cells,
// line by line, and presses each cell that is not yet as it should be.
void SolveMetalDetector(GamePlayer& player);
// Starts the basket's box afresh and turns it along the shortest way that brings ball 4 out.
void SolveFishermanBasket(GamePlayer& player);

}  // namespace qm
