/*
 * Registers four hidden-object scenes under the bonus chapter's level in the catalog, pairing each
 * base name with the function that builds its place.
 */
#include "game/levels/levelext/searches.h"

#include "game/levels/levels.h"

namespace qm {

void AddLevelExtSearches(Catalog& catalog) {
  AddHiddenObjectScene(catalog, LevelId::levelext, "inthetownhallext", MakeInTheTownHall);
  AddHiddenObjectScene(catalog, LevelId::levelext, "intentext", MakeInTent);
  AddHiddenObjectScene(catalog, LevelId::levelext, "sleepingbearext", MakeSleepingBear);
  AddHiddenObjectScene(catalog, LevelId::levelext, "hairdryeradjustmentext", MakeHairdryerAdjustment);
}

}  // namespace qm
