/*
 * Turns the requests of the menu, the core and the rooms into calls on one window of each kind.
 * The windows are added on the first call of kinds(), and later calls reuse them. A new game goes
 * from MenuPlay through the choice of game mode to StartCurrentSet, which marks the current set as
 * started and switches to its chapter.
 */
#include "game/shared/dialogs/dialog_windows.h"

#include "game/rules/bonus_rooms.h"
#include "game/shared/common.h"
#include "game/shared/dialogs/consent_window.h"
#include "game/shared/dialogs/message_window.h"
#include "game/shared/dialogs/options_windows.h"
#include "game/shared/dialogs/play_windows.h"
#include "game/shared/dialogs/profile_windows.h"
#include "game/shared/level.h"
#include "game/shared/room.h"
#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {

DialogWindows::Kinds& DialogWindows::kinds() {
  if (!kinds_) {
    // The scene data must be mounted before the windows are added, since their constructors
    // already read and bind its nodes.
    level.MountModule("assets/shared/dialogs");
    kinds_.emplace(
        Kinds{level.Add<MessageWindow>(), level.Add<ConsentWindow>(), level.Add<AddProfileWindow>(),
              level.Add<ProfileWindow>(), level.Add<PlayChoiceWindow>(), level.Add<GameModeWindow>(),
              level.Add<CustomModeWindow>(), level.Add<OptionsWindow>(), level.Add<ScreenModeWindow>()});
  }
  return *kinds_;
}

void DialogWindows::ShowMessage(std::string_view type, From from) {
  MessageWindow& window = kinds().common;
  const auto added = room_rows_.find(type);
  // A row added by SetMessageRow wins over the standard one, even for a type that StandardRow
  // knows.
  window.Open(type, added != room_rows_.end() ? added->second : window.StandardRow(type), from);
}

void DialogWindows::CloseMessage() { kinds().common.Hide(); }

void DialogWindows::ShowPlaceRefused(Name place) {
  const Callback stay = [this] { CloseMessage(); };
  const Callback leave = [this] {
    CloseMessage();
    common().LeaveForMenu();
  };
  // In the menu there is only something to confirm. In a room the player may stay or leave. With
  // no current room, staying is no choice, so the back key leaves as well.
  const bool can_stay = !room().GetCurrent().empty();
  MessageRow row;
  if (common().is_inmenunow) {
    row = {.center = {"ok", stay}};
  } else if (can_stay) {
    row = {.left = {"back", stay}, .right = {"menu", leave}};
  } else {
    row = {.center = {"menu", leave}, .on_back = leave};
  }
  const std::string name = Cat("pop_", GetObjectName(place));
  // A place without a string of its own is shown by its raw name.
  kinds().common.Open("placerefused", row, From::centre,
                      host.assets.HasString(name) ? host.assets.LookupString(name) : std::string(place));
}

void DialogWindows::SetMessageRow(std::string_view type, MessageRow row) {
  room_rows_[std::string(type)] = std::move(row);
}

void DialogWindows::ShowConsent(Callback accepted) { kinds().gdpr.Open(std::move(accepted)); }
void DialogWindows::ShowNewProfile() { kinds().addprofile.Open(AddProfileWindow::Mode::first, From::centre); }
void DialogWindows::ShowNewGame(From from) { kinds().gamemode.Open(GameModeWindow::Mode::newgame, from); }
void DialogWindows::ShowGameOptions() { kinds().options.Open(OptionsWindow::Mode::game); }
void DialogWindows::ShowFullscreenNotice() { kinds().togglescreen.Open("str_dialog_fullscreen"); }

void DialogWindows::ShowScreenModeRefused() {
  // This holds only while the check box's change is being applied, so a refusal that comes at
  // another time gets the fullscreen text.
  const bool wide = kinds().options.IsChanging("widescreen");
  kinds().togglescreen.Open(wide ? "str_dialog_widescreen" : "str_dialog_fullscreen");
}

void DialogWindows::RefreshScreenModeChecks() {
  // Testing the optional instead of calling kinds() keeps a change of screen mode from mounting
  // the windows just to refresh them.
  if (kinds_) kinds_->options.CheckSet();
}

void DialogWindows::MenuPlay() {
  // A story that was started or won leads to the choice between sets. Otherwise the standard set
  // is made current here, because the mode window starts whichever set is current.
  const SetCommon& story = profile_data.Set(SetId::std).common;
  if (story.gamestart || story.gamewin) return kinds().playchoice.Open();
  profile_data.currentprogress = SetId::std;
  ShowNewGame(From::pointer);
}

void DialogWindows::MenuOptions() { kinds().options.Open(OptionsWindow::Mode::menu); }
void DialogWindows::MenuProfile() { kinds().profile.Open(); }
void DialogWindows::MenuQuit() { ShowMessage("quit", From::pointer); }
void DialogWindows::MenuCredits() { bonus_rooms().EnterBonusRm("rm_credits"); }

void DialogWindows::TermsDown() {
  button_click_sound();
  host.phone.OpenTermsPage();
}

void DialogWindows::SupportDown() {
  button_click_sound();
  host.phone.OpenSupportPage();
}

void DialogWindows::PolicyDown() {
  button_click_sound();
  host.phone.OpenPrivacyPage();
}

void DialogWindows::button_click_sound() const { PlaySfx("common/audio/aud_click_menu"); }

void DialogWindows::StartCurrentSet() {
  SetCommon& set = profile_data.CurrentSet().common;
  // From now on the set counts as played, so the next MenuPlay offers to continue it.
  set.gamestart = true;
  common().is_inmenunow = false;
  common().LevelSwitch(set.chapter);
}

}  // namespace qm
