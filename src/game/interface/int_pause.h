// Covers the screen while the game is paused. On phones it also holds the level and its sound.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntPause : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void Hide();

 private:
  void Show();
  void HoldGame(bool held);

  bool dialog_character_active_ = false;
};

}  // namespace qm
