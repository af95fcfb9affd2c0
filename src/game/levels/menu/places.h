// The rooms of the menu level.
#pragma once

#include <memory>
#include <string>

#include "game/shared/place.h"

namespace qm {

// Gets a chapter ready while a room of the menu is looked at: the place that the chapter opens, at once; the
// chapter's scene files, in the background; and after a moment, once they have been read, the HUD that the
// chapter shows over the place, which the place then follows again, as the more urgent. `first` readies
// something else before them, as the least urgent. The timer goes with the room.
void ReadyChapterAhead(const Place& room, LevelId chapter, const std::string& place, Name timer,
                       const Callback& first = {});

std::unique_ptr<Place> MakeIntroRoom(Level& level);
std::unique_ptr<Place> MakeMainMenu(Level& level);
std::unique_ptr<Place> MakeCredits(Level& level);
std::unique_ptr<Place> MakeExtras(Level& level);
std::unique_ptr<Place> MakeMysteryRoom(Level& level);
std::unique_ptr<Place> MakeExpansionRoom(Level& level);
std::unique_ptr<Place> MakeSneakPeek(Level& level);
std::unique_ptr<Place> MakeMoreGames(Level& level);

}  // namespace qm
