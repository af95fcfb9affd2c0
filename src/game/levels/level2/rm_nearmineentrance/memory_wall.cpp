/*
 * Rebuilds a memory wall from saved numbers, giving nothing where Load refuses them.
 */
#include "game/levels/level2/rm_nearmineentrance/memory_wall.h"

namespace qm {

std::optional<MemoryWall> MemoryWall::FromState(const std::vector<int>& state) {
  MemoryWall wall;
  if (!wall.Load(state)) return std::nullopt;
  return wall;
}

}  // namespace qm
