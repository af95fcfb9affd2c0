// The rules of the memory wall: five round tiles, each turned a quarter at a press, until all stand upright.
#pragma once

#include <optional>

#include "game/levels/common/quarter_turns.h"

namespace qm {

class MemoryWall : public QuarterTurns<5> {
 public:
  static constexpr int kTiles = 5;
  static constexpr std::array<int, kTiles> kStart{3, 1, 0, 2, 3};

  MemoryWall() : QuarterTurns(kStart) {}
  // Nothing unless there are five numbers, each 0 to 3.
  static std::optional<MemoryWall> FromState(const std::vector<int>& state);
};

}  // namespace qm
