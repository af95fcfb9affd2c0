// The places of chapter 2. Each is made by the one function of its own source file.
#pragma once

#include <memory>

#include "game/shared/place.h"

namespace qm {

std::unique_ptr<Place> MakeLevel2Inv(Level& level);
std::unique_ptr<Place> MakeNearMineEntrance(Level& level);
std::unique_ptr<Place> MakeMinerLane(Level& level);
std::unique_ptr<Place> MakeMail(Level& level);
std::unique_ptr<Place> MakeMineralFactory(Level& level);
std::unique_ptr<Place> MakeControlRoom(Level& level);
std::unique_ptr<Place> MakeBackyard(Level& level);

}  // namespace qm
