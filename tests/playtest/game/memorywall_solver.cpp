#include "playtest/game/memorywall_solver.h"

#include <cmath>
#include <numbers>

#include "game/shared/common.h"
#include "playtest/game/game_player.h"

namespace qm {

void SolveMemoryWall(GamePlayer& player) {
  constexpr int kTiles = 5;
  constexpr double kQuarter = std::numbers::pi / 2;
  // Each press turns a tile a quarter clockwise, so a tile drawn k quarters clockwise of upright needs the
  // rest of the turn. The last tile's press wins, and the tiles go.
  for (int tile = 1; tile <= kTiles; ++tile) {
    const std::string name = Cat("spr_memorywall_mmg_tile_", tile);
    if (!player.scene().Exists(name)) return;
    const double clockwise = -player.scene().Props(name).ang;
    const int quarters = (static_cast<int>(std::lround(clockwise / kQuarter)) % 4 + 4) % 4;
    for (int press = 0; press < (4 - quarters) % 4; ++press) {
      player.Press(name);
      player.Settle();
    }
  }
  if (player.scene().Exists("obj_memorywall_mmg"))
    throw PlayFailure("The memory wall's tiles stand upright and it stays shut");
}

}  // namespace qm
