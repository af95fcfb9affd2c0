#include "game/levels/levelext/searches.h"

namespace qm {

void AddLevelExtSearches(Catalog& catalog) {
  AddHiddenObjectScene(catalog, LevelId::levelext, "sleepingbearext", MakeSleepingBear);
}

}  // namespace qm
