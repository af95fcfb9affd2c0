// The events of chapter 2, and what each needs first.
#pragma once

#include "game/shared/chapter.h"

namespace qm {

std::vector<QuestRow> Level2Quest();

}  // namespace qm
