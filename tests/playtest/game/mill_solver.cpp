#include "playtest/game/mill_solver.h"

#include <algorithm>

#include "playtest/game/game_player.h"
#include "playtest/game/search_solver.h"

namespace qm {
namespace {

constexpr int kMostSteps = 40;
// Longer than the boat's wait, so a thing that never comes is a failure.
constexpr double kLongestWait = 8;

// The hint points at the place where the feather or the boat will come; a press there does nothing.
bool IsWaitingPlace(const std::vector<std::string>& objects) {
  return Contains(objects.front(), "dummytask");
}

std::vector<std::string> NextToPress(GamePlayer& player) {
  for (const auto& objects : SearchHints(player)) {
    if (!IsWaitingPlace(objects)) return objects;
  }
  return {};
}

}  // namespace

bool PlayMillStep(GamePlayer& player) {
  if (SearchHints(player).empty()) return false;
  std::vector<std::string> objects = NextToPress(player);
  if (objects.empty()) {
    player.WaitUntil([&] { return !(objects = NextToPress(player)).empty(); },
                     "the feather or the boat to show", kLongestWait);
  }
  PlayHint(player, objects);
  return true;
}

void SolveMill(GamePlayer& player) {
  player.Settle();
  for (int step = 0; PlayMillStep(player); ++step) {
    if (step == kMostSteps) throw PlayFailure("The mill's hints lead nowhere");
  }
  if (constexpr Name kButton = "obj_int_dialog_ho_button"; player.CanPress(kButton)) player.Press(kButton);
  player.Settle();
}

}  // namespace qm
