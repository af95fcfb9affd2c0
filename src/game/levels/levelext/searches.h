// The hidden-object scenes of the bonus chapter.
#pragma once

#include "game/levels/common/hidden_object_scene.h"

namespace qm {

std::unique_ptr<Place> MakeInTheTownHall(Level& level, Variant variant);
std::unique_ptr<Place> MakeInTent(Level& level, Variant variant);

}  // namespace qm
