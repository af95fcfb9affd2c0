// What a furnished room costs: to load, and for each frame.

#include <benchmark/benchmark.h>

#include "platform/desktop/renderer.h"
#include "playtest/player.h"
#include "playtest/scene_viewer.h"

namespace qm {
namespace {

struct Room {
  TempDir scratch;
  Host host{MakeHostOptions({}, scratch)};
  SceneViewer viewer{host, {.folder = "assets/levels/level1/rm_crater", .node = "rm_crater"}};
  Renderer renderer{host.assets, static_cast<int>(kWideLayoutWidth), static_cast<int>(kFieldHeight)};
};

// From the files to the first frame, which rasterises the pictures.
void LoadAndShowRoom(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    Room room;
    room.renderer.DrawFrame(room.viewer.CurrentScene());
  }
}
BENCHMARK(LoadAndShowRoom)->Unit(benchmark::kMillisecond)->UseRealTime();

// With the pointer in the room, so that the hover is worked out too.
void TickRoom(benchmark::State& state) {
  Room room;
  room.viewer.CurrentScene().InjectPointerEvent(kFieldCentre, PointerEvent::kMove);
  for ([[maybe_unused]] auto _ : state) room.viewer.Tick(Player::kFrame);
}
BENCHMARK(TickRoom)->Unit(benchmark::kMicrosecond);

void DrawRoomInSoftware(benchmark::State& state) {
  Room room;
  room.renderer.DrawFrame(room.viewer.CurrentScene());
  for ([[maybe_unused]] auto _ : state) room.renderer.DrawFrame(room.viewer.CurrentScene());
}
BENCHMARK(DrawRoomInSoftware)->Unit(benchmark::kMillisecond);

// The room's fire, glow and smoke moving, a frame at a time, in a window of a 1920 x 1080 screen.
void AnimateRoomInSoftware(benchmark::State& state) {
  Room room;
  Renderer renderer{room.host.assets, 1689, 949};
  for (int warm = 0; warm < 60; ++warm) {
    room.viewer.Tick(Player::kFrame);
    renderer.DrawFrame(room.viewer.CurrentScene());
  }
  for ([[maybe_unused]] auto _ : state) {
    room.viewer.Tick(Player::kFrame);
    renderer.DrawFrame(room.viewer.CurrentScene());
  }
}
BENCHMARK(AnimateRoomInSoftware)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qm
