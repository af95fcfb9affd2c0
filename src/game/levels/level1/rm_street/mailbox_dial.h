// The mailbox's dial: two arrows turn it, and its three marks must stop under the window in their order.
// Add it with Level::Add.
#pragma once

#include "game/levels/common/story_room.h"

namespace qm {

class MailboxDial : public Module {
 public:
  MailboxDial(Level& level, StoryRoom& room, Spot& mailbox);

  Row& win;

 private:
  void Restore();
  void ClkArrow(int arrow);
  void SafeStopRotation();
  void SafeSetState(double angle);
  void SafeWinAnim();
  void StoreLitMarks();
  void ShowLamps();

  int count_ = 1;  // The next mark to light; those before it are lit.
};

}  // namespace qm
