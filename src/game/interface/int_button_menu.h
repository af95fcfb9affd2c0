// NOT-BUILT-YET
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonMenu : public Widget {
 public:
  using Widget::Widget;
};

}  // namespace qm
