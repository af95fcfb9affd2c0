#include "playtest/game/bells_solver.h"

#include "game/shared/common.h"
#include "playtest/game/game_player.h"

namespace qm {

void SolveBells(GamePlayer& player) {
  // The moon's bell twice starts the order again, wherever it stood; then the lintel's sun, moon, sun.
  for (const int bell : {2, 2, 1, 2, 1}) {
    player.Press(Cat("obj_brotherlycrypt_clk_bell_", bell));
    player.Settle();
  }
  if (player.scene().Exists("obj_brotherlycrypt_clk_bell_1"))
    throw PlayFailure("The crypt's door stays shut");
}

}  // namespace qm
