// How every chapter of the story, and the bonus chapter, starts.
#pragma once

#include <functional>

#include "game/shared/chapter.h"
#include "platform/scene/scene.h"

namespace qm {

class Level;

// `init_items` mounts the chapter's inventory items and sets up the complex ones.
void StartStoryChapter(Level& level, ChapterTable game, Name first_room,
                       const std::function<void(Level&)>& init_items);

}  // namespace qm
