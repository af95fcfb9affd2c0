// What a hint record alone cannot play: each puzzle and search is won here by real presses and drags.
#pragma once

#include "platform/scene/scene.h"

namespace qm {

class GamePlayer;

// It starts with the puzzle in view, in whatever state that is.
using Solver = void (*)(GamePlayer&);

// Null for an event that the hints lead through.
Solver FindSolver(Name event);

}  // namespace qm
