// The windows between the main menu and a chapter: what to play, and with how much help.
#pragma once

#include "game/shared/dialogs/dialog_window.h"

namespace qm {

// The place that Play opens for a set: where the player left off, or the first room of its chapter.
std::string PlaceOfPlay(const SetCommon& saved);

class PlayChoiceWindow : public DialogWindow {
 public:
  explicit PlayChoiceWindow(Level& level);

  void Open();
  // The set whose reset the player is being asked about.
  SetId resetprogress() const { return resetprogress_; }

 private:
  void PlaceColumn(SetId set, double picture_x, double buttons_x, bool shown) const;
  void FillColumn(SetId set) const;
  std::string Miniature(SetId set) const;
  void Play(SetId set) const;

  SetId resetprogress_ = SetId::std;
};

class GameModeWindow : public DialogWindow {
 public:
  enum class Mode { newgame, options };

  explicit GameModeWindow(Level& level);

  void Open(Mode mode, From from);

 private:
  void OnBack() override { Apply(); }
  void CheckDown(GameMode mode);
  // Closes the window, and makes the lit mode the game's.
  void Apply() const;

  GameMode lit_ = GameMode::casual;
};

class CustomModeWindow : public DialogWindow {
 public:
  explicit CustomModeWindow(Level& level);

  void Open();

 private:
  void Refresh() const;
};

}  // namespace qm
