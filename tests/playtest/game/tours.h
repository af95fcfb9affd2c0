// Whole tours of the game besides the story's walk.
#pragma once

#include "playtest/player.h"

namespace qm {

// Wins every replay that the game has, starting each from the mystery room. Gives the summary.
std::string WalkReplays(const PlayerOptions& options);
// Writes a picture of each window and room of the front end, and of each view met on the way through the
// story.
void WriteGallery(const PlayerOptions& options, const std::string& dir);

}  // namespace qm
