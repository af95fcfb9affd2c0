// The levels that the game has so far. Each adds itself and its places to the catalog.
#pragma once

#include "game/shared/catalog.h"

namespace qm {

void AddMenu(Catalog& catalog);
void AddRewardRooms(Catalog& catalog);
void AddLevel1(Catalog& catalog);
void AddLevel1Searches(Catalog& catalog);
void AddLevel2(Catalog& catalog);
void AddLevel2Searches(Catalog& catalog);
void AddLevel2MiniGames(Catalog& catalog);
void AddLevel3(Catalog& catalog);
void AddLevel3Searches(Catalog& catalog);
void AddLevel3MiniGames(Catalog& catalog);
// Not in the game's catalog: the front end keeps the bonus chapter shut until its rooms exist.
void AddLevelExt(Catalog& catalog);
// The bonus chapter's searches and mini-games are in the game's catalog for their replays, which the mystery
// room offers.
void AddLevelExtSearches(Catalog& catalog);
void AddLevelExtMiniGames(Catalog& catalog);
void AddLevelScr(Catalog& catalog);

Catalog GameCatalog();

}  // namespace qm
