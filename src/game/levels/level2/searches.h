// The hidden-object scenes of chapter 2.
#pragma once

#include "game/levels/common/hidden_object_scene.h"

namespace qm {

std::unique_ptr<Place> MakeInSorting(Level& level, Variant variant);
std::unique_ptr<Place> MakeInTruck(Level& level, Variant variant);
std::unique_ptr<Place> MakeTruck(Level& level, Variant variant);

}  // namespace qm
