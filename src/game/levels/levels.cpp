/*
 * Builds the game's catalog by passing one empty catalog through a series of registration
 * functions, each adding its own entries, and returns it filled.
 */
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
  AddLevel3(catalog);
  AddLevel3Searches(catalog);
  AddLevel3MiniGames(catalog);
  AddLevelExtSearches(catalog);
  AddLevelExtMiniGames(catalog);
  AddLevelScr(catalog);
  return catalog;
}

}  // namespace qm
