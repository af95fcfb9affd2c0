// The order in which the crypt's two bells are rung: the hung bell, the crypt's own, the hung bell again.
// A wrong bell counts for nothing, and the order starts again from its first bell.
#pragma once

#include <array>
#include <cstddef>

namespace qm {

class BellOrder {
 public:
  static constexpr std::array<int, 3> kOrder{1, 2, 1};

  // The bell to ring next, 1 or 2.
  int Next() const { return kOrder.at(rung_); }
  bool IsNext(int bell) const { return bell == Next(); }
  // How many bells of the order have been rung right so far.
  std::size_t Rung() const { return rung_; }
  // True once the whole order has been rung; it starts again after that.
  bool Ring(int bell) {
    rung_ = IsNext(bell) ? rung_ + 1 : 0;
    if (rung_ < kOrder.size()) return false;
    rung_ = 0;
    return true;
  }

 private:
  std::size_t rung_ = 0;
};

}  // namespace qm
