#include "game/levels/level3/searches.h"

#include "game/levels/levels.h"

namespace qm {

void AddLevel3Searches(Catalog& catalog) {
  AddHiddenObjectScene(catalog, LevelId::level3, "mill", MakeMill);
  AddHiddenObjectScene(catalog, LevelId::level3, "stones", MakeStones);
  AddHiddenObjectScene(catalog, LevelId::level3, "instoragecloset", MakeInStorageCloset);
}

}  // namespace qm
