// The phone booth's dial: twelve buttons, and a number of six presses. A wrong press starts the number
// again; the phone's window shows what has been dialled. It has no skip and no rules. Add it with Level::Add.
#pragma once

#include <array>

#include "game/levels/common/story_room.h"

namespace qm {

class PhoneDial : public Module {
 public:
  PhoneDial(Level& level, StoryRoom& room, Spot& booth);

  Row& win;

 private:
  static constexpr int kLength = 6;

  // Makes `state` of the saved entry sound, from an older store's flat fields where it has them.
  static void ReadState(Fields& saved);
  static void WriteState(Fields& saved, const std::array<int, kLength>& pressed, int next);

  void PhoneClick(int n);
  void PhoneWin();
  void StartOver();
  void ShowNumber(int wrong = 0);
  void Store();

  // The buttons pressed so far, 0 where none; and the place of the next press, one past the end once the
  // number is complete.
  std::array<int, kLength> phone_current_{};
  int phone_num_ = 1;
};

}  // namespace qm
