// The mini-games of the bonus chapter.
#pragma once

#include "game/levels/common/mini_game_scene.h"

namespace qm {

std::unique_ptr<Place> MakeAmongRocks(Level& level, Variant variant);
void WriteAmongRocksStart(Fields& saved);
std::unique_ptr<Place> MakeOpeningSafe(Level& level, Variant variant);
void WriteOpeningSafeStart(Fields& saved);
std::unique_ptr<Place> MakeStepsExt(Level& level, Variant variant);
std::unique_ptr<Place> MakeTracingExt(Level& level, Variant variant);

// Fills `saved` with the state that a new game opens on: stage 1 for the steps here, the untouched
// trail for the next.
void WriteStepsExtStart(Fields& saved);
void WriteTracingExtStart(Fields& saved);

}  // namespace qm
