/*
 * Enters chapter 2's three hidden-object scenes in the catalog, each short name beside the
 * function that makes it.
 */
#include "game/levels/level2/searches.h"

#include "game/levels/levels.h"

namespace qm {

void AddLevel2Searches(Catalog& catalog) {
  AddHiddenObjectScene(catalog, LevelId::level2, "insorting", MakeInSorting);
  AddHiddenObjectScene(catalog, LevelId::level2, "intruck", MakeInTruck);
  AddHiddenObjectScene(catalog, LevelId::level2, "truck", MakeTruck);
}

}  // namespace qm
