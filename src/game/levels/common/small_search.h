// A search for a few objects inside a close-up, listed as a strip of pictures of which three are in view.
// Only those can be found. Its nodes are "spr_<name>_ho_obj<n>", "spr_<name>_taskpanel_obj<n>" and
// "obj_<name>_ho_taskpanel", after the close-up "zz_<name>". Add one with Level::Add.
#pragma once

#include "game/levels/common/story_room.h"

namespace qm {

class SmallSearch : public Module {
 public:
  // `ending` is played in the place of the completion dialog, unless it is empty.
  SmallSearch(Level& level, StoryRoom& room, Spot& spot, int object_count, Steps ending = {});

  // Starts the search, for the row that uncovers the objects.
  Step Begin();

  Row& win;

 private:
  std::string Object(int n) const { return Cat("spr_", name_, "_ho_obj", n); }
  std::string Picture(int n) const { return Cat("spr_", name_, "_taskpanel_obj", n); }
  std::string Strip() const { return Cat("obj_", name_, "_ho_taskpanel"); }
  bool IsRunning() const;

  void StartMiniHo();
  void TaskComplete(int n);
  // Closes the strip up over what has been found, and lets the objects in view be pressed.
  void TaskPanelUpdate(double seconds);

  std::string close_up_;
  std::string name_;
  int object_count_;
};

}  // namespace qm
