/*
 * Answers presses of the HUD's buttons, mostly by handing them on to the interface and other rule
 * modules. The puzzle buttons rest on two names built here: RulesTextId picks the rules text,
 * PuzzleEvent the "win_" event that progress is kept under. Both prefer the puzzle that
 * mini_games() holds as current and fall back on what is on screen.
 */
#include "game/rules/hud_actions.h"

#include "game/rules/item_views.h"
#include "game/rules/map_state.h"
#include "game/rules/mini_games.h"
#include "game/rules/timers.h"
#include "game/rules/tutorial.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"

namespace qm {
namespace {

constexpr int kMapTutorialPage = 14;

}  // namespace

void HudActions::ButtonGuide_Click() {
  interface().DialogHintHide();
  PlaySfx("common/audio/aud_click_menu");
  timers().HoldTimer(true);
  interface().StrategyGuideShow();
}

std::string HudActions::RulesTextId() const {
  // A close-up gives the name unless the room on screen is itself a puzzle: in an "mg_" room the
  // room's own name counts.
  const bool in_close_up = subroom().IsInSubRoom() && !room().GetCurrent().starts_with("mg_");
  const std::string name = mini_games().current_mg().value_or(
      GetObjectName(in_close_up ? subroom().GetCurrentSubRoom() : room().GetCurrent()));
  const Place* place = level.FindPlace("mg_" + name);
  // The place is looked up with any replay suffix still on. A puzzle "clock" at stage "2" gives
  // "ifo_clock_2", without a stage "ifo_clock".
  const auto stage = place ? place->GetInfo() : std::nullopt;
  // A replay has the rules of the puzzle that it replays.
  return Cat("ifo_", WithoutReplaySuffix(name), stage ? "_" + *stage : "");
}

void HudActions::ButtonInfo_Click() {
  interface().DialogShow(RulesTextId());
  PlaySfx("common/audio/aud_info_mg");
}

void HudActions::ButtonInfo_Show() {
  interface().ButtonInfoSetText(RulesTextId());
  PlaySfx("common/audio/aud_info_mg");
}

void HudActions::ButtonLock_Click() {
  interface().InventoryAutoHideSet(!interface().InventoryAutoHideGet());
  profile_data.inventory_autohide = interface().InventoryAutoHideGet();
  PlaySfx(profile_data.inventory_autohide ? "common/audio/aud_inv_unlock" : "common/audio/aud_inv_lock");
}

void HudActions::ButtonMap_Click() {
  PlaySfx("common/audio/aud_map_open");
  subroom().CloseSubRoomAll();
  interface().DialogHintHide();
  item_views().HideDeployInv();
  map_state().MapSetTask();
  interface().MapShow();
  tutorial().TutorialShow(kMapTutorialPage);
  timers().HoldTimer(true);
}

void HudActions::ButtonMenu_Click() {
  interface().DialogHintHide();
  dialog().ShowGameOptions();
}

void HudActions::ButtonReset_Click() {
  PlaySfx("common/audio/aud_reset_mg");
  TellPuzzle(&Place::Reset, item_views().Reset);
}

void HudActions::ButtonSkip_Click(bool skip_ready) {
  const bool allowed = profile_data.Allows(&CustomMode::skip);
  if (!allowed || !skip_ready) {
    interface().DialogShow(allowed ? "hnt_not_ready" : "str_skip_hardcore");
    return;
  }
  PlaySfx("common/audio/aud_skip");
  // Without a progress entry the skip still goes ahead, unrecorded. The mark is set first, so it
  // is already there if the puzzle finishes at once.
  if (ProgressEntry* entry = profile_data.CurrentSet().Find(PuzzleEvent())) entry->skip_clk = true;
  TellPuzzle(&Place::Skip, item_views().Skip);
  interface().ButtonSkipDischarge();
}

std::string HudActions::PuzzleEvent() const {
  return "win_" + mini_games().current_mg().value_or(room().CurrentShortName());
}

void HudActions::TellPuzzle(void (Place::*of_place)(Name), const std::function<void(Name)>& of_item) {
  // While an item is open the place gets nothing: with no handler in item_views the press has no
  // effect.
  if (!interface().GetCurrentInv().empty()) {
    if (of_item) of_item(PuzzleEvent());
  } else if (Place* place = room().CurrentPlace()) {
    (place->*of_place)(PuzzleEvent());
  }
}

}  // namespace qm
