/*
 * Enters four hidden-object scenes in the catalog passed in, all under level 1, pairing the name
 * of each with its maker function.
 */
#include "game/levels/level1/searches.h"

#include "game/levels/levels.h"

namespace qm {

void AddLevel1Searches(Catalog& catalog) {
  AddHiddenObjectScene(catalog, LevelId::level1, "botanicshop", MakeBotanicShop);
  AddHiddenObjectScene(catalog, LevelId::level1, "inkiosk", MakeInKiosk);
  AddHiddenObjectScene(catalog, LevelId::level1, "inplane", MakeInPlane);
  AddHiddenObjectScene(catalog, LevelId::level1, "story", MakeStory);
}

}  // namespace qm
