// The hidden-object scenes of chapter 1.
#pragma once

#include "game/levels/common/hidden_object_scene.h"

namespace qm {

// The caller owns the place that a maker returns. AddLevel1Searches hands these four functions to
// the catalog beside their scene names.
std::unique_ptr<Place> MakeBotanicShop(Level& level, Variant variant);
std::unique_ptr<Place> MakeInKiosk(Level& level, Variant variant);
std::unique_ptr<Place> MakeInPlane(Level& level, Variant variant);
std::unique_ptr<Place> MakeStory(Level& level, Variant variant);

}  // namespace qm
