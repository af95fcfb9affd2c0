// The padlock on the inventory bar, which keeps the bar open or lets it hide itself.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonLock : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override;

  void SetLock(bool autohide);
};

}  // namespace qm
