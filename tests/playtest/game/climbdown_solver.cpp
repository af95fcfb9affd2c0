/*
 * Goes from kTop to kBottom by pointer. At each step it presses the signs already lit, then both
 * signs of each pair that can be pressed, and it stops once a pair leads out of the room.
 */
#include "playtest/game/climbdown_solver.h"

#include "game/levels/level1/mg_climbdown/cliff.h"
#include "playtest/game/game_player.h"

namespace qm {

void SolveClimbDown(GamePlayer& player) {
  player.Settle();
  // std::size counts the closing null, hence the - 1: "mg_finale" would give "finale".
  const std::string id = player.CurrentRoom().substr(std::size("mg_") - 1);
  for (int g = Cliff::kTop; g >= Cliff::kBottom; --g) {
    const auto node = [&](Name part, Cliff::Sign sign) {
      return Cat("spr_", id, "_items_", g, "_", part, "_", sign.number, "_", sign.side);
    };
    const auto press = [&](Cliff::Sign sign) {
      player.Press(node("symbol", sign));
      player.Settle();
    };
    for (const Cliff::Sign sign : Cliff::Signs(g)) {
      if (player.scene().Props(node("light", sign)).alp > 0 && player.CanPress(node("symbol", sign)))
        press(sign);
    }
    for (int pair = 1; pair <= Cliff::Pairs(g); ++pair) {
      if (!player.CanPress(node("symbol", {pair, 1}))) continue;
      press({pair, 1});
      press({pair, 2});
      // The winning pair leaves the room, and its nodes must not be asked for after that.
      if (player.CurrentRoom() != "mg_" + id) return;
    }
  }
  throw PlayFailure("The cliff is not climbed though no pair can be pressed");
}

}  // namespace qm
