#include "playtest/game/front_end.h"

#include "game/shared/room.h"

namespace qm {
namespace {

constexpr double kWindowFlightSeconds = 0.4;

void Reach(GamePlayer& player, Name control) {
  player.WaitUntil([&] { return player.scene().Exists(control) && player.CanPress(control); }, control);
}

}  // namespace

void EnterChapter(GamePlayer& player, Name button) {
  Reach(player, button);
  player.Press(button);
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
  for (const Name control :
       {"obj_intro_logo", "obj_intro_logo", "dialog_gdpr_button_accept", "obj_int_dialog_video_skip"})
    PressWhenReady(player, control);
  player.WaitUntil([&] { return player.CurrentRoom() == "rm_menu"; }, "the main menu");
  player.Settle();
}

void NewGame(GamePlayer& player, GameMode mode) {
  PassIntro(player);
  if (player.host().sound.AudioDeviceMissing()) PressWhenReady(player, "dialog_common_button_center");
  PressWhenReady(player, "dialog_addprofile_button_center");
  PressWhenReady(player, "menu_but_play");
  PressWhenReady(player, Cat("dialog_gamemode_", ToString(mode), "_check"));
  if (mode == GameMode::custom) {
    for (const Name help :
         {"skip", "hint", "cursor", "plus_inv", "sparkle_area", "tutorial", "tasks", "text"})
      PressWhenReady(player, Cat("dialog_gamemode_custom_", help, "_check"));
    PressWhenReady(player, "dialog_gamemode_custom_button_center");
  }
  EnterChapter(player, "dialog_gamemode_button_center");
}

void ReachMainMenu(GamePlayer& player) {
  if (player.CurrentRoom() != "rm_intro") return;
  PassIntro(player);
  if (player.host().sound.AudioDeviceMissing()) PressWhenReady(player, "dialog_common_button_center");
}

void ContinueGame(GamePlayer& player) {
  ReachMainMenu(player);
  PressWhenReady(player, "menu_but_play");
  EnterChapter(player, "dialog_playchoice_std_button_play");
}

}  // namespace qm
