// The places of the bonus chapter. Each is made by the one function of its own source file.
#pragma once

#include <memory>

#include "game/shared/place.h"

namespace qm {

std::unique_ptr<Place> MakeLevelExtInv(Level& level);
std::unique_ptr<Place> MakeMainStreetExt(Level& level);
std::unique_ptr<Place> MakeStreetExt(Level& level);
std::unique_ptr<Place> MakeLillyHouseExt(Level& level);
std::unique_ptr<Place> MakeRuzazoHouse(Level& level);
std::unique_ptr<Place> MakeComaRoom(Level& level);
std::unique_ptr<Place> MakeByTheMineEntrance(Level& level);
std::unique_ptr<Place> MakeSurvivalsCamp(Level& level);
std::unique_ptr<Place> MakeTemporaryQuarters(Level& level);

}  // namespace qm
