// Pieces that a press turns on by a quarter, until every one stands upright, as on the near mine's memory
// wall and chapter 3's socket; and the skip that turns them all upright together before the win.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace qm {

// Pieces count from 1. A piece's number is how many quarter turns it stands away from upright.
template <std::size_t kPieces>
class QuarterTurns {
 public:
  static constexpr int kQuarters = 4;

  explicit QuarterTurns(const std::array<int, kPieces>& quarters) : quarters_(quarters) {}

  // Takes the numbers if there are kPieces of them, each 0 to 3; else keeps what it has and says no.
  bool Load(const std::vector<int>& quarters) {
    if (quarters.size() != kPieces) return false;
    if (std::ranges::any_of(quarters, [](int turns) { return turns < 0 || turns >= kQuarters; }))
      return false;
    std::ranges::copy(quarters, quarters_.begin());
    return true;
  }
  std::vector<int> ToState() const { return {quarters_.begin(), quarters_.end()}; }

  int Quarters(int piece) const { return quarters_.at(piece - 1); }
  // A quarter turn on; the fourth brings it back upright.
  void Turn(int piece) {
    int& turns = quarters_.at(piece - 1);
    turns = (turns + 1) % kQuarters;
  }
  bool IsSolved() const {
    return std::ranges::all_of(quarters_, [](int turns) { return turns == 0; });
  }

 private:
  std::array<int, kPieces> quarters_;
};

namespace quarter_skip {

// A skip turns each piece upright at a pace of so many seconds a radian; the win waits for the longest turn,
// or at least a pause, and a pause more.
inline constexpr double kSecondsPerRadian = 0.15;
inline constexpr double kPause = 0.3;

double TurnSeconds(double radians);
double WinDelay(double longest_turn);

}  // namespace quarter_skip

}  // namespace qm
