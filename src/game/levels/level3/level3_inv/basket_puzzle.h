// The box in the lid of the fisherman's basket, played in the item's view once the amulet is on the lid.
#pragma once

#include "game/levels/common/complex_item.h"
#include "game/levels/level3/level3_inv/basket_box.h"
#include "game/levels/level3/level3_inv/item_puzzle.h"

namespace qm {

class BasketPuzzle : public Module, public ItemPuzzle {
 public:
  // `win` is performed once ball 4 lies on the way out.
  BasketPuzzle(ComplexItem& basket, ItemStep& win);

  void Skip() override;
  void Reset() override;

 private:
  void Open();
  void Load();
  void TurnBox(basket::Turn turn);
  // The board and the balls where `board_` has them, at once.
  void Show();
  void Save();

  ComplexItem& basket_;
  ItemStep& win_;
  basket::Board board_ = basket::Start();
};

}  // namespace qm
