#include "game/levels/levels.h"

namespace qm {

Catalog GameCatalog() {
  Catalog catalog;
  AddMenu(catalog);
  AddRewardRooms(catalog);
  AddLevel1(catalog);
  AddLevel1Searches(catalog);
  AddLevel2(catalog);
  AddLevel2Searches(catalog);
  AddLevel2MiniGames(catalog);
  // Chapter 3 itself is not played yet, but the searches and mini-games that are built can be replayed.
  AddLevel3Searches(catalog);
  AddLevelScr(catalog);
  return catalog;
}

}  // namespace qm
