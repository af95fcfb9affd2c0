// Plays the mill's search, in the story or its replay.
#pragma once

namespace qm {

class GamePlayer;

// One find, waiting for the feather or the boat to show if nothing else is left. False when the list is done.
bool PlayMillStep(GamePlayer& player);
// From any state to the win, and through the completion dialog.
void SolveMill(GamePlayer& player);

}  // namespace qm
