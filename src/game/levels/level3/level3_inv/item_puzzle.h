// A puzzle inside a complex item, which the HUD's skip and reset buttons reach while the item's view is open.
#pragma once

namespace qm {

class ItemPuzzle {
 public:
  virtual ~ItemPuzzle() = default;
  virtual void Skip() = 0;
  virtual void Reset() = 0;
};

}  // namespace qm
