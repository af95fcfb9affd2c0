// The rules of the greenhouse's sorting puzzle: a heap of fruit is taken down layer by layer.
#pragma once

#include <cstddef>
#include <vector>

namespace qm {

class FruitHeap {
 public:
  // Each fruit's layer, from 1 at the bottom. A fruit goes by its index here.
  explicit FruitHeap(std::vector<int> layers);

  // 1 for each fruit that is sorted, else 0.
  const std::vector<int>& Sorted() const { return sorted_; }
  // Starts afresh unless an unfinished game could have left this.
  void Resume(const std::vector<int>& sorted);

  bool IsSorted(std::size_t fruit) const { return sorted_[fruit] != 0; }
  bool CanTake(std::size_t fruit) const { return !IsSorted(fruit) && layers_[fruit] == TopLayer(); }
  void Sort(std::size_t fruit) { sorted_[fruit] = 1; }
  bool IsSolved() const { return TopLayer() == 0; }

 private:
  int TopLayer() const;
  bool IsUnfinishedGame() const;

  std::vector<int> layers_;
  std::vector<int> sorted_;
};

}  // namespace qm
