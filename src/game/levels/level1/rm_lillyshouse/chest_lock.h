// The tool chest's symbol wheels on screen. Unlike a RoomPuzzle, it can be neither skipped nor reset.
#pragma once

#include "game/levels/common/story_room.h"
#include "game/levels/level1/rm_lillyshouse/symbol_wheels.h"

namespace qm {

class ChestLock : public Module {
 public:
  ChestLock(StoryRoom& room, Spot& chest);

 private:
  Fields& Saved() const;
  void Restore();
  void ChestUpdate();
  void Chest_ClkObj(int wheel);
  void Chest_WinAnim();

  Row& win_;
  SymbolWheels wheels_;
};

}  // namespace qm
