// The rules of the socket in the tree house: three disks, each turned a quarter at a press, and the plug goes
// in once all three stand upright. A disk's position counts from 1, upright.
#pragma once

#include <optional>

#include "game/levels/common/quarter_turns.h"

namespace qm {

class SocketDisks : public QuarterTurns<3> {
 public:
  static constexpr int kDisks = 3;
  static constexpr std::array<int, kDisks> kStart{2, 2, 3};  // Positions.
  static constexpr double kQuarter = 1.57;                   // Counter-clockwise.

  SocketDisks() : QuarterTurns({kStart[0] - 1, kStart[1] - 1, kStart[2] - 1}) {}
  // Nothing unless there are three positions, each 1 to 4.
  static std::optional<SocketDisks> FromPositions(const std::vector<int>& positions);
  std::vector<int> Positions() const;

  int Position(int disk) const { return Quarters(disk) + 1; }
  double Angle(int disk) const { return Quarters(disk) * kQuarter; }
};

}  // namespace qm
