// Whole tours of the game besides the story's walk.
#pragma once

#include "playtest/game/walker.h"
#include "playtest/player.h"

namespace qm {

// Wins every replay that the game has, starting each from the mystery room. Gives the summary.
std::string WalkReplays(const PlayerOptions& options);
// From a first boot: the story and its credits, the bonus chapter from the extras to its credits, and every
// replay twice from the mystery room that its win opens. Gives a line for each part, and last the events
// done, the game seconds and the wall seconds.
std::string WalkWholeGame(const PlayerOptions& options, const WalkOptions& walk);
// Writes a picture of each window and room of the front end, and of each place, close-up, item view and
// puzzle of every chapter of the story: as it first stands still, and as the last step in it leaves it
// ("_after"). In the wide layout, or else the 4:3 one.
void WriteGallery(const PlayerOptions& options, const std::string& dir, bool wide);
// Walks the story, the bonus chapter and every replay of the mystery room in one layout, and looks for faults
// of the kinds that a player meets by eye and hand at each view as it first stands still and after each step
// in it. Gives a report; fails on a fault that is not on the list of those still to be mended.
std::string WalkForKinds(const PlayerOptions& options, bool wide);

}  // namespace qm
