// The events of the bonus chapter, and what each needs first.
#pragma once

#include "game/shared/chapter.h"

namespace qm {

std::vector<QuestRow> LevelExtQuest();

}  // namespace qm
