// NOT-BUILT-YET
#include "game/levels/common/bonus_rooms.h"

namespace qm {

// Neither body touches the HUD or the room shown.
void BonusRooms::EnterBonusRm(Name) {}
void BonusRooms::ExitBonusRm() {}

}  // namespace qm
