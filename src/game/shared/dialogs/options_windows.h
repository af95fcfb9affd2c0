// The options, over the main menu or a running chapter, and the notice about the screen mode.
#pragma once

#include "game/rules/audio.h"
#include "game/shared/dialogs/dialog_window.h"

namespace qm {

class OptionsWindow : public DialogWindow {
 public:
  enum class Mode { menu, game };

  explicit OptionsWindow(Level& level);

  void Open(Mode mode);
  // Makes the lights show what the platform says.
  void CheckSet() const;
  void ShowGameMode() const;
  // Whether the platform is being asked to change this check box's setting.
  bool IsChanging(Name check) const { return changing_ == check; }

 private:
  void OnBack() override { Close(); }
  void BindChecks();
  void BindSliders();
  void ScrollPlaySound(Name slider, AudioChannel channel);
  void HoldChapter(bool held) const;
  bool IsOverVideo() const;
  void Close() const;

  Mode mode_ = Mode::menu;
  Name changing_;
  bool is_slider_startplay_ = false;
};

class ScreenModeWindow : public DialogWindow {
 public:
  explicit ScreenModeWindow(Level& level);

  void Open(std::string_view text_id);

 private:
  void OnBack() override { Close(); }
  void Close() const;
};

}  // namespace qm
