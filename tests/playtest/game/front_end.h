// The way through the front end, by pointer.
#pragma once

#include "playtest/game/game_player.h"

namespace qm {

// Waits for the control to come within reach, presses it, and lets any window finish its flight.
void PressWhenReady(GamePlayer& player, Name control);
// From a boot to the main menu, with any start-up window still open.
void PassIntro(GamePlayer& player);
// From a first boot to the opening of chapter 1's first room. The custom mode gets every switch off.
void NewGame(GamePlayer& player, GameMode mode = GameMode::casual);
// From a boot or the main menu to the opening of the story's saved room.
void ContinueGame(GamePlayer& player);

}  // namespace qm
