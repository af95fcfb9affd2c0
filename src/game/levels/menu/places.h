// The rooms of the menu level.
#pragma once

#include <memory>

#include "game/shared/place.h"

namespace qm {

std::unique_ptr<Place> MakeIntroRoom(Level& level);
std::unique_ptr<Place> MakeMainMenu(Level& level);

}  // namespace qm
