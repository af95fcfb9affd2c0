// The button that opens the strategy guide.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonGuide : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override { PlaceForLayout("int_button_guide_impl", 993, 1164); }
};

}  // namespace qm
