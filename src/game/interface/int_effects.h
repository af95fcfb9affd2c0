// The sparkle that a hint puts on hidden objects.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntEffects : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

 private:
  void HoHintShowAnim(const std::string& target, Point position);
};

}  // namespace qm
