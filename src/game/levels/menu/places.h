// The rooms of the menu level.
#pragma once

#include <memory>

#include "game/shared/place.h"

namespace qm {

std::unique_ptr<Place> MakeIntroRoom(Level& level);
std::unique_ptr<Place> MakeMainMenu(Level& level);
std::unique_ptr<Place> MakeCredits(Level& level);
std::unique_ptr<Place> MakeExtras(Level& level);
std::unique_ptr<Place> MakeMysteryRoom(Level& level);
std::unique_ptr<Place> MakeExpansionRoom(Level& level);
std::unique_ptr<Place> MakeSneakPeek(Level& level);
std::unique_ptr<Place> MakeMoreGames(Level& level);

}  // namespace qm
