/*
 * Enters the "mill" hidden-object scene in the catalog under level3, passing its factory uncalled.
 */
#include "game/levels/level3/searches.h"

#include "game/levels/levels.h"

namespace qm {

void AddLevel3Searches(Catalog& catalog) { AddHiddenObjectScene(catalog, LevelId::level3, "mill", MakeMill); }

}  // namespace qm
