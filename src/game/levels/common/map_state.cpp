// NOT-BUILT-YET
#include "game/levels/common/map_state.h"

namespace qm {

// Calls to these four are accepted and change nothing.
void MapState::VisitMapRoom(Name) {}
void MapState::UpdateMapTime(Name) {}
void MapState::LockMapRoom(Name, bool) {}
void MapState::MapSetTask() {}

}  // namespace qm
