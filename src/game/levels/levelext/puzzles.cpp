/*
 * Enters the bonus chapter's four mini-games in the catalog, pairing each name with the function
 * that makes its scene and the one that writes its opening state.
 */
#include "game/levels/levelext/puzzles.h"

#include "game/levels/levels.h"

namespace qm {

void AddLevelExtMiniGames(Catalog& catalog) {
  AddMiniGame(catalog, LevelId::levelext, "amongrocksext", MakeAmongRocks, WriteAmongRocksStart);
  AddMiniGame(catalog, LevelId::levelext, "openingsafeext", MakeOpeningSafe, WriteOpeningSafeStart);
  AddMiniGame(catalog, LevelId::levelext, "stepsext", MakeStepsExt, WriteStepsExtStart);
  AddMiniGame(catalog, LevelId::levelext, "tracingext", MakeTracingExt, WriteTracingExtStart);
}

}  // namespace qm
