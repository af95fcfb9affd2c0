// Invisible catchers over the whole screen: one plain lock, and any number of named ones.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntLock : public Widget {
 public:
  using Widget::Widget;

  // The plain lock has no name.
  void Set(bool locked, Name lock = {});
  bool IsLocked() const;
};

}  // namespace qm
