// The events of chapter 3, and what each needs first.
#pragma once

#include "game/shared/chapter.h"

namespace qm {

std::vector<QuestRow> Level3Quest();

}  // namespace qm
