// Tells the player what becomes of their data, before the title film.
#pragma once

#include "game/shared/dialogs/dialog_window.h"

namespace qm {

class ConsentWindow : public DialogWindow {
 public:
  explicit ConsentWindow(Level& level);

  void Open(Callback accepted);

 private:
  // The intro waits for the answer, so the back key must not take the question away.
  void OnBack() override {}
  void Accept() const;

  Callback accepted_;
};

}  // namespace qm
