// The mini-games of chapter 3.
#pragma once

#include "game/levels/common/mini_game_scene.h"

namespace qm {

std::unique_ptr<Place> MakeOldClock(Level& level, Variant variant);
std::unique_ptr<Place> MakeSocketAndPlug(Level& level, Variant variant);
std::unique_ptr<Place> MakeFinale(Level& level, Variant variant);

// Sets only arrow_state and arrow_ang, the two fields the clock restores itself from; whatever
// else the record holds is left alone.
void WriteOldClockStart(Fields& saved);
void WriteSocketAndPlugStart(Fields& saved);
void WriteFinaleStart(Fields& saved);

}  // namespace qm
