/*
 * Drives two windows over one profile store: a list in which the player picks or deletes a
 * profile, and a small keyboard on which a new name is typed. The list keeps a row number, not a
 * name, and asks the store again at each use, so Refresh has to follow a change in the store.
 * Confirming, deleting and creating end in a call to start_up(), except that deleting the last
 * profile opens the naming window. The name being typed lives in the scene's entry field, which
 * the keys read and write back.
 */
#include "game/shared/dialogs/profile_windows.h"

#include <algorithm>
#include <utility>

#include "game/rules/port.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/start_up.h"
#include "platform/base/utf8.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr int profiles_count = 6;
constexpr Name kRowFocus = "spr_dialog_profile_names_focus";
constexpr Name kEntry = "ted_dialog_addprofile";
constexpr int kMaxNameLength = 10;  // Characters.
constexpr int kAnalyticsProfileAsked = 4;
constexpr int kAnalyticsProfileMade = 5;

std::string Row(int row) { return Cat("obj_dialog_profile_names_", row); }

Name PresetName(std::string_view language) {
  if (language == "fr") return "JOUEUR";
  return language == "de" ? "SPIELER" : "PLAYER";
}

}  // namespace

ProfileWindow::ProfileWindow(Level& level) : DialogWindow(level, "profile") {
  for (int row = 1; row <= profiles_count; ++row) BindRow(row);
  Button("left", [this] { OkDown(); });
  Button("center", [this] { kinds().addprofile.Open(AddProfileWindow::Mode::add, From::pointer); });
  Button("right", [this] { dialog().ShowMessage("delprofile", From::pointer); });
}

// All rows share one focus picture, so it is moved to the row's height before it fades in.
void ProfileWindow::BindRow(int row) {
  const HoverGlow glow{.focus = std::string(kRowFocus), .in = kLinear, .out = kLinear};
  OnHover(
      Row(row),
      [this, row, glow] {
        scene.SetSceneProps(kRowFocus, {prop::pos_y = scene.Props(Row(row)).pos_y});
        glow.Enter(*this);
      },
      [this, glow] { glow.Leave(*this); });
  OnPress(Row(row), [this, row] {
    dialog().button_click_sound();
    NameDown(row);
  });
}

void ProfileWindow::Open() {
  Show(From::pointer);
  Refresh();
}

void ProfileWindow::Refresh() {
  const std::vector<std::string> names = host.profiles.ListProfiles();
  for (int row = 1; row <= profiles_count; ++row) {
    // Rows count from 1 and names from 0. With two names, row 2 shows names[1], while rows 3 to 6
    // get an empty text and, below, no input.
    const std::string name = row <= std::ssize(names) ? names[row - 1] : "";
    scene.SetSceneProps(Cat("txt_dialog_profile_names_", row), {prop::text = name});
    scene.SetSceneProps(Row(row), {prop::input = !name.empty()});
    if (name == host.profiles.ActiveProfileName()) NameDown(row);
  }
  // Creation stops at six names, since a seventh would have no row.
  SetEnabled("button_center", std::ssize(names) < profiles_count);
}

void ProfileWindow::NameDown(int row) {
  current_ = row;
  scene.SetSceneProps("spr_dialog_profile_current_name", {prop::pos_y = scene.Props(Row(row)).pos_y});
}

// Empty if the selected row has no name, as with an empty list.
std::string ProfileWindow::SelectedName() const {
  const std::vector<std::string> names = host.profiles.ListProfiles();
  return current_ <= std::ssize(names) ? names[current_ - 1] : "";
}

void ProfileWindow::OkDown() const {
  Hide();
  start_up().ProfileSet(SelectedName());
}

// The name is looked up before the removal, because afterwards the same row number may stand for
// the next profile or for none. The closing Refresh moves the selection to the profile that is now
// active.
void ProfileWindow::DelProfile() {
  // If it was the current profile, the store makes the first one current.
  host.profiles.RemoveProfile(SelectedName());
  dialog().CloseMessage();
  if (host.profiles.ListProfiles().empty()) {
    kinds().addprofile.Open(AddProfileWindow::Mode::first, From::pointer);
  } else {
    start_up().ProfileSetCurrent();
  }
  Refresh();
}

AddProfileWindow::AddProfileWindow(Level& level) : DialogWindow(level, "addprofile") {
  const auto bind_key = [this](Name name, std::function<void(Name)> tap) {
    const std::string key = Node("wnd_", name);
    OnPress(key, [key, tap = std::move(tap)] { tap(key); });
    HoverGlow{.focus = key + "_focus"}.Bind(*this, key);
  };
  for (const char letter : std::string_view("abcdefghijklmnopqrstuvwxyz"))
    bind_key(std::string(1, letter), [this, letter](Name key) { ButtonTap(key, letter); });
  bind_key("space", [this](Name key) { ButtonTap(key, ' '); });
  bind_key("backspace", [this](Name) { BackspaceTap(); });

  // Left and centre both confirm, because the first profile is asked for with the centre button
  // alone.
  const Callback down = [this] { Down(); };
  Button("left", down);
  Button("center", down);
  Button("right", [this] { Hide(); });
  scene.SetSceneProps(kEntry, {prop::trg_enter = down});
}

void AddProfileWindow::Open(Mode mode, From from) {
  Show(from);
  preset_ = PresetName(port().ios_lang());
  scene.SetSceneProps(kEntry, {prop::text = preset_});
  ReportAnalytics(kAnalyticsProfileAsked);
  ButtonsSet(/*centre_only=*/mode == Mode::first);
}

// Names that differ only in case count as the same, so "anna" is refused beside "Anna".
// CreateProfile runs only for a name not taken, and its own refusal gives the same message. On
// either message the window stays open for another try.
void AddProfileWindow::Down() const {
  const std::string name = ProfileNameTrim(scene.Props(kEntry).text);
  if (name.empty()) return dialog().ShowMessage("emptyfield", From::pointer);
  const bool taken = std::ranges::count(host.profiles.ListProfiles(), FoldCase(name), FoldCase) > 0;
  if (taken || !host.profiles.CreateProfile(name)) return dialog().ShowMessage("existprofile", From::pointer);

  start_up().ProfileSet(name, /*fresh=*/true);
  kinds().profile.Refresh();
  ReportAnalytics(kAnalyticsProfileMade, name);
  Hide();
}

std::string AddProfileWindow::Tap(Name key) {
  dialog().button_click_sound();
  scene.TweenProperty(key, Channel::color_rgb,
                      {{0, kLinear, 1, 1, 1}, {0.15, kLinear, 0.6, 0.6, 0.6}, {0.3, kLinear, 1, 1, 1}});
  // The exchange empties preset_ whatever the outcome, so only the first key can replace the
  // preset. If the field was edited by other means before that, the texts differ and the edited
  // one is kept.
  const std::string& text = scene.Props(kEntry).text;
  return text == std::exchange(preset_, {}) ? "" : text;
}

void AddProfileWindow::ButtonTap(Name key, char letter) {
  const std::string name = Tap(key);
  // Only the first character is raised: "a" and then "n" over an untouched preset give "An".
  const std::string typed(1, name.empty() ? static_cast<char>(std::toupper(letter)) : letter);
  scene.SetSceneProps(kEntry, {prop::text = WithTyped(name, typed, kMaxNameLength)});
}

// On an untouched preset Tap gives an empty name, so one press drops the whole preset and not just
// its last letter.
void AddProfileWindow::BackspaceTap() {
  scene.SetSceneProps(kEntry, {prop::text = WithoutLastCharacter(Tap(Node("wnd_", "backspace")))});
}

}  // namespace qm
