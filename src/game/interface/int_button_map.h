// The button that opens the map: a scroll that unrolls under the pointer. The bonus chapter swaps in a second
// form.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonMap : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override { PlaceForLayout("int_button_map_impl", 924, 753); }

 private:
  void Unroll(bool open);
};

}  // namespace qm
