// The places of chapter 3. Each is made by the one function of its own source file.
#pragma once

#include <memory>

#include "game/shared/place.h"

namespace qm {

std::unique_ptr<Place> MakeLevel3Inv(Level& level);
std::unique_ptr<Place> MakePsychicsLair(Level& level);
std::unique_ptr<Place> MakeTreeHouse(Level& level);
std::unique_ptr<Place> MakeCemetery(Level& level);
std::unique_ptr<Place> MakeRiver(Level& level);
std::unique_ptr<Place> MakeIronZoo(Level& level);
std::unique_ptr<Place> MakeAbandonedHouse(Level& level);

}  // namespace qm
