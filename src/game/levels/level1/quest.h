// The events of chapter 1, and what each needs first.
#pragma once

#include "game/shared/chapter.h"

namespace qm {

std::vector<QuestRow> Level1Quest();

}  // namespace qm
