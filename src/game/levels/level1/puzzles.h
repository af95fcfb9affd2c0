// The mini-games of chapter 1.
#pragma once

#include "game/levels/common/mini_game_scene.h"

namespace qm {

// Takes the level by reference, and a variant that the two calls below need as well.
std::unique_ptr<Place> MakeClimbDown(Level& level, Variant variant);
std::unique_ptr<Place> MakeEscape(Level& level, Variant variant);
std::unique_ptr<Place> MakeLampBase(Level& level, Variant variant);

void WriteClimbDownStart(Fields& saved);
void WriteEscapeStart(Fields& saved);
void WriteLampBaseStart(Fields& saved);

}  // namespace qm
