// The keypad at Vuviv's wicket, which takes its keys in pairs. Add it with Level::Add.
#pragma once

#include <string>
#include <vector>

#include "game/levels/common/story_room.h"

namespace qm {

class Doorphone : public Module {
 public:
  Doorphone(Level& level, StoryRoom& room, Spot& spot);

  Row& win;

 private:
  void ClkDoorphone(int button);
  void CheckDoorphone(int second);
  // Also moves the hint to the button that comes next.
  void SetPairBegun(bool begun);

  std::vector<std::string> buttons_;
  bool pair_begun_ = false;  // Only the code's first button begins a pair.
};

}  // namespace qm
