// The modal windows of the front end, as the core and the rooms ask for them. They serve every level, and
// their scene data is mounted when the first of them is needed.
#pragma once

#include "game/shared/module.h"

namespace qm {

class AddProfileWindow;
class ConsentWindow;
class CustomModeWindow;
class GameModeWindow;
class MessageWindow;
class OptionsWindow;
class PlayChoiceWindow;
class ProfileWindow;
class ScreenModeWindow;

// Where a window flies in from, and back to.
enum class From { centre, pointer };

// The buttons of a message. A caption is the ending of "str_common_"; a button without one is absent.
struct MessageRow {
  struct Button {
    std::string text;
    Callback func;
  };

  Button left;
  Button center;
  Button right;
  Callback on_back;  // What the back key does; by default it closes the message.
};

class DialogWindows : public Module {
 public:
  // One of each kind. They open each other through this.
  struct Kinds {
    MessageWindow& common;
    ConsentWindow& gdpr;
    AddProfileWindow& addprofile;
    ProfileWindow& profile;
    PlayChoiceWindow& playchoice;
    GameModeWindow& gamemode;
    CustomModeWindow& gamemode_custom;
    OptionsWindow& options;
    ScreenModeWindow& togglescreen;
  };

  using Module::Module;

  // Shows "str_dialog_common_<type>". A message that is already up is replaced where it stands.
  void ShowMessage(std::string_view type, From from = From::centre);
  void CloseMessage();
  // Adds a type of message, or replaces it. Its actions close the window themselves.
  void SetMessageRow(std::string_view type, MessageRow row);

  // Says that the place cannot be shown, and lets the player stay where they are, if they are anywhere, or
  // leave the chapter for the main menu.
  void ShowPlaceRefused(Name place);

  void ShowConsent(Callback accepted);
  void ShowNewProfile();
  // The choice of game mode, which then starts the current progress set.
  void ShowNewGame(From from);
  void ShowGameOptions();
  void ShowFullscreenNotice();
  void ShowScreenModeRefused();
  void RefreshScreenModeChecks();

  // The main menu's actions.
  void MenuPlay();
  void MenuOptions();
  void MenuProfile();
  void MenuQuit();
  void MenuCredits();

  // Each clicks and opens its web page.
  void TermsDown();
  void SupportDown();
  void PolicyDown();

  void button_click_sound() const;
  // Leaves the menu level for the current progress set's chapter.
  void StartCurrentSet();

  Kinds& kinds();

 private:
  std::optional<Kinds> kinds_;
  NameMap<MessageRow> room_rows_;
};

}  // namespace qm
