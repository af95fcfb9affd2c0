// The memory wall's five tiles on screen. A press turns a tile a quarter turn; once all stand upright the
// wall's second compartment opens.
#pragma once

#include "game/levels/common/room_puzzle.h"
#include "game/levels/level2/rm_nearmineentrance/memory_wall.h"

namespace qm {

class MemoryWallPuzzle : public RoomPuzzle {
 public:
  MemoryWallPuzzle(StoryRoom& room, Spot& wall);

  // Every tile turns on, the way a press turns it, until it is upright; then the wall opens as if solved.
  void Skip() override;

 private:
  void Restore(const Fields& saved) override;
  void ShowSolved() override;

  void MemorywallLoad();
  void ItemClick(int tile);
  void MemorywallSave();

  MemoryWall wall_;
};

}  // namespace qm
