#include "playtest/game/street_solvers.h"

#include <cmath>

#include "playtest/game/game_player.h"

namespace qm {

// A mark out of its turn does no harm, so turning one way reaches them all.
void SolveMailbox(GamePlayer& player) {
  constexpr int kThreeTurns = 30;
  for (int presses = 0; player.scene().Exists("obj_mailbox_circle"); ++presses) {
    if (presses == kThreeTurns) throw PlayFailure("The mailbox's dial does not open it");
    player.Press("obj_mailbox_circle_1");
    player.Settle();
  }
}

void SolveTapNumbers(GamePlayer& player) {
  // The 9 ends any pair that is half entered.
  for (const int button : {9, 1, 4}) {
    player.Press(Cat("obj_doorphone_clk_", button));
    player.Settle();
  }
}

void SolveDron(GamePlayer& player) {
  constexpr int kMostShots = 6;
  constexpr double kNearMiddle = 10;
  for (int shots = 0; player.scene().Exists("obj_street_mmg"); ++shots) {
    if (shots == kMostShots) throw PlayFailure("The drone does not come down");
    player.Hover("obj_street_mmg");
    player.WaitUntil(
        [&] { return std::abs(player.scene().Props("spr_street_mmg_runer").pos_y) < kNearMiddle; },
        "the sight to cross the drone");
    player.ButtonDown();
    player.ButtonUp();
    player.Settle();
  }
}

}  // namespace qm
