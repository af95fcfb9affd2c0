// The hidden-object scenes of the bonus chapter.
#pragma once

#include "game/levels/common/hidden_object_scene.h"

namespace qm {

void AddLevelExtSearches(Catalog& catalog);

std::unique_ptr<Place> MakeSleepingBear(Level& level, Variant variant);

}  // namespace qm
