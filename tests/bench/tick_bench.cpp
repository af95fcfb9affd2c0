// What a tick of chapter 1 costs when nothing happens: in each place, and with ever more places parked.

#include <benchmark/benchmark.h>

#include <array>

#include "game/shared/common.h"
#include "game/shared/room.h"
#include "playtest/game/front_end.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr std::array<Name, 14> kPlaces{
    "rm_crater", "ho_inplane",     "mg_climbdown",   "rm_mainstreet",           "ho_inkiosk",
    "rm_cellar", "mg_escape",      "rm_yard",        "rm_mastershouse",         "ho_story",
    "rm_street", "rm_lillyshouse", "ho_botanicshop", "mg_makingshininglampbase"};

// A new game, sent straight to a place and left there until all is still.
struct Chapter {
  explicit Chapter(Name place) {
    NewGame(player);
    player.level().common().EnterRoom(place, false);
    player.WaitUntil([&] { return !player.level().room().IsSwitching(); }, "the place");
    player.Settle();
    player.Hover(kFieldCentre);
  }
  void Tick() { player.application().Tick(Player::kFrame); }

  // Copies of every parked place, parked beside them, so that the level holds many more nodes than it shows.
  void ParkCopies(int copies) {
    Scene& scene = player.scene();
    const std::vector<std::string> parked = scene.GetNodeFamily(kRoomHub).children;
    for (int copy = 0; copy < copies; ++copy) {
      for (const std::string& place : parked) scene.DuplicateNode(place, Cat("_copy", copy), true, kRoomHub);
    }
  }

  // The node and its descendants; with `shown`, only those that are visible through all their ancestors.
  int Count(Name node, bool shown) {
    int count = 1;
    for (const std::string& child : player.scene().GetNodeFamily(node).children) {
      if (!shown || player.scene().Props(child).visible) count += Count(child, shown);
    }
    return count;
  }

  GamePlayer player;
};

void IdleTick(benchmark::State& state) {
  const Name place = kPlaces.at(static_cast<std::size_t>(state.range(0)));
  Chapter chapter(place);
  for ([[maybe_unused]] auto _ : state) chapter.Tick();
  state.SetLabel(std::string(place));
  state.counters["shown"] = chapter.Count(SceneOrigin, true);
}
BENCHMARK(IdleTick)->DenseRange(0, kPlaces.size() - 1)->Unit(benchmark::kMicrosecond);

// In the place whose idle tick costs most, with each of the other places parked once and then so many times
// over.
void IdleTickWithParkedCopies(benchmark::State& state) {
  Chapter chapter("ho_inkiosk");
  chapter.ParkCopies(static_cast<int>(state.range(0)));
  chapter.Tick();
  for ([[maybe_unused]] auto _ : state) chapter.Tick();
  state.counters["parked"] =
      static_cast<double>(chapter.player.scene().GetNodeFamily(kRoomHub).children.size());
  state.counters["nodes"] = chapter.Count(kRoomHub, false);
}
BENCHMARK(IdleTickWithParkedCopies)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qm
