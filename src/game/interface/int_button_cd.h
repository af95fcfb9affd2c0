// The difficulty toggle: two buttons, "casual" and "hard", that a puzzle may show on its own scene.
// The choice is saved for each puzzle, and the place hears of a change through its ChangeDifficult.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonCd : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  // A puzzle without a saved choice starts with `custom_dif`, or else with what suits the game mode.
  void Show(Name event_name, Name attach_obj, std::string_view custom_dif = {});
  void Hide();
  // Does nothing while the toggle is hidden.
  void Choose(std::string_view type);

 private:
  void Mark(std::string_view chosen);

  std::string event_name_;  // Empty while hidden.
};

}  // namespace qm
