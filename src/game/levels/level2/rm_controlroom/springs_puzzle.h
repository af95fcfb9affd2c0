// The cabinet's spring lock on screen: a small view of the mechanism that opens and closes inside the
// close-up, and three springs that are pressed in their order. Unlike a RoomPuzzle it has no skip, reset,
// rules or stopwatch. Add it with Level::Add.
#pragma once

#include "game/levels/common/story_room.h"
#include "game/levels/level2/rm_controlroom/springs_order.h"

namespace qm {

class SpringsPuzzle : public Module {
 public:
  SpringsPuzzle(Level& level, StoryRoom& room, Spot& cabinet);

  Row& win;

  // Opens the view, also for a spring dropped where it opens. Lock input around it.
  Step OpenMmg();

 private:
  Fields& Saved() const;
  void Restore();
  void ShowSprings();
  void ClkSpring(int spring);
  void WinSpring();
  void SetViewOpen(bool open);

  SpringsOrder order_;
  bool flag_zz_ = false;  // The view is open, or opening.
};

}  // namespace qm
