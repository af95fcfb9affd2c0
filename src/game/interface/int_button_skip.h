// The button that skips a puzzle.
#pragma once

#include "game/interface/recharge_button.h"

namespace qm {

class IntButtonSkip : public RechargeButton {
 public:
  IntButtonSkip(Level& level, Name module)
      : RechargeButton(level, module, {&CustomMode::skip, &CustomMode::skip_value, 'S'}) {}

  void MouseDown() override;

 private:
  double ConfiguredSeconds() const override;
};

}  // namespace qm
