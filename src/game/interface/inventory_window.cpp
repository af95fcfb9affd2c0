/*
 * Keeps the items in the order they were added, with a window of slots_ of them starting at left_;
 * Add and ScrollTo move it to an item.
 */
#include "game/interface/inventory_window.h"

#include <algorithm>
#include <utility>

namespace qm {

int InventoryWindow::IndexOf(std::string_view item) const {
  return static_cast<int>(std::ranges::find(items_, item) - items_.begin());
}

int InventoryWindow::SlotOf(std::string_view item) const {
  return std::clamp(IndexOf(item) - left_, -1, slots_);
}

void InventoryWindow::Add(std::string_view item) {
  if (!Has(item)) items_.emplace_back(item);
  ScrollTo(item);
}

void InventoryWindow::Remove(std::string_view item) {
  if (!Has(item)) return;
  // Removing an item left of the window or inside it pulls the start back by one.
  if (SlotOf(item) < slots_ && left_ > 0) --left_;
  items_.erase(items_.begin() + IndexOf(item));
}

bool InventoryWindow::ScrollTo(std::string_view item) {
  if (!Has(item)) return false;
  const int index = IndexOf(item);
  // Moves no further than needed: with 5 slots and left_ 0, index 7 gives 3, while index 4 leaves
  // 0.
  const int before = std::exchange(left_, std::clamp(left_, index - slots_ + 1, index));
  return left_ != before;
}

bool InventoryWindow::ScrollBy(int direction) {
  if (!CanScroll(direction)) return false;
  left_ += direction;
  return true;
}

}  // namespace qm
