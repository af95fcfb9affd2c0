// Wins the steps below Vuviv's attic by pointer, in the story once its saw is in, or as a replay: it starts a
// show, notes the arrow lamps in the order in which they light, and presses the arrows in that order.
#pragma once

#include <vector>

namespace qm {

class GamePlayer;

// Runs the game until the input is free again, and gives the arrows whose lamps lit meanwhile, by their place
// in the game's list. After an arrow press only a show that follows a wrong press counts, since the press's
// own hover glow comes and goes around it.
std::vector<int> WatchStepsShow(GamePlayer& player, bool after_arrow);

void SolveStepsExt(GamePlayer& player);

}  // namespace qm
