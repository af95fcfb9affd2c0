// NOT-BUILT-YET
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntFrameSubroom : public Widget {
 public:
  using Widget::Widget;
};

}  // namespace qm
