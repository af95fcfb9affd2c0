/*
 * Only unsorted fruit of the highest remaining layer can be taken, and the heap is solved when no
 * layer is left.
 */
#include "game/levels/level1/rm_lillyshouse/fruit_heap.h"

#include <algorithm>
#include <utility>

namespace qm {

FruitHeap::FruitHeap(std::vector<int> layers) : layers_(std::move(layers)), sorted_(layers_.size()) {}

void FruitHeap::Resume(const std::vector<int>& sorted) {
  sorted_ = sorted;
  if (!IsUnfinishedGame()) sorted_.assign(layers_.size(), 0);
}

int FruitHeap::TopLayer() const {
  int top = 0;
  for (std::size_t fruit = 0; fruit < layers_.size(); ++fruit) {
    if (!IsSorted(fruit)) top = std::max(top, layers_[fruit]);
  }
  return top;
}

// The sizes are compared first, as TopLayer indexes sorted_. With layers {1, 2}, {0, 1} passes but
// {1, 0} does not.
bool FruitHeap::IsUnfinishedGame() const {
  if (sorted_.size() != layers_.size() || IsSolved()) return false;
  for (std::size_t fruit = 0; fruit < layers_.size(); ++fruit) {
    if (IsSorted(fruit) && layers_[fruit] < TopLayer()) return false;
  }
  return true;
}

}  // namespace qm
