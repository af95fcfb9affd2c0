// The hidden-object scenes of chapter 3.
#pragma once

#include "game/levels/common/hidden_object_scene.h"

namespace qm {

std::unique_ptr<Place> MakeMill(Level& level, Variant variant);

}  // namespace qm
