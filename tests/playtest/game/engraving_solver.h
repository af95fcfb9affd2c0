// Wins the engraving by pointer, in the story or as a replay, from whatever state it is in: it finds the
// runner on the plate and follows the template's line from there, one point at a time.
#pragma once

namespace qm {

class GamePlayer;

void SolveEngraving(GamePlayer& player);

}  // namespace qm
