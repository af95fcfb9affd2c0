// Offers to take the player to the room in which the next step lies.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntDialogHint : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  void Show(Name room);
  void Hide();

 private:
  void BarTakesPresses(bool takes);

  std::string room_;  // Empty while it is closed.
};

}  // namespace qm
