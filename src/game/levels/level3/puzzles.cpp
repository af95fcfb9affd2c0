/*
 * Registers the chapter's three mini-games in the catalog, each name with its maker and the writer
 * of its starting record.
 */
#include "game/levels/level3/puzzles.h"

#include "game/levels/levels.h"

namespace qm {

void AddLevel3MiniGames(Catalog& catalog) {
  AddMiniGame(catalog, LevelId::level3, "oldclock", MakeOldClock, WriteOldClockStart);
  AddMiniGame(catalog, LevelId::level3, "socketandplug", MakeSocketAndPlug, WriteSocketAndPlugStart);
  AddMiniGame(catalog, LevelId::level3, "finale", MakeFinale, WriteFinaleStart);
}

}  // namespace qm
