// The lock on the motorbike's bag on screen: the buttons move in as they are pressed, and after the fifth
// the lights show which stood in their right place.
#pragma once

#include "game/levels/common/room_puzzle.h"
#include "game/levels/level2/rm_backyard/motorbike_lock.h"

namespace qm {

class MotorbikePuzzle : public RoomPuzzle {
 public:
  MotorbikePuzzle(StoryRoom& room, Spot& motorbike);

  // The bag opens at once, with the buttons as they are.
  void Skip() override;

 private:
  void Restore(const Fields& saved) override;
  void ShowSolved() override {}

  void ClkButton(int button);
  void CheckAnim();
  void Save();
  void SetButtons();

  MotorbikeLock lock_;
};

}  // namespace qm
