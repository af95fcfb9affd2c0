// The mended metal detector's sweep, which finds one of Master Fenn's three gears in each of three rooms.
#pragma once

#include "game/levels/common/story_room.h"

namespace qm {

// The room's `sweep`th use of the detector (1 to 3): its place "obj_<room>_use_metaldetector", its clip
// "anm_<room>_detector" and the gear "spr_<room>_gear<sweep>3" that it turns up. The detector comes back
// after each sweep but the last; the last gear found closes the hunt for them.
void DescribeGearHunt(StoryRoom& room, int sweep);

}  // namespace qm
