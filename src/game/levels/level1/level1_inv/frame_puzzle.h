// The photo in the empty frame: four tiles, each turned by a press, that have to stand upright.
#pragma once

#include "game/levels/common/complex_item.h"

namespace qm {

class FramePuzzle : public Module {
 public:
  // `win` is performed once the tiles stand upright.
  FramePuzzle(ComplexItem& frame, ItemStep& win);

 private:
  // Quarter turns away from upright, clockwise from the top left.
  std::vector<int> State() const;
  void OpenFrame();
  void ItemClick(int tile);
  void WinOrUpdateHint();

  ItemStep& win_;
};

}  // namespace qm
