#include "game/levels/levels.h"

namespace qm {

Catalog GameCatalog() {
  Catalog catalog;
  AddMenu(catalog);
  AddLevel1(catalog);
  AddLevelScr(catalog);
  return catalog;
}

}  // namespace qm
