// The rules of the memory wall: five round tiles, each turned a quarter at a press, until all stand upright.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qm {

// Tiles count from 1. A tile's number is how many quarter turns it stands away from upright.
class MemoryWall {
 public:
  static constexpr int kTiles = 5;
  static constexpr int kQuarters = 4;
  static constexpr std::array<int, kTiles> kStart{3, 1, 0, 2, 3};

  // Nothing unless there are five numbers, each 0 to 3.
  static std::optional<MemoryWall> FromState(const std::vector<int>& state);
  std::vector<int> ToState() const { return {turns_.begin(), turns_.end()}; }

  int Quarters(int tile) const { return turns_.at(tile - 1); }
  // A quarter turn on, the way a press turns it; the fourth brings it back.
  void Turn(int tile);
  bool IsSolved() const;

 private:
  std::array<int, kTiles> turns_ = kStart;
};

}  // namespace qm
