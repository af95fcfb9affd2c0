// The playtest program: how the game is tested and looked at without a window (docs/testing.md).

#include <fstream>
#include <iostream>

#include "platform/desktop/frame_loop.h"
#include "playtest/game/monkey.h"
#include "playtest/game/tours.h"
#include "playtest/program/arguments.h"
#include "playtest/program/game_script.h"

namespace qm {
namespace {

void RunScript(const PlaytestArguments& arguments) {
  if (arguments.script_file == "-") return PlayGameScript(arguments.player, std::cin, std::cout);
  std::ifstream file(arguments.script_file);
  if (!file) throw std::runtime_error("Cannot read " + arguments.script_file);
  PlayGameScript(arguments.player, file, std::cout);
}

// Both outcomes share one boot: without a picture file a window opens on a host made here,
// otherwise a Player makes the host and saves a single picture.
void ShowScene(const PlaytestArguments& arguments) {
  const Boot boot = [&](Host& host) {
    host.display.ApplyWideLayout(!arguments.narrow);
    auto viewer = std::make_unique<SceneViewer>(host, arguments.view);
    const auto at = std::chrono::round<Duration>(std::chrono::duration<double>(arguments.at_seconds));
    // The ticks add up to the time asked for: 2.5 frames give ticks of 1, 1 and 0.5 frames, and 2
    // frames give 1, 1 and 0. A time of 0 still gives one tick of no length.
    for (Duration left = at; left >= Duration::zero(); left -= Player::kFrame) {
      viewer->Tick(std::min(left, Player::kFrame));
    }
    if (arguments.areas) viewer->OutlineAreas();
    return viewer;
  };

  if (arguments.picture_file.empty()) {
    // Declared before the host, so that the folder outlives it.
    const TempDir scratch;
    Host host(MakeHostOptions(arguments.player, scratch));
    RunWindow(host, boot);
  } else {
    // The boot has already let the time pass and the constructor steps no frame, so the picture
    // shows the scene at just that time.
    Player(boot, arguments.player).Shot(arguments.picture_file);
  }
}

int Playtest(int argc, char** argv) {
  PlaytestArguments arguments = ParsePlaytestArguments(argc, argv);
  if (arguments.exit_status) return *arguments.exit_status;

  // A content fault fails the run only at its end, so that one run shows them all, and its pictures too.
  bool content_fault = false;
  arguments.player.fail_on_content_fault = false;
  // The sink refers to locals of this function, so whatever holds a copy of the options must be
  // gone before it returns.
  arguments.player.log = [&](std::string_view line) {
    const bool is_fault = line.starts_with("Content fault");
    content_fault = content_fault || is_fault;
    if (is_fault || arguments.verbose) std::cerr << line << '\n';
  };

  // The order of the tests matters. A monkey sets walk_level as well and has to come before the
  // walks; levelscr has to come before the general test for "level", which it would also pass.
  // When nothing matches, the command was scene.
  if (!arguments.script_file.empty()) {
    RunScript(arguments);
  } else if (arguments.monkey_steps) {
    GamePlayer player(arguments.player);
    Monkey monkey(player, arguments.walk, *arguments.monkey_steps, arguments.verbose ? &std::cerr : nullptr);
    std::cout << monkey.PlayChapter() << '\n';
  } else if (arguments.walk_level == "story") {
    GamePlayer player(arguments.player);
    std::cout << Walker(player, arguments.walk).WalkStory() << '\n';
  } else if (arguments.walk_level == "all") {
    std::cout << WalkWholeGame(arguments.player, arguments.walk) << '\n';
  } else if (arguments.walk_level == "levelscr") {
    std::cout << WalkReplays(arguments.player) << '\n';
  } else if (arguments.walk_level.starts_with("level")) {
    GamePlayer player(arguments.player);
    std::cout << Walker(player, arguments.walk).WalkChapter() << '\n';
  } else if (arguments.kinds) {
    std::cout << WalkForKinds(arguments.player, !arguments.narrow) << '\n';
  } else if (!arguments.gallery_dir.empty()) {
    WriteGallery(arguments.player, arguments.gallery_dir, !arguments.narrow);
  } else {
    ShowScene(arguments);
  }
  return content_fault ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace qm

// A play that goes wrong throws past the exit status at the end of Playtest and ends here, with
// its message on standard error.
int main(int argc, char** argv) {
  try {
    return qm::Playtest(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
