// The list of profiles, and the window in which a new one is named.
#pragma once

#include "game/shared/dialogs/dialog_window.h"

namespace qm {

class ProfileWindow : public DialogWindow {
 public:
  explicit ProfileWindow(Level& level);

  void Open();
  // Fills the rows, and selects the current profile's.
  void Refresh();
  // The answer "yes" to the question about the selected profile.
  void DelProfile();

 private:
  void BindRow(int row);
  void NameDown(int row);
  void OkDown() const;
  std::string SelectedName() const;

  int current_ = 1;
};

class AddProfileWindow : public DialogWindow {
 public:
  // The first profile cannot be cancelled.
  enum class Mode { first, add };

  explicit AddProfileWindow(Level& level);

  void Open(Mode mode, From from);

 private:
  void Down() const;
  // Clicks, flashes the key and gives the name so far, of which the preset is no part.
  std::string Tap(Name key);
  void ButtonTap(Name key, char letter);
  void BackspaceTap();

  std::string preset_;  // Empty from the first key on.
};

}  // namespace qm
