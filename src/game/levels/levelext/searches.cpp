#include "game/levels/levelext/searches.h"

namespace qm {

void AddLevelExtSearches(Catalog& catalog) {
  AddHiddenObjectScene(catalog, LevelId::levelext, "sleepingbearext", MakeSleepingBear);
  AddHiddenObjectScene(catalog, LevelId::levelext, "hairdryeradjustmentext", MakeHairdryerAdjustment);
}

}  // namespace qm
