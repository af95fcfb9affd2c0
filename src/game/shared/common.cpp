/*
 * Moves the player between levels and rooms, and hands the bus's messages to the rule modules that
 * answer them. Init subscribes the handlers. LevelLoad mounts the chapter's places, adopts the
 * saved record, queues the events already done and ends in GotoRoom, which comes back here as
 * EnterRoom. Changes of level go through Switch, which raises the loading screen and asks the
 * level for another scene. The record in profile_data is the shared state: EnterRoom keeps the
 * saved room there, and SaveInterfaceTimers the hint's charge.
 */
#include "game/shared/common.h"

#include <fmt/core.h>

#include <algorithm>

#include "game/rules/common_impl.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/event_queue.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/messages.h"
#include "game/shared/room.h"
#include "game/shared/saved_game.h"
#include "game/shared/start_up.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

// The developer's jumps, from F1 on. Each starts its chapter afresh.
struct KeyF {
  LevelId level;
  Name startroom;
};
// The position in this table is the number of the F key, so a new row goes at the end unless the
// keys are to shift.
constexpr KeyF kCheaterKeysF[] = {{LevelId::level1, "rm_crater"},
                                  {LevelId::level2, "rm_nearmineentrance"},
                                  {LevelId::level3, "rm_river"},
                                  {LevelId::levelext, "rm_mainstreetext"},
                                  {LevelId::levelscr, "ho_truck_scr"}};
// Subtracted from a key code to get the key's number: 112 gives 1, and 116 gives 5, the last row
// of the table.
constexpr int kKeyCodeBeforeF1 = 111;

// Null for a number outside the table, which is how OnDevKey passes over other keys: code 117
// gives 6, and there are five rows.
const KeyF* FindKeyF(int number) {
  return number >= 1 && number <= std::ssize(kCheaterKeysF) ? &kCheaterKeysF[number - 1] : nullptr;
}

void LoadStandardCursors(Display& display) {
  using enum SystemCursor;
  // The rows must keep the order of the Cursor enum, whose values count the registrations. The
  // empty picture registered before the loop takes 0, CURSOR_NULL, so "cursor" becomes 1,
  // CURSOR_DEFAULT, and "cursor_right" 9, CURSOR_RIGHT.
  static constexpr std::pair<Name, SystemCursor> kCursors[] = {
      {"cursor", kArrow},    {"cursor_loupe", kMove},
      {"cursor_get", kHand}, {"cursor_hand", kHand},
      {"cursor_use", kHand}, {"cursor_down", kUp},
      {"cursor_up", kUp},    {"cursor_left", kUp},
      {"cursor_right", kUp}, {"cursor_dialog_character", kMove}};
  // Clears the earlier pictures first, so that the numbering starts again from 0.
  display.ForgetPointerImages();
  display.RegisterPointerImage("", kNone);
  for (const auto& [picture, fallback] : kCursors)
    display.RegisterPointerImage(Cat("assets/cursors/", picture), fallback);
}

}  // namespace

void Common::Init() {
  LoadStandardCursors(host.display);
  SubscribeEvents();
}

void Common::SubscribeEvents() {
  Subscribe<Event_ButtonGuide_Click>([this] { hud_actions().ButtonGuide_Click(); });
  Subscribe<Event_ButtonHint_Click>(
      [this](const auto& event) { hints().ButtonHint_Click(event.hint_state); });
  Subscribe<Event_ButtonInfo_Click>([this] { hud_actions().ButtonInfo_Click(); });
  Subscribe<Event_ButtonReset_Click>([this] { hud_actions().ButtonReset_Click(); });
  Subscribe<Event_ButtonSkip_Click>(
      [this](const auto& event) { hud_actions().ButtonSkip_Click(event.skip_ready); });
  Subscribe<Event_ButtonLock_Click>([this] { hud_actions().ButtonLock_Click(); });
  Subscribe<Event_ButtonMap_Click>([this] { hud_actions().ButtonMap_Click(); });
  Subscribe<Event_ButtonMenu_Click>([this] { hud_actions().ButtonMenu_Click(); });
  Subscribe<Event_FrameSubroom_Click>([this] {
    subroom().CloseSubRoom();
    // The empty name tells the developer tools that no close-up is open any more.
    interface().CheaterUpdateSubroom("");
  });
  Subscribe<Event_Tutorial_Click>([this](const auto& event) { tutorial().Tutorial_Click(event.button_id); });
  Subscribe<Event_DialogHo_Show>(
      [this](const auto& event) { hidden_objects().DialogHo_Show(event.ho_name); });
  Subscribe<Event_DialogHo_Hide>(
      [this](const auto& event) { hidden_objects().DialogHo_Hide(event.ho_name); });
  Subscribe<Event_PanelNotification_Click>([this](const auto& event) {
    HostLog("Notification Panel Clicked. Notification type: " + event.notification_type);
  });

  Subscribe<DevKeyEvent>([this](const auto& event) { OnDevKey(event.key); });
  Subscribe<ScreenModeEvent>([this](const auto& event) { OnScreenMode(event); });
  Subscribe<AppClosingEvent>([this] { ApplicationClose(); });
  Subscribe<MenuRequestEvent>([this] { HostLog("Handle_GotoMainMenu"); });
  Subscribe<AppUnpausedEvent>([this] { HostLog("Handle_Application_Unpaused"); });
  Subscribe<ScriptFaultEvent>(
      [this](const auto& event) { HostLog("Handle_Script_Error sError = " + event.error); });
  if (host.config.PlatformName() == "android")
    Subscribe<BackKeyEvent>([this] { port().AndroidBackPressed(); });
}

void Common::OnDevKey(int key) {
  const int number = key - kKeyCodeBeforeF1;
  const KeyF* row = FindKeyF(number);
  if (row && host.dev.IsDevMode()) LevelSwitch(row->level, number);
}

void Common::OnScreenMode(const ScreenModeEvent& event) {
  LogTrace(fmt::format("Screen mode: layout width {}", host.display.LayoutWidth()));
  const bool may_show_window = start_up().is_enabled_show_window;
  // With neither toggle set, the event is answered as a refusal, but only once windows may be
  // shown. Before that it falls through and just refreshes the check marks.
  if (!event.togglefullscreen && !event.togglewidescreen && may_show_window) {
    LogTrace("The screen mode cannot be changed.", LogLevel::kWarning);
    dialog().ShowScreenModeRefused();
    return;
  }
  dialog().RefreshScreenModeChecks();
  if (may_show_window) start_up().Check();
}

// The order of the steps matters. Places are mounted before the record is read, the record is
// adopted before anything is taken from it, and the done events are queued before the places load
// and the first room is entered.
void Common::LevelLoad(Name start_room, const std::vector<std::string>& places,
                       const std::vector<std::string>& menu_moduls) {
  const LevelRequest& request = level.request();
  level.InitLevelModules(places);
  level.InitLevelModules(menu_moduls);

  // An unreadable file has been set aside by now, so play goes on with the record in memory.
  if (level.saved.ReadActiveProfile() == SavedGame::Read::kFailed)
    HostLog("FATAL ERROR!!! Save doesn't exist!");
  level.saved.Adopt();
  profile_data.currentprogress = SetOf(request.level);
  // Taken only after currentprogress has been set, since CurrentSet goes by it; earlier, this
  // could be the set of another chapter.
  ProgressSet& set = profile_data.CurrentSet();
  set.common.chapter = request.level;
  interface().InventoryAutoHideLoad();
  interface().ButtonHintReload(set.common.hinttimer);
  // Has to follow Adopt, which would otherwise bring the old progress back, and to precede the
  // queueing below, which then finds no event done.
  if (request.key_f_id) JumpToStart(*request.key_f_id);
  // Before the progress is replayed, so that its subscribers exist.
  if (std::ranges::count(level.game.room_names, set.common.currentroom) > 0 &&
      !level.FindPlace(set.common.currentroom))
    level.InitLevelModules({set.common.currentroom});
  // Events that were only started are queued as well as the finished ones, in the order of the
  // quest table.
  for (const QuestRow& row : level.game.progress_names_room) {
    const ProgressEntry& entry = set.entries[row.event];
    if (entry.done || entry.start) event_queue().AddSubscribersToQueue(row.event);
  }

  game_modes().UpdateGameMode();
  for (const std::string& name : level.game.room_names) {
    // Rooms that are not mounted are skipped here; the saved one was mounted above if it was
    // lacking.
    if (Place* place = level.FindPlace(name)) place->Load();
  }
  SelectPointerImage(CURSOR_DEFAULT);
  room().SetAutosave(true);
  // Any view may bring the interface's own pictures: the HUD and its inventory, the dialogs, the close-ups'
  // frame and close button, which grow with them, and the black screens. They get ready once, behind the
  // first room, which is hinted after them and so goes first.
  scene.PreparePictures(HudRoot, {}, /*grows=*/false, /*lasting=*/true);
  scene.PreparePictures("int_frame_subroom", {}, /*grows=*/true, /*lasting=*/true);
  scene.PreparePictures("subroom", {}, /*grows=*/false, /*lasting=*/true);
  // A copy, because EnterRoom writes the same field while the room is being entered.
  const std::string saved_room = set.common.currentroom;
  // The saved room has to belong to this chapter, be mounted and have a usable scene. If one of
  // these fails, as with an empty name in a new game, play begins in `start_room`.
  const bool can_resume = std::ranges::count(level.game.room_names, saved_room) > 0 &&
                          level.FindPlace(saved_room) && !level.IsRefused(saved_room);
  GotoRoom(can_resume ? saved_room : start_room);
  level.CheaterReset();
}

void Common::JumpToStart(int key_f_id) {
  const KeyF* row = FindKeyF(key_f_id);
  if (!row) return;
  ProgressSet& set = profile_data.CurrentSet();
  set.common.currentroom = row->startroom;
  // Every event of the chapter goes back to a blank entry, so nothing from an earlier playthrough
  // is queued by LevelLoad.
  for (const QuestRow& quest : level.game.progress_names_room) set.entries[quest.event] = {};
}

// The key number travels in the request to the new level's LevelLoad, which does the jump there.
// Without it the chapter goes on from its saved record.
void Common::LevelSwitch(LevelId chapter, std::optional<int> key_f_id) {
  if (level.catalog.levels.contains(chapter)) {
    Switch({.level = chapter, .from = MenuEntry::game, .key_f_id = key_f_id});
  } else {
    LevelSwitch(MenuEntry::game);
  }
}

void Common::LevelSwitch(MenuEntry from) { Switch({.level = LevelId::menu, .from = from}); }

void Common::LeaveForMenu() {
  // Runs while the chapter's HUD and puzzle are still there, as their charges are read from them.
  ApplicationClose();
  SelectPointerImage(CURSOR_DEFAULT);
  LevelSwitch(MenuEntry::game);
}

void Common::Switch(const LevelRequest& request) {
  // Sent ahead of the change, so that the loading screen is asked for before the old scene is
  // given up.
  bus.BusSend(LoadingScreenCommand{.visible = true});
  level.ChangeLevelScene(request);
}

// The steps run from checks to record to screen: a refused place returns before anything has
// changed, the record and the event handlers come next, and the view is switched at the end.
void Common::EnterRoom(Name name, bool dontsave) {
  const std::string target(name);
  if (level.IsRefused(target)) {
    // A black room would be all there is: the player is told, and stays where they are.
    HostLog(fmt::format("Place {} cannot be shown: its scene file was refused", target));
    dialog().ShowPlaceRefused(target);
    return;
  }
  if (!is_inmenunow && !dontsave) {
    // Takes the room on screen, which may differ from currentroom_: after a visit from A to B with
    // `dontsave`, currentroom_ is still A, but going on to C makes B the previous room.
    previousroom_ = room().GetCurrent();
    currentroom_ = target;
    profile_data.CurrentSet().common.currentroom = target;
    event_queue().CallRoomEventHandlers(target);
  }
  interface().CheaterUpdateRoom(target);
  // An open close-up belongs to the room being left, so it is closed before the switch.
  if (subroom().IsInSubRoom()) subroom().CloseSubRoom();
  gate_glow().GrmLightOn(target);
  port().VideoResizeInRoom(target);
  bus.BusSend(ResetZoomCommand{});
  port().Scale(true, target);
  port().fixGrmInput(target);
  port().HideTapPopup();
  hint_effects().DeleteHintFx();
  room().Switch(target);
}

void Common::ApplicationClose() {
  // The menu has no chapter charges to write, but a dialogue's ducking is ended there too.
  if (!is_inmenunow) SaveInterfaceTimers();
  audio().VolumeFadingOff();
}

void Common::SaveInterfaceTimers() {
  // The puzzle on screen may be a place of its own, or lie in a close-up.
  if (const auto& puzzle = mini_games().current_mg()) mini_games().SaveCharges(*puzzle);
  const double hint = interface().ButtonHintGetTime();
  profile_data.CurrentSet().common.hinttimer = hint;
  LogTrace(fmt::format("Save HINT = {}", hint));
}

void Common::LogTrace(std::string_view text, LogLevel log_level) const {
  // Indexed by the value of LogLevel, so both lists must keep the same order: kWarning is 3 and
  // picks the fourth prefix.
  static constexpr Name kPrefixes[] = {"[ cmn.UNKNOWN ]", "[ cmn.INFO ]   ", "[ cmn.MESSAGE ]",
                                       "[ cmn.WARNING ]", "[ cmn.ERROR ]  "};
  // Messages of level kInfo are dropped even in developer mode, while the default kUnknown gets
  // through.
  if (!host.dev.IsDevMode() || !host.dev.IsDevHost() || log_level == LogLevel::kInfo) return;
  HostLog(Cat(kPrefixes[static_cast<int>(log_level)], " || ", text));
}

}  // namespace qm
