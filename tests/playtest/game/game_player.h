// The player of the real game: it knows when the game takes input, and can look at its state.
#pragma once

#include "game/levels/levels.h"
#include "game/shared/level.h"
#include "playtest/player.h"

namespace qm {

class GamePlayer : public Player {
 public:
  explicit GamePlayer(const PlayerOptions& options = {}, const Catalog& catalog = GameCatalog());

  // A level switch or a restart replaces it.
  Level& level();
  const ProfileData& Record();
  std::string CurrentRoom();
  // The items in the bar's order; none in a level without an inventory.
  std::vector<std::string> Inventory();

  bool InputIsFree() override;
};

}  // namespace qm
