// The places of chapter 1. Each is made by the one function of its own source file.
#pragma once

#include <memory>

namespace qm {

class Level;
class Place;

std::unique_ptr<Place> MakeCrater(Level& level);
std::unique_ptr<Place> MakeMainStreet(Level& level);
std::unique_ptr<Place> MakeCellar(Level& level);
std::unique_ptr<Place> MakeYard(Level& level);
std::unique_ptr<Place> MakeMastersHouse(Level& level);

}  // namespace qm
