// The shimmer in which a found object vanishes.
#pragma once

#include "game/shared/module.h"

namespace qm {

// Lifts the object over the HUD, fades it out amid sparks in its own shape, destroys it and calls `end`.
void PlayFindEffect(const Module& owner, Name object, double seconds, Callback end);

}  // namespace qm
