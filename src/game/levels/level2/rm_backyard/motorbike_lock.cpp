/*
 * Keeps the order in which the buttons were pressed. Press fills the slots from the first on, and
 * FromSaved rebuilds a lock by pressing the saved buttons again.
 */
#include "game/levels/level2/rm_backyard/motorbike_lock.h"

#include <algorithm>

namespace qm {

std::optional<MotorbikeLock> MotorbikeLock::FromSaved(int index, const std::vector<int>& slots) {
  if (index < 1 || index > kButtons || slots.size() != kButtons) return {};
  MotorbikeLock lock;
  for (int slot = 1; slot <= kButtons; ++slot) {
    const int button = slots[slot - 1];
    const bool filled = slot < index;
    if (!filled && button != 0) return {};
    // Press refuses a repeated button, so index 3 with 5, 4, 0, 0, 0 is restored, but 5, 5, 0, 0,
    // 0 is not.
    if (filled && (button < 1 || button > kButtons || !lock.Press(button))) return {};
  }
  return lock;
}

bool MotorbikeLock::IsPressed(int button) const { return std::ranges::count(slots_, button) > 0; }

bool MotorbikeLock::Press(int button) {
  if (IsFull() || button < 1 || button > kButtons || IsPressed(button)) return false;
  slots_.at(index_ - 1) = button;
  ++index_;
  return true;
}

bool MotorbikeLock::IsRightAt(int slot) const { return slots_.at(slot - 1) == kOrder.at(slot - 1); }

}  // namespace qm
