// "playtest script": the game, and the commands that know of its rooms, inventory and record.
#pragma once

#include <iosfwd>

#include "playtest/player.h"

namespace qm {

// Throws at the first command that fails.
void PlayGameScript(const PlayerOptions& options, std::istream& text, std::ostream& out);

}  // namespace qm
