/*
 * Converts between saved positions, which count from 1, and the quarters from 0 that the base
 * class holds: positions 2, 2, 3 load as 1, 1, 2.
 */
#include "game/levels/level3/mg_socketandplug/socket_disks.h"

namespace qm {

std::optional<SocketDisks> SocketDisks::FromPositions(const std::vector<int>& positions) {
  std::vector<int> quarters = positions;
  for (int& quarter : quarters) --quarter;
  SocketDisks disks;
  if (!disks.Load(quarters)) return std::nullopt;
  return disks;
}

std::vector<int> SocketDisks::Positions() const {
  std::vector<int> positions = ToState();
  for (int& position : positions) ++position;
  return positions;
}

}  // namespace qm
