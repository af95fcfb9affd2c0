// NOT-BUILT-YET: goes straight into chapter 1.
#include "game/levels/levels.h"
#include "game/shared/common.h"
#include "game/shared/level.h"
#include "platform/host.h"

namespace qm {

void AddMenu(Catalog& catalog) {
  catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
    level.host.profiles.CreateProfile("PLAYER");
    level.common().LevelSwitch(LevelId::level1);
  };
}

}  // namespace qm
