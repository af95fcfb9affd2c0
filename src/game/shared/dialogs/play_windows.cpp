/*
 * Lets the player pick a progress set and a game mode, and starts the chapter. PlayChoiceWindow
 * goes straight into a set or asks for a reset through a message. GameModeWindow keeps the choice
 * in lit_ until Apply writes it to the profile, while CustomModeWindow changes the profile with
 * every press or drag. Whoever starts play must first make the wanted set current, because
 * StartCurrentSet takes no set.
 */
#include "game/shared/dialogs/play_windows.h"

#include <cmath>

#include "game/rules/game_modes.h"
#include "game/shared/dialogs/options_windows.h"
#include "game/shared/level.h"

namespace qm {
namespace {

constexpr SetId kPlayableSets[] = {SetId::std, SetId::ext};
constexpr GameMode kGameModes[] = {GameMode::casual, GameMode::advanced, GameMode::hardcore,
                                   GameMode::custom};
constexpr int kAnalyticsChapterStarted = 6;
constexpr int kAnalyticsModeChosen = 7;

// Each entry joins a check box to its member of CustomMode. The constructor and Refresh both walk
// this table, so a new switch needs an entry here and its nodes in the scene.
constexpr std::pair<Name, bool CustomMode::*> kSwitches[] = {
    {"skip", &CustomMode::skip},         {"hint", &CustomMode::hint},
    {"cursor", &CustomMode::cursor},     {"plus_inv", &CustomMode::plus_inv},
    {"tutorial", &CustomMode::tutorial}, {"sparkle_area", &CustomMode::sparkle_area},
    {"tasks", &CustomMode::tasks},       {"text", &CustomMode::text}};
constexpr std::pair<Name, double CustomMode::*> kRecharges[] = {{"hint", &CustomMode::hint_value},
                                                                {"skip", &CustomMode::skip_value}};
constexpr double kShortestRecharge = 15;  // Seconds.
// The slider's 0 to 1 covers 15 to 90 seconds; the middle gives 15 + 0.5 * 75 = 52.5.
constexpr double kRechargeRange = 75;

// A chapter not named here falls through to "rm_crater".
Name FirstRoom(LevelId chapter) {
  if (chapter == LevelId::level2) return "rm_nearmineentrance";
  if (chapter == LevelId::level3) return "rm_river";
  return chapter == LevelId::levelext ? "rm_mainstreetext" : "rm_crater";
}

// A won set counts even when its gamestart is off.
bool WasPlayed(const SetCommon& set) { return set.gamestart || set.gamewin; }

}  // namespace

std::string PlaceOfPlay(const SetCommon& saved) {
  // With no room saved, play is taken to be at the first room of the saved chapter.
  return saved.currentroom.empty() ? std::string(FirstRoom(saved.chapter)) : saved.currentroom;
}

PlayChoiceWindow::PlayChoiceWindow(Level& level) : DialogWindow(level, "playchoice") {
  for (const SetId set : kPlayableSets) {
    Control(Cat(ToString(set), "_button_play"), [this, set] { Play(set); });
    Control(Cat(ToString(set), "_button_reset"), [this, set] {
      // Noted before the message opens, since the message's "yes" asks this window which set to
      // reset.
      resetprogress_ = set;
      dialog().ShowMessage("reset", From::pointer);
    });
  }
  Button("center", [this] { Hide(); });
}

void PlayChoiceWindow::Open() {
  Show(From::pointer);
  // The second set is offered only once the story is won. Until then it is hidden and the first
  // one stands in the middle, with its picture at 0 instead of -240.
  const bool won = profile_data.Set(SetId::std).common.gamewin;
  PlaceColumn(SetId::std, won ? -240 : 0, won ? -190 : 58, true);
  PlaceColumn(SetId::ext, won ? 250 : 0, won ? 190 : 0, won);
  for (const SetId set : kPlayableSets) FillColumn(set);
}

void PlayChoiceWindow::PlaceColumn(SetId set, double picture_x, double buttons_x, bool shown) const {
  scene.SetSceneProps(Node("spr_", ToString(set)), {prop::pos_x = picture_x, prop::visible = shown});
  // Input goes off together with visibility, so the buttons of a hidden column take no presses.
  scene.SetSceneProps(Node("obj_", ToString(set)) + "_buttons",
                      {prop::pos_x = buttons_x, prop::visible = shown, prop::input = shown});
}

void PlayChoiceWindow::FillColumn(SetId set) const {
  const bool played = WasPlayed(profile_data.Set(set).common);
  const Name column = ToString(set);
  scene.SetSceneProps(
      Node("txt_", column) + "_button_play",
      {prop::text = played ? "str_dialog_playchoice_continue" : "str_dialog_playchoice_play"});
  scene.SetSceneProps(Node("spr_", column) + "_miniback", {prop::res = Miniature(set)});
  SetEnabled(Cat(column, "_button_reset"), played);
}

// The saved room is only a key into the catalog, never a piece of a path.
std::string PlayChoiceWindow::Miniature(SetId set) const {
  const SetCommon& saved = profile_data.Set(set).common;
  const auto place = level.catalog.places.find(PlaceOfPlay(saved));
  // A set that was not played, or whose room the catalog does not know, gets the common picture
  // for that set.
  if (WasPlayed(saved) && place != level.catalog.places.end()) return place->second.folder + "/miniback";
  return Cat("assets/levels/common/playchoice/playchoice_", ToString(set), "_miniback");
}

void PlayChoiceWindow::Play(SetId set) const {
  const SetCommon& saved = profile_data.Set(set).common;
  // A finished set has nothing to continue, so the player is asked about starting over. The window
  // stays up meanwhile, as the return comes before Hide.
  if (saved.gamewin && !saved.gamestart)
    return dialog().ShowMessage(Cat("finish", ToString(set)), From::pointer);
  Hide();
  profile_data.currentprogress = set;
  SelectPointerImage(CURSOR_DEFAULT);
  ReportAnalytics(kAnalyticsChapterStarted);
  dialog().StartCurrentSet();
}

GameModeWindow::GameModeWindow(Level& level) : DialogWindow(level, "gamemode") {
  for (const GameMode mode : kGameModes) {
    // Picking a mode only moves the light; "custom" opens its own settings on top as well.
    CheckBox(ToString(mode), [this, mode] {
      CheckDown(mode);
      if (mode == GameMode::custom) kinds().gamemode_custom.Open();
    });
  }
  // The left button applies the choice and stays, the centre one applies it and starts the set,
  // and the right one drops it.
  Button("left", [this] { Apply(); });
  Button("center", [this] {
    Apply();
    SelectPointerImage(CURSOR_NULL);
    dialog().StartCurrentSet();
  });
  Button("right", [this] { Hide(); });
}

void GameModeWindow::Open(Mode mode, From from) {
  Show(from);
  ButtonsSet(/*centre_only=*/mode == Mode::newgame);
  // Starting from the profile's mode forgets a choice that was lit last time but not applied.
  CheckDown(profile_data.gamemode);
}

void GameModeWindow::CheckDown(GameMode mode) {
  // The boxes act as one group: lighting a mode puts out the other three.
  lit_ = mode;
  for (const GameMode each : kGameModes) {
    SetLight(ToString(each), each == mode);
    scene.SetSceneProps(Node("anm_", ToString(each)) + "_current", {prop::alp = each == mode ? 1 : 0});
  }
}

void GameModeWindow::Apply() const {
  Hide();
  // The profile must hold the new mode before the calls below; ShowGameMode, for one, reads it
  // from there for the caption in the options.
  profile_data.gamemode = lit_;
  game_modes().UpdateGameMode();
  ReportAnalytics(kAnalyticsModeChosen, ToString(lit_));
  kinds().options.ShowGameMode();
}

CustomModeWindow::CustomModeWindow(Level& level) : DialogWindow(level, "gamemode_custom") {
  for (const auto& [name, help] : kSwitches) {
    CheckBox(name, [this, help = help] {
      // The profile itself is changed, so there is no earlier state for this window to go back to.
      profile_data.gamemode_custom.*help = !(profile_data.gamemode_custom.*help);
      Refresh();
    });
  }
  for (const auto& [name, seconds] : kRecharges) {
    Slider(name, {.set = [this, seconds = seconds](double value) {
             profile_data.gamemode_custom.*seconds = kShortestRecharge + value * kRechargeRange;
             Refresh();
           }});
  }
  Button("center", [this] {
    Hide();
    game_modes().UpdateGameMode();
  });
}

void CustomModeWindow::Open() {
  Show(From::pointer);
  Refresh();
}

void CustomModeWindow::Refresh() const {
  const CustomMode& custom = profile_data.gamemode_custom;
  for (const auto& [name, help] : kSwitches) SetLight(name, custom.*help);
  for (const auto& [name, seconds] : kRecharges) {
    // The reverse of the slider's handler: 52.5 seconds give (52.5 - 15) / 75 = 0.5.
    SetKnob(name, (custom.*seconds - kShortestRecharge) / kRechargeRange);
    // The header shows whole seconds, rounded with halves going up, so 52.5 reads as 53 while the
    // profile keeps the exact value.
    scene.SetSceneProps(Node("txt_", name) + "_header",
                        {prop::param0 = std::to_string(std::lround(custom.*seconds))});
  }
}

}  // namespace qm
