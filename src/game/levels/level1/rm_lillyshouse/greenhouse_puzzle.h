// The greenhouse's heap of fruit on screen. Each fruit is dragged into the crate of its kind.
#pragma once

#include "game/levels/common/room_puzzle.h"
#include "game/levels/level1/rm_lillyshouse/fruit_heap.h"

namespace qm {

class GreenhousePuzzle : public RoomPuzzle {
 public:
  GreenhousePuzzle(StoryRoom& room, Spot& greenhouse);

  void Skip() override;

  // For the room's own view of the win.
  using RoomPuzzle::win;
  // The heap as it stands; its top fruit is lit once the crates are set up.
  void ShowHeap();

 private:
  void Restore(const Fields& saved) override;
  void ShowSolved() override;

  void GetObj(std::size_t fruit);
  void DropObj(std::size_t fruit);

  FruitHeap heap_;
};

}  // namespace qm
