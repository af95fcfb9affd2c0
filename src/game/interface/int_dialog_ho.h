// NOT-BUILT-YET
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntDialogHo : public Widget {
 public:
  using Widget::Widget;
};

}  // namespace qm
