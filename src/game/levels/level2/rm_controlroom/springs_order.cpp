/*
 * Tracks progress through kOrder as a single count, from which the springs that are down are
 * worked out.
 */
#include "game/levels/level2/rm_controlroom/springs_order.h"

#include <algorithm>

namespace qm {

std::optional<SpringsOrder> SpringsOrder::FromCount(int pressed) {
  if (pressed < 0 || pressed >= kSprings) return {};
  SpringsOrder order;
  order.pressed_ = pressed;
  return order;
}

bool SpringsOrder::IsDown(int spring) const {
  // With the order 3, 1, 2 and a count of 2, the search covers 3 and 1, so spring 2 is up.
  return std::ranges::find(kOrder.begin(), kOrder.begin() + pressed_, spring) != kOrder.begin() + pressed_;
}

SpringsOrder::Press SpringsOrder::Push(int spring) {
  // This must come first: at a count of 3, Next() would index past kOrder and throw.
  if (pressed_ == kSprings) return Press::kSolved;
  if (spring != Next()) {
    pressed_ = 0;
    return Press::kWrong;
  }
  ++pressed_;
  return pressed_ == kSprings ? Press::kSolved : Press::kRight;
}

}  // namespace qm
