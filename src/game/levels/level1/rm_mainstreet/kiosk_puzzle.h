// The kiosk's sliding blocks on screen. A piece follows the pointer one cell at a time.
#pragma once

#include "game/levels/common/room_puzzle.h"
#include "game/levels/level1/rm_mainstreet/kiosk_board.h"

namespace qm {

class KioskPuzzle : public RoomPuzzle {
 public:
  KioskPuzzle(StoryRoom& room, Spot& kiosk);

 private:
  void Restore(const Fields& saved) override;
  void ShowSolved() override;

  void KioskSetState();
  void KioskTryStartDrag(int piece);
  void KioskDrag();
  void KioskDrop();
  void KioskCheckWin();
  void KioskSave();

  KioskBoard board_;
  int cur_part_ = 0;  // 0 while nothing is dragged.
  bool stepping_ = false;
};

}  // namespace qm
