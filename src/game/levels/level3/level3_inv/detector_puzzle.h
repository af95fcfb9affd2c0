// The metal detector's screen, played in the item's view once the batteries are in.
#pragma once

#include "game/levels/common/complex_item.h"
#include "game/levels/level3/level3_inv/detector_grid.h"
#include "game/levels/level3/level3_inv/item_puzzle.h"

namespace qm {

class DetectorPuzzle : public Module, public ItemPuzzle {
 public:
  // `win` is performed once the screen shows the figure.
  DetectorPuzzle(ComplexItem& detector, ItemStep& win);

  void Skip() override;
  void Reset() override;

 private:
  void Open();
  void Load();
  void PressCell(int row, int column);
  void Show(const detector::Grid& grid);
  void Save();

  ComplexItem& detector_;
  ItemStep& win_;
  detector::Grid grid_ = detector::Fresh();
};

}  // namespace qm
