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
// From a boot to the main menu, with the start-up windows of a known profile and the notice of what a win
// has opened closed; in the menu, nothing.
void ReachMainMenu(GamePlayer& player);
// Closes the menu's notice of what a win has opened, if one is up.
void PassNotice(GamePlayer& player);
// Presses a button that starts a chapter, and waits for its first room to open.
void EnterChapter(GamePlayer& player, Name button);
// From a boot or the main menu to the opening of the saved room of the story or the bonus chapter.
void ContinueGame(GamePlayer& player, SetId set = SetId::std);
// From the main menu of a won story, by the extras, to the opening of the bonus chapter's first room.
void StartBonusChapter(GamePlayer& player, GameMode mode);

}  // namespace qm
