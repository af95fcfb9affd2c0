// The hidden-object scenes of the bonus chapter.
#pragma once

#include "game/levels/common/hidden_object_scene.h"

namespace qm {

std::unique_ptr<Place> MakeInTheTownHall(Level& level, Variant variant);
std::unique_ptr<Place> MakeInTent(Level& level, Variant variant);
std::unique_ptr<Place> MakeSleepingBear(Level& level, Variant variant);
std::unique_ptr<Place> MakeHairdryerAdjustment(Level& level, Variant variant);

// Shows the room that the hairdryer's scene is opened from behind it: called with the room's full name just
// before going into the scene.
void SetBackHo(const Module& caller, Name room);

}  // namespace qm
