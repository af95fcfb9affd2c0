// Cut-scenes: steps that last until the scene has ended or the player has skipped it, and end only once.
#pragma once

#include "game/levels/common/steps.h"

namespace qm::steps {

// Sounds go by SoundPath, and may be empty.
struct SceneSounds {
  std::string effect;
  std::string voice;
};

// A full-screen video. Music and ambience stop for it.
Step CutScene(Name video, const SceneSounds& sounds);
// The same, with music and ambience going on under it.
Step CutSceneOverMusic(Name video, const SceneSounds& sounds);

struct Subtitle {
  std::string text_id;
  double delay = 0;  // Seconds.
};

// Something that happens in the room itself, with the HUD faded away and a skip button.
// Skipping does not stop `show`: the event's handler deletes or poses what it moves. A scene that winds down
// by `wind_down` ends with it: it follows `show`, and a skip starts it at once, over again if it has begun,
// in the place of what `show` still had to do; its sounds then stop at the end.
Step ScriptedScene(const SceneSounds& sounds, const Subtitle& subtitle, const Steps& show,
                   const Steps& wind_down = {});

}  // namespace qm::steps
