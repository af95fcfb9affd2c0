// NOT-BUILT-YET
#include "game/levels/levels.h"

namespace qm {

void AddLevelScr(Catalog&) {}

}  // namespace qm
