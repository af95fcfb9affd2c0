// The button that opens the options.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonMenu : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override { PlaceForLayout("int_button_menu_impl", 93, -78); }
};

}  // namespace qm
