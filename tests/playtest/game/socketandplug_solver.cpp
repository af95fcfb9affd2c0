/*
 * Handles the disks one by one, reading each angle once and pressing that disk's button for the
 * quarters left to a full turn.
 */
#include "playtest/game/socketandplug_solver.h"

#include <cmath>

#include "game/levels/level3/mg_socketandplug/socket_disks.h"
#include "playtest/game/game_player.h"

namespace qm {

void SolveSocketAndPlug(GamePlayer& player) {
  player.Settle();
  const std::string prefix = Cat(player.CurrentRoom().substr(std::size("mg_") - 1), "_");
  for (int disk = 1; disk <= SocketDisks::kDisks; ++disk) {
    const double ang = player.scene().Props(Cat("spr_", prefix, "disk_", disk)).ang;
    const int quarters = static_cast<int>(std::lround(ang / SocketDisks::kQuarter)) % SocketDisks::kQuarters;
    // With four quarters to a turn, a disk at 1 gets three presses, one at 0 none, and a remainder
    // of -1 just one.
    for (int press = quarters; press % SocketDisks::kQuarters != 0; ++press) {
      player.Press(Cat("spr_", prefix, "button_", disk));
      player.Settle();
    }
  }
}

}  // namespace qm
