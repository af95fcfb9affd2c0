// The places of chapter 1. Each is made by the one function of its own source file.
#pragma once

#include <memory>

#include "game/shared/place.h"

namespace qm {

std::unique_ptr<Place> MakeLevel1Inv(Level& level);
std::unique_ptr<Place> MakeCrater(Level& level);
std::unique_ptr<Place> MakeMainStreet(Level& level);
std::unique_ptr<Place> MakeCellar(Level& level);
std::unique_ptr<Place> MakeYard(Level& level);
std::unique_ptr<Place> MakeMastersHouse(Level& level);
std::unique_ptr<Place> MakeStreet(Level& level);
std::unique_ptr<Place> MakeLillysHouse(Level& level);

}  // namespace qm
