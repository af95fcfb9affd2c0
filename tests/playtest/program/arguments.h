// The command line of the playtest program.
#pragma once

#include <optional>
#include <string>

#include "playtest/game/walker.h"
#include "playtest/player.h"
#include "playtest/scene_viewer.h"

namespace qm {

struct PlaytestArguments {
  std::optional<int> exit_status;  // Set when all is said: after the help, or a mistake.
  PlayerOptions player;
  bool verbose = false;

  // Of these four at most one is given; none for "playtest scene".
  std::string script_file;
  std::string walk_level;
  std::string gallery_dir;
  bool kinds = false;

  WalkOptions walk;
  std::optional<int> monkey_steps;  // Set when a monkey breaks into the walk.

  SceneView view;
  std::string picture_file;  // Empty to open a window.
  double at_seconds = 0;
  bool narrow = false;
  bool areas = false;
};

PlaytestArguments ParsePlaytestArguments(int argc, char** argv);

}  // namespace qm
