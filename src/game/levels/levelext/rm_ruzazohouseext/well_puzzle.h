// The winch over Ruzazo's well. Two arrows turn the wheel; the turns that follow the code on the note light
// the four lamps one by one, a wrong turn puts them all out, and the sixteenth brings the bucket up.
#pragma once

#include <string>
#include <vector>

#include "game/levels/common/room_puzzle.h"

namespace qm {

class WellPuzzle : public RoomPuzzle {
 public:
  WellPuzzle(StoryRoom& room, Spot& well);

  // The bucket comes up a moment later, with the lamps as they were.
  void Skip() override;

  // The turns in order, and the number of right ones after which each lamp lights.
  static const std::vector<std::string>& Code();
  static constexpr int kLamps = 4;
  static constexpr int kLampAt[kLamps] = {4, 9, 15, 16};

 private:
  void Restore(const Fields& saved) override;
  void ShowSolved() override {}

  void ClkArrow(const std::string& dir);
  void ArrowsTake(bool take);
  void ShowLamps() const;
  void Save();

  std::vector<std::string> turns_;
  // The arrow under the pointer, if any, and whether the wheel is turning.
  std::string hovered_;
  bool turning_ = false;
};

}  // namespace qm
