#include "playtest/game/motorbike_solver.h"

#include "game/shared/common.h"
#include "playtest/game/game_player.h"

namespace qm {

void SolveMotorbike(GamePlayer& player) {
  const auto area = [](int button) { return Cat("obj_motorbike_mmg_button_", button, "_clk"); };
  // An attempt begun may be wrong already: the reset brings every button out.
  for (int button = 1; button <= 5; ++button) {
    if (!player.CanPress(area(button))) {
      player.Press("obj_int_button_reset_impl");
      player.Settle();
      break;
    }
  }
  // As the tag by the rider's hand reads.
  for (const int button : {5, 4, 1, 3, 2}) {
    player.Press(area(button));
    player.Settle();
  }
  if (player.scene().Exists("obj_motorbike_mmg")) throw PlayFailure("The bag's lock does not open");
}

}  // namespace qm
