// What it costs to boot the game, and to go from the menu into chapter 1 until its first room is on screen.

#include <benchmark/benchmark.h>

#include <chrono>

#include "game/shared/common.h"
#include "game/shared/room.h"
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

// A player with a profile in chapter 1, booted again: in the menu level, with nothing of the chapter read.
struct Menu {
  Menu() {
    NewGame(player);
    player.Restart();
  }
  void ToMenu() {
    player.level().common().LevelSwitch(MenuEntry::game);
    player.WaitUntil([&] { return player.level().request().level == LevelId::menu; }, "the menu");
  }
  // Asks for chapter 1 and ticks until its first room is in the shown tree.
  void EnterChapter() {
    player.level().common().LevelSwitch(LevelId::level1);
    while (player.level().request().level != LevelId::level1 || player.CurrentRoom().empty() ||
           !player.scene().IsShown(player.CurrentRoom()))
      player.Step();
  }

  GamePlayer player;
};

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The level switch, window-less: the menu level goes, chapter 1 is read and built, and its room is put on
// screen. The first time in a run, and again when the files have been read once.
void LoadChapter(benchmark::State& state) {
  Menu menu;
  const bool again = state.range(0) != 0;
  if (again) menu.EnterChapter();
  for ([[maybe_unused]] auto _ : state) {
    if (!again) menu.player.Restart();
    const Clock::time_point start = Clock::now();
    menu.EnterChapter();
    state.SetIterationTime(SecondsSince(start));
    if (again) menu.ToMenu();
  }
}
BENCHMARK(LoadChapter)->ArgName("again")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

// The first time, with the first frame drawn in software at 1366 x 768, as a window would.
void LoadChapterAndDraw(benchmark::State& state) {
  Menu menu;
  for ([[maybe_unused]] auto _ : state) {
    menu.player.Restart();
    Renderer renderer{menu.player.host().assets, static_cast<int>(kWideLayoutWidth),
                      static_cast<int>(kFieldHeight)};
    const Clock::time_point start = Clock::now();
    menu.EnterChapter();
    renderer.DrawFrame(menu.player.scene());
    state.SetIterationTime(SecondsSince(start));
  }
}
BENCHMARK(LoadChapterAndDraw)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace qm
