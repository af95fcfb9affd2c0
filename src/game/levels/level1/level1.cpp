// NOT-BUILT-YET
#include "game/levels/levels.h"

namespace qm {

void AddLevel1(Catalog&) {}

}  // namespace qm
