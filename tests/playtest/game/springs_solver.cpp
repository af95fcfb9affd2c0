#include "playtest/game/springs_solver.h"

#include "playtest/game/game_player.h"

namespace qm {

// The card pinned beside the fuse box numbers the springs by their places: the right one first, then the
// left, then the middle. A spring that is already down in its turn cannot be pressed, and is passed over.
void SolveSprings(GamePlayer& player) {
  if (player.CanPress("obj_cabinet_clk_open")) {
    player.Press("obj_cabinet_clk_open");
    player.Settle();
  }
  for (const int spring : {3, 1, 2}) {
    const std::string area = Cat("obj_cabinet_mmg_clk_spring_", spring);
    if (!player.scene().Exists(area) || !player.CanPress(area)) continue;
    player.Press(area);
    player.Settle();
  }
  if (player.scene().Exists("obj_cabinet_mmg_springs"))
    throw PlayFailure("The cabinet's springs do not open it");
}

}  // namespace qm
