// How every chapter of the story, and the bonus chapter, starts.
#pragma once

#include "game/levels/common/widget_sets.h"
#include "game/shared/chapter.h"
#include "platform/scene/scene.h"

namespace qm {

class Level;

// The catalog must hold the chapter's inventory items as the place "<chapter>_inv".
void StartStoryChapter(Level& level, ChapterTable game, Name first_room,
                       int coins_layer = kRewardButtonsLayer);

}  // namespace qm
