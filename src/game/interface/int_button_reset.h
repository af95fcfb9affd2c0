// The button that starts a puzzle over.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonReset : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override { PlaceForLayout(kBody, -124, -295); }

  void Show();
  void Hide();

 private:
  static constexpr Name kBody = "int_button_reset_impl";
};

}  // namespace qm
