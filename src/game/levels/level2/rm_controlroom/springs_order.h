// The rules of the cabinet's lock: its three springs must be pressed down in one order, and a press out of
// turn lets them all spring back.
#pragma once

#include <array>
#include <optional>

namespace qm {

class SpringsOrder {
 public:
  static constexpr int kSprings = 3;
  static constexpr std::array<int, kSprings> kOrder{3, 1, 2};

  enum class Press { kWrong, kRight, kSolved };

  // Nothing for a count that no sound order leaves behind.
  static std::optional<SpringsOrder> FromCount(int pressed);

  // The springs down so far, in the order's turn.
  int Count() const { return pressed_; }
  bool IsDown(int spring) const;
  // The spring whose turn it is.
  int Next() const { return kOrder.at(pressed_); }

  // A wrong press releases every spring; the last right one solves the lock.
  Press Push(int spring);

 private:
  int pressed_ = 0;
};

}  // namespace qm
