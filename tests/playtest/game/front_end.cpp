/*
 * Drives the menus from the intro to a chapter's first room by pressing named controls in a fixed
 * order. Nearly every press goes through PressWhenReady, which waits for the control first and for
 * the window's flight afterwards. The presses that start a chapter go through EnterChapter
 * instead, which waits for the level and its room.
 */
#include "playtest/game/front_end.h"

#include "game/shared/room.h"

namespace qm {
namespace {

constexpr double kWindowFlightSeconds = 0.4;
// The main menu tells once of what a won story has opened.
constexpr Name kNoticeButton = "dialog_common_button_center";

void Reach(GamePlayer& player, Name control) {
  // Exists is asked first, as a window's controls may not be in the scene yet.
  player.WaitUntil([&] { return player.scene().Exists(control) && player.CanPress(control); }, control);
}

}  // namespace

void EnterChapter(GamePlayer& player, Name button) {
  Reach(player, button);
  player.Press(button);
  // Both halves are needed: the request must have left the menu, and the room switch must be over
  // before the chapter can be played.
  player.WaitUntil(
      [&] { return player.level().request().level != LevelId::menu && !player.level().room().IsSwitching(); },
      "the chapter");
}

void PressWhenReady(GamePlayer& player, Name control) {
  Reach(player, control);
  player.Press(control);
  player.Wait(kWindowFlightSeconds);
}

void PassIntro(GamePlayer& player) {
  // The logo stands here twice because it is pressed twice before the next window.
  for (const Name control :
       {"obj_intro_logo", "obj_intro_logo", "dialog_gdpr_button_accept", "obj_int_dialog_video_skip"})
    PressWhenReady(player, control);
  player.WaitUntil([&] { return player.CurrentRoom() == "rm_menu"; }, "the main menu");
  player.Settle();
}

namespace {

// Picks the mode in its window; the custom mode gets every switch off.
void ChooseMode(GamePlayer& player, GameMode mode) {
  PressWhenReady(player, Cat("dialog_gamemode_", ToString(mode), "_check"));
  if (mode == GameMode::custom) {
    for (const Name help :
         {"skip", "hint", "cursor", "plus_inv", "sparkle_area", "tutorial", "tasks", "text"})
      PressWhenReady(player, Cat("dialog_gamemode_custom_", help, "_check"));
    PressWhenReady(player, "dialog_gamemode_custom_button_center");
  }
  EnterChapter(player, "dialog_gamemode_button_center");
}

}  // namespace

void NewGame(GamePlayer& player, GameMode mode) {
  PassIntro(player);
  if (player.host().sound.AudioDeviceMissing()) PressWhenReady(player, "dialog_common_button_center");
  PressWhenReady(player, "dialog_addprofile_button_center");
  PressWhenReady(player, "menu_but_play");
  ChooseMode(player, mode);
}

void StartBonusChapter(GamePlayer& player, GameMode mode) {
  ReachMainMenu(player);
  player.Settle();
  // ReachMainMenu returns at once when the player is already past the intro, so the notice has to
  // be looked for here as well.
  PassNotice(player);
  for (const Name control : {"menu_but_extra", "btn_extra_bonus_chapter", "btn_extra_play"})
    PressWhenReady(player, control);
  ChooseMode(player, mode);
}

void ReachMainMenu(GamePlayer& player) {
  if (player.CurrentRoom() != "rm_intro") return;
  PassIntro(player);
  if (player.host().sound.AudioDeviceMissing()) PressWhenReady(player, "dialog_common_button_center");
  // A won story that has not told of what it opened tells of it now, over Play.
  PassNotice(player);
}

void PassNotice(GamePlayer& player) {
  // This looks once and does not wait, so the menu must have settled. The missing-audio window
  // uses the same button name, and ReachMainMenu closes that one first.
  if (player.CanPress(kNoticeButton)) PressWhenReady(player, kNoticeButton);
}

void ContinueGame(GamePlayer& player, SetId set) {
  ReachMainMenu(player);
  PressWhenReady(player, "menu_but_play");
  EnterChapter(player, Cat("dialog_playchoice_", ToString(set), "_button_play"));
}

}  // namespace qm
