#include "game/levels/level2/rm_nearmineentrance/memory_wall.h"

#include <algorithm>

namespace qm {

std::optional<MemoryWall> MemoryWall::FromState(const std::vector<int>& state) {
  if (state.size() != kTiles) return {};
  if (std::ranges::any_of(state, [](int turns) { return turns < 0 || turns >= kQuarters; })) return {};
  MemoryWall wall;
  std::ranges::copy(state, wall.turns_.begin());
  return wall;
}

void MemoryWall::Turn(int tile) {
  int& turns = turns_.at(tile - 1);
  turns = (turns + 1) % kQuarters;
}

bool MemoryWall::IsSolved() const {
  return std::ranges::all_of(turns_, [](int turns) { return turns == 0; });
}

}  // namespace qm
