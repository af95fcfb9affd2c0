/*
 * Drives the cheat overlay, whose nodes come from a scene module mounted in Init; the button
 * bindings follow once those nodes exist. Opening a list rebuilds its records from current game
 * state, and each record carries its own press and hover callbacks. Quest steps and the remembered
 * room live in the stepper, which the panel shares by reference, so a room reported here also
 * decides whose handlers run after a step. Status text refreshes through timers. At most one of
 * the three lists is shown by a button press, because opening one hides the others.
 */
#include "game/cheater/debug_panel.h"

#include <fmt/format.h>

#include "game/interface/int_dialog_video.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

using Colour = RecordList::Colour;

// These keys are parts of node names: "room" leads to "cheater_room_list" and
// "spr_cheater_room_back". A new key needs matching nodes in the scene data.
constexpr Name kListKeys[] = {"room", "progress", "execute"};
constexpr double kFpsSeconds = 0.2;
constexpr double kSubroomSeconds = 0.625;
constexpr double kSoundOnGain = 0.7;
constexpr double kDoneShade = 0.4;

std::string ListOf(Name key) { return Cat("cheater_", key, "_list"); }
std::string BackOf(Name key) { return Cat("spr_cheater_", key, "_back"); }

// Red is 1 in each result, and the hover callbacks of ShowRooms count on that when they restore a
// row.
Colour RoomColour(Name place) {
  if (place.starts_with("ho_")) return {1, 1, 0.85};
  if (place.starts_with("mg_")) return {1, 0.85, 1};
  return {1, 0.85, 0.85};
}

Colour EventColour(Name event) {
  static constexpr std::pair<Name, Colour> kColours[] = {{"use_", {1, 0.8, 0.8}},   {"get_", {0.8, 1, 0.8}},
                                                         {"opn_", {0, 0, 0}},       {"win_", {0.9, 0.3, 0.9}},
                                                         {"mmg_", {1, 0.65, 0.65}}, {"dlg_", {0, 0.8, 0.8}}};
  // The first matching prefix wins; an event that matches none gets a default Colour.
  for (const auto& [prefix, colour] : kColours) {
    if (event.starts_with(prefix)) return colour;
  }
  return {};
}

}  // namespace

DebugPanel::~DebugPanel() {
  for (const Name node : {kCheaterDefaultHub, kCheaterHub}) scene.DestroySceneNode(node);
}

void DebugPanel::Init() {
  level.MountModule("assets/shared/cheater");
  scene.SetSceneProps(kCheaterHub, {prop::pos_z = 13});
  // Hidden at the start; the subscription at the end of Init flips it from whatever its visibility
  // is then.
  SetLive(kCheaterHub, false);
  scene.SetNodeParent(kCheaterHub, SceneOrigin);
  scene.SetNodeParent(kCheaterDefaultHub, SceneOrigin);
  BindButtons();
  rooms_.Init();
  steps_.Init();
  ApplyButtonHeight();
  ShowStatus();
  UpdateRoom(room().GetCurrent());
  Subscribe<DevAltF1Event>([this] { SetLive(kCheaterHub, !scene.Props(kCheaterHub).visible); });
}

void DebugPanel::BindButtons() {
  OnPress("cheater_close", [this] { Close(); });
  // The key is captured by value, since the callback outlives this loop.
  for (const Name key : kListKeys) BindButton(BackOf(key), [this, key] { ButtonDown(key); });
  BindButton(BackOf("sound"), [this] { SoundOnOff(); });
  BindButton(BackOf("skip"), [this] { SkipVideo(); });
  BindButton(BackOf("mode"), [this] {
    tall_buttons_ = !tall_buttons_;
    ApplyButtonHeight();
  });
  for (const Name control : {"mode", "skip", "sound"})
    scene.SetSceneProps(BackOf(control), {prop::color_r = 1});
  BindButton(
      "spr_cheater_progress_step", [this] { stepper_.ProgressStep(); }, 1);
  BindButton(BackOf("progress_check"), [this] { ProgressCheckDown(); });
}

void DebugPanel::ApplyButtonHeight() {
  // With 10, a list's back sits at 10 and its records start at 20; with 30, they are at 30 and 40.
  // Position and scale change together, so the list keeps a gap of 10 below its button.
  const double half = tall_buttons_ ? 30 : 10;
  for (const Name key : kListKeys) {
    scene.SetScenePropsBatch({{BackOf(key), {prop::scale_y = half}},
                              {Cat("cheater_", key, "_back"), {prop::pos_y = half}},
                              {ListOf(key), {prop::pos_y = half + 10}}});
  }
  for (const Name control : {"progress_check", "console_clear", "console_keyboard"}) {
    scene.SetScenePropsBatch({{Cat("spr_cheater_", control), {prop::scale_y = half}},
                              {Cat("cheater_", control), {prop::pos_y = -half - 10}}});
  }
  scene.SetScenePropsBatch({{BackOf("progress_check"), {prop::scale_y = half}},
                            {"spr_cheater_but", {prop::scale_y = half, prop::pos_y = half}},
                            {"cheater_buttons", {prop::pos_y = half - 10}}});
}

void DebugPanel::ShowStatus() {
  const std::string version = host.config.ReadGameVersion();
  scene.SetSceneProps(
      "txt_cheater_current_version",
      {prop::text = Cat("ver: ", host.config.HostVersion(), " / ", version.empty() ? "unknown" : version)});
  ShowFps();
  // This is decided once, when Init runs, and is not followed afterwards.
  for (const Name button : {"cheater_progress", "cheater_room"}) SetShown(button, !common().is_inmenunow);
}

// Each call starts the timer for the next, so one call from Init keeps the text fresh about five
// times a second.
void DebugPanel::ShowFps() {
  scene.SetSceneProps(
      "txt_cheater_current_fps",
      {prop::text = fmt::format("fps: {:.1f}; draws: {};", host.dev.FrameRate(), host.dev.DrawCallCount())});
  StartTimer("tmr_cheater_fps", kFpsSeconds, [this] { ShowFps(); });
}

void DebugPanel::UpdateRoom(Name room) {
  // QuestStepper::Drain runs the handlers of the room stored here, so this is more than text for
  // the status line.
  if (!room.empty()) stepper_.currentroom = room;
  scene.SetScenePropsBatch({{"txt_cheater_current_room", {prop::text = stepper_.currentroom}},
                            {"txt_cheater_current_subroom", {prop::text = ""}}});
}

void DebugPanel::StartUpdateSubroom(Name close_up) {
  // The name is copied into a string because the callback runs 0.625 seconds later, when the
  // caller's characters may be gone.
  StartTimer("tmr_cheater_subroom", kSubroomSeconds, [this, name = std::string(close_up)] {
    scene.SetSceneProps("txt_cheater_current_subroom", {prop::text = name});
  });
}

void DebugPanel::SetLock(bool locked) {
  scene.SetSceneProps("spr_cheater_current_lock",
                      {prop::color_r = locked ? 1 : 0, prop::color_g = locked ? 0 : 1});
}

void DebugPanel::SkipVideo() {
  IntDialogVideo* view = interface().Find(InterfaceWidget_DialogVideo);
  // Both tests matter: the widget may be absent, or present while its node takes no input. In
  // either case the press does nothing.
  if (view && scene.Props("int_dialog_video").input) view->SkipClick();
}

void DebugPanel::SoundOnOff() {
  sound_on_ = !sound_on_;
  using enum SoundCategory;
  for (const SoundCategory category : {sfx, env, soundtrack, voice}) {
    host.sound.SetChannelGain(category, sound_on_ ? kSoundOnGain : 0);
  }
}

void DebugPanel::ButtonDown(Name key) {
  // Read before anything changes, as this makes the method a toggle: pressing "room" while
  // "progress" is open gives true, fills the rooms and hides the progress list, while a second
  // press gives false and hides all three.
  const bool open = !scene.Props(ListOf(key)).visible;
  // The close button takes input only while a list is open.
  scene.SetSceneProps("cheater_close", {prop::input = open});
  // Records are rebuilt before the list is shown, so it reflects progress made since it was last
  // open.
  if (open && key == "room") ShowRooms();
  if (open && key == "progress") ShowProgress();
  if (open && key == "execute") LogTrace("ShowConsole");
  for (const Name list : kListKeys) {
    const bool shown = open && list == key;
    SetShown(ListOf(list), shown);
    scene.SetSceneProps(BackOf(list), {prop::color_b = shown ? 0 : 1});
  }
}

void DebugPanel::Close() {
  for (const Name key : kListKeys) {
    // Pressing the button of the visible list closes it, since ButtonDown toggles. With no list
    // open, nothing happens.
    if (scene.Props(ListOf(key)).visible) return ButtonDown(key);
  }
}

void DebugPanel::ShowRooms() {
  std::vector<RecordList::Record> records;
  for (const std::string& name : level.game.room_names) {
    if (!level.FindPlace(name)) continue;
    // Counted from the records kept so far, so skipped names leave no gaps: if the first name has
    // no place, the second gets number 1.
    const int number = static_cast<int>(records.size()) + 1;
    const Colour colour = RoomColour(name);
    // Builds one callback for entering and one for leaving. Only red differs: 0 marks the row
    // under the pointer, and 1 brings back its own colour.
    const auto hover = [this, number, colour](Cursor cursor, double red) {
      return [this, number, colour, cursor, red] {
        SelectPointerImage(cursor);
        rooms_.Paint(number, {red, colour.g, colour.b});
      };
    };
    const auto go = [this, name] {
      GotoRoom(name);
      // The list is open when a row is pressed, so this call closes it.
      ButtonDown("room");
    };
    records.push_back({.text = name,
                       .back = colour,
                       .press = go,
                       .enter = hover(CURSOR_HAND, 0),
                       .leave = hover(CURSOR_DEFAULT, 1)});
  }
  rooms_.Fill(std::move(records));
}

void DebugPanel::ShowProgress() {
  std::vector<RecordList::Record> records;
  for (int position = 0; position < stepper_.Count(); ++position) {
    const std::string& event = stepper_.EventAt(position);
    const bool done = IsEventDone(event);
    // Hidden steps still use up a position but not a row number. If positions 0 and 1 are done and
    // hidden, position 2 stands in row 1.
    if (done && !show_done_) continue;
    const int number = static_cast<int>(records.size()) + 1;
    const auto execute = [this, position] {
      // The first undone step is looked up at the press, not when the list was filled. A position
      // before it makes ProgressExecute roll back instead of completing.
      stepper_.ProgressExecute(stepper_.ProgressFind(), position);
      ButtonDown("progress");
    };
    records.push_back({.text = event,
                       .back = EventColour(event).Darker(done ? kDoneShade : 0),
                       .ink = event.starts_with("opn_") ? Colour{1, 1, 1} : Colour{0, 0, 0},
                       .press = execute,
                       .enter = [this, number] { ProgressMouseOver(number, true); },
                       .leave = [this, number] { ProgressMouseOver(number, false); }});
  }
  steps_.Fill(std::move(records));
}

void DebugPanel::ProgressCheckDown() {
  show_done_ = !show_done_;
  // The caption names what the next press will do, not the present state.
  scene.SetSceneProps("txt_cheater_progress_check", {prop::text = show_done_ ? "hide done" : "show done"});
  ShowProgress();
}

void DebugPanel::ProgressMouseOver(int number, bool entering) {
  SelectPointerImage(entering ? CURSOR_HAND : CURSOR_DEFAULT);
  // Takes the row number, not the quest position; the two differ when done steps are hidden.
  steps_.TintUpTo(number, entering);
}

}  // namespace qm
