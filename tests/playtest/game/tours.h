// Whole tours of the game besides the story's walk.
#pragma once

#include "playtest/player.h"

namespace qm {

// Wins every replay that the game has, starting each from the mystery room. Gives the summary.
std::string WalkReplays(const PlayerOptions& options);
// Writes a picture of each window and room of the front end, and of each place, close-up, item view and
// puzzle of every chapter of the story: as it first stands still, and as the last step in it leaves it
// ("_after"). In the wide layout, or else the 4:3 one.
void WriteGallery(const PlayerOptions& options, const std::string& dir, bool wide);

}  // namespace qm
