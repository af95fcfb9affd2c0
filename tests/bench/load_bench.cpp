// What it costs to boot the game, and to go from the menu into a chapter until its first room is on screen.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "game/shared/common.h"
#include "game/shared/profile_data.h"
#include "game/shared/room.h"
#include "platform/assets/assets.h"
#include "platform/desktop/renderer.h"
#include "playtest/game/front_end.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

// From the process's point of view: the host, the menu level and its first tick, without a window.
void BootToMenu(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    GamePlayer player;
    player.Step();
  }
}
BENCHMARK(BootToMenu)->Unit(benchmark::kMillisecond)->UseRealTime();

// A player whose story stands in the chapter, booted again: in the menu level, with nothing of the chapter
// read.
struct Menu {
  explicit Menu(LevelId chapter) {
    NewGame(player);
    if (chapter != LevelId::level1) EnterChapter(chapter);
    player.Restart();
  }
  void ToMenu() {
    player.level().common().LevelSwitch(MenuEntry::game);
    player.WaitUntil([&] { return player.level().request().level == LevelId::menu; }, "the menu");
  }
  // Asks for the chapter and ticks until its first room is in the shown tree.
  void EnterChapter(LevelId chapter) {
    player.level().common().LevelSwitch(chapter);
    while (player.level().request().level != chapter || player.CurrentRoom().empty() ||
           !player.scene().IsShown(player.CurrentRoom()))
      player.Step();
  }

  GamePlayer player;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The chapters by their place in LevelId: the three of the story, the bonus chapter and the replays'
// mystery room.
constexpr int kChapters = 5;

// What came before the load.
enum After : std::int64_t {
  kBoot,  // A boot, and at once the chapter: nothing of it has been read.
  kLoad,  // The same chapter, loaded before: its files have been read.
  kMenu,  // The main menu, until it has read the chapter's files in the background, as it does while it is
          // read.
};

// The level switch, window-less: the menu level goes, the chapter is read and built, and its room is put on
// screen.
void LoadChapter(benchmark::State& state) {
  const auto chapter = static_cast<LevelId>(state.range(0));
  const auto after = static_cast<After>(state.range(1));
  Menu menu(chapter);
  state.SetLabel(std::string(ToString(chapter)));
  if (after == kLoad) menu.EnterChapter(chapter);
  for ([[maybe_unused]] auto _ : state) {
    if (after != kLoad) menu.player.Restart();
    if (after == kMenu) {
      ReachMainMenu(menu.player);
      menu.player.host().assets.AwaitModulesAhead();
    }
    const Clock::time_point start = Clock::now();
    menu.EnterChapter(chapter);
    state.SetIterationTime(SecondsSince(start));
    if (after == kLoad) menu.ToMenu();
  }
}
BENCHMARK(LoadChapter)
    ->ArgNames({"chapter", "after"})
    ->ArgsProduct({benchmark::CreateDenseRange(1, kChapters, 1), {kBoot, kLoad, kMenu}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// The first time, with the first frame drawn in software at 1366 x 768, as a window would.
void LoadChapterAndDraw(benchmark::State& state) {
  Menu menu(LevelId::level1);
  for ([[maybe_unused]] auto _ : state) {
    menu.player.Restart();
    Renderer renderer{menu.player.host().assets, static_cast<int>(kWideLayoutWidth),
                      static_cast<int>(kFieldHeight)};
    const Clock::time_point start = Clock::now();
    menu.EnterChapter(LevelId::level1);
    renderer.DrawFrame(menu.player.scene());
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(LoadChapterAndDraw)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace qm
