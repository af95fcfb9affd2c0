// NOT-BUILT-YET
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntPause : public Widget {
 public:
  using Widget::Widget;
};

}  // namespace qm
