// Conversations as steps.
#pragma once

#include "game/levels/common/steps.h"

namespace qm {

namespace steps {

struct Line {
  std::string character;
  Steps on_start;
};

enum class Speakers { kOneAtATime, kTogether };

// Lasts until the player has pressed through every line. `figure` is the room's own picture of the speaker.
Step Dialogue(Name name, Speakers speakers, std::vector<Line> lines, Name figure = {});

// Shows a line's mouth, and makes it move with the part of `figure` that has this tag.
Step LipSync(Name video, Name figure, Name tag = "lips");

// Sets what follows the clip that an animation plays by itself.
Step AfterOwnClip(Name animation, Steps steps);

// Once the gesture of `figure` has ended, it goes on talking in the clip `rest`, and `held_out` runs.
Step HandsOver(Name figure, Name rest, const Steps& held_out);

}  // namespace steps

}  // namespace qm
