// Wins the glass case by pointer, in the story or as a replay, from whatever state it is in: it reads the
// card, takes up the hook, lowers it onto the thing named and carries that to the tray, nine times.
#pragma once

namespace qm {

class GamePlayer;

void SolveBehindGlass(GamePlayer& player);

}  // namespace qm
