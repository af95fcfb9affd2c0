#include "playtest/game/phonebooth_solver.h"

#include "playtest/game/game_player.h"

namespace qm {

void SolvePhoneBooth(GamePlayer& player) {
  // The card in the holder above the keys reads "588 327"; keys 1 to 9 are laid out as their digits.
  for (const int key : {5, 8, 8, 3, 2, 7}) {
    player.Press(Cat("obj_phonebooth_mmg_", key));
    player.Settle();
  }
}

}  // namespace qm
