// Wins the safe by pointer, in the story once its dial and stethoscope are on, or as a replay: it reads the
// slider's point and direction and the open locks off the door, finds the shortest way through the three lock
// points and turns and pushes along it.
#pragma once

namespace qm {

class GamePlayer;

void SolveOpeningSafe(GamePlayer& player);

}  // namespace qm
