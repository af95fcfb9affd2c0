// The rules of the lock on the motorbike's bag: five buttons, each pressed in once, open it in one order.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qm {

class MotorbikeLock {
 public:
  static constexpr int kButtons = 5;
  // The button that each slot must receive, from the first.
  static constexpr std::array<int, kButtons> kOrder{5, 4, 1, 3, 2};

  // Nothing unless `index` (the next slot, from 1) is 1 to 5, the slots before it hold different buttons and
  // those from it on hold none.
  static std::optional<MotorbikeLock> FromSaved(int index, const std::vector<int>& slots);

  // The next slot, from 1; 6 once all are filled.
  int index() const { return index_; }
  std::vector<int> Slots() const { return {slots_.begin(), slots_.end()}; }
  bool IsPressed(int button) const;
  bool IsFull() const { return index_ > kButtons; }
  // The button goes into the next slot, unless it is pressed in already or there is none.
  bool Press(int button);
  bool IsOpen() const { return slots_ == kOrder; }
  // Whether the button in this slot (from 1) is the one that the order puts there.
  bool IsRightAt(int slot) const;

 private:
  std::array<int, kButtons> slots_{};
  int index_ = 1;
};

}  // namespace qm
