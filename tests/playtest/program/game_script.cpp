#include "playtest/program/game_script.h"

#include "playtest/scene_viewer.h"
#include "playtest/script.h"

namespace qm {

void PlayGameScript(const PlayerOptions& options, std::istream& text, std::ostream& out) {
  const SceneView view{.folder = "assets/playtest", .node = "rm_playtest"};
  Player player([&](Host& host) { return std::make_unique<SceneViewer>(host, view); }, options);
  Script script(player, out);
  script.Run(text);
  player.Close();
}

}  // namespace qm
