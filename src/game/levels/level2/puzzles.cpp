/*
 * Registers the three mini-games of the second chapter in the catalog, each by its name with its
 * maker and the writer of its starting fields.
 */
#include "game/levels/level2/puzzles.h"

#include "game/levels/levels.h"

namespace qm {

void AddLevel2MiniGames(Catalog& catalog) {
  AddMiniGame(catalog, LevelId::level2, "behindglass", MakeBehindGlass, WriteBehindGlassStart);
  AddMiniGame(catalog, LevelId::level2, "controlpanel", MakeControlPanel, WriteControlPanelStart);
  AddMiniGame(catalog, LevelId::level2, "engraving", MakeEngraving, WriteEngravingStart);
}

}  // namespace qm
