/*
 * Draws the wall's rules as five tiles and carries presses back to them. `wall_` holds the
 * quarters, and a tile's angle is its quarters times `kDelta`. Restore settles `wall_` before
 * drawing it; a press or a skip animates from the angle that `wall_` gives, and both end in Win.
 */
#include "game/levels/level2/rm_nearmineentrance/memory_wall_puzzle.h"

#include <algorithm>

namespace qm {
namespace {

using namespace steps;

constexpr Name kGroup = "obj_memorywall_mmg";
// A quarter turn, clockwise. Saved angles and the tiles' drawing keep to this rounded figure.
constexpr double kDelta = -1.57;
// A whole turn, -6.28, which looks like 0. A tile at 3 quarters (-4.71) reaches it by going on the
// same way, where 0 would spin it back.
constexpr double kUpright = 4 * kDelta;
constexpr double kTurnSeconds = 0.3;

std::string Tile(int tile) { return Cat("spr_memorywall_mmg_tile_", tile); }

MemoryWall Upright() { return *MemoryWall::FromState(std::vector<int>(MemoryWall::kTiles, 0)); }

}  // namespace

MemoryWallPuzzle::MemoryWallPuzzle(StoryRoom& room, Spot& wall)
    : RoomPuzzle(room, wall, "memorywall", {"use_geometricpart1", "use_geometricpart2"}) {
  for (int tile = 1; tile <= MemoryWall::kTiles; ++tile) {
    HoverCursor(Tile(tile), CURSOR_HAND);
    OnPress(Tile(tile), [this, tile] { ItemClick(tile); });
  }
  // The solved tiles stay a moment, then the group shrinks away and the door swings open.
  win_show = {
      Sfx("aud_hide_open_met_slide"),
      Tween(kGroup, Channel::scale_xy, {{0, kLinear, 1, 1}, {0.5, kLinear, 1, 1}, {0.8, kLinear, 0, 0}}),
      Show("anm_memorywall_open_2"),
      Hide("anm_memorywall_xx_2", "spr_memorywall_part_1", "spr_memorywall_part_2"),
      Clip("anm_memorywall_open_2", "open_door_2")};
  win.HintAt(kGroup)
      .Loc(Delete("spr_nearmineentrance_memorywall_cap_2_close"),
           Show("spr_nearmineentrance_memorywall_cap_2_open"))
      .Zz(Delete(kGroup, "anm_memorywall_xx_2", "spr_memorywall_part_1", "spr_memorywall_part_2"),
          Pose("anm_memorywall_open_2", 500), Enable("spr_memorywall_nameplate"));
}

// The tiles are saved from the first opening on, and a reset saves the start.
void MemoryWallPuzzle::Restore(const Fields& saved) {
  const auto state = saved.Ints("state", 0, MemoryWall::kQuarters - 1, MemoryWall::kTiles);
  // A list that is absent or does not fit falls back to the starting quarters 3, 1, 0, 2, 3.
  wall_ = (state ? MemoryWall::FromState(*state) : std::nullopt).value_or(MemoryWall());
  MemorywallSave();
  MemorywallLoad();
}

void MemoryWallPuzzle::MemorywallSave() { Saved().Set("state", wall_.ToState()); }

void MemoryWallPuzzle::MemorywallLoad() {
  for (int tile = 1; tile <= MemoryWall::kTiles; ++tile)
    scene.SetSceneProps(Tile(tile), {prop::ang = wall_.Quarters(tile) * kDelta});
}

void MemoryWallPuzzle::ShowSolved() {
  wall_ = Upright();
  MemorywallLoad();
}

void MemoryWallPuzzle::ItemClick(int tile) {
  const double from = wall_.Quarters(tile) * kDelta;
  RunLocked(*this,
            {Sfx("aud_turn_chip"), Tween(Tile(tile), Channel::ang,
                                         {{0, kEaseBoth, from}, {kTurnSeconds, kEaseBoth, from + kDelta}})},
            [this, tile] {
              // The rules turn only after the tween, which took its `from` out of the old
              // quarters.
              wall_.Turn(tile);
              wall_.IsSolved() ? Win() : MemorywallSave();
            });
}

// From the starting position the tiles sweep -1.57, -4.71, 0, -3.14 and -1.57, each in its own
// time, and Win waits for the longest.
void MemoryWallPuzzle::Skip() {
  if (IsEventDone(event())) return;
  double longest = 0;
  for (int tile = 1; tile <= MemoryWall::kTiles; ++tile) {
    // An upright tile starts where it ends, and does not move.
    const double from = wall_.Quarters(tile) == 0 ? kUpright : wall_.Quarters(tile) * kDelta;
    const double seconds = quarter_skip::TurnSeconds(kUpright - from);
    longest = std::max(longest, seconds);
    scene.TweenProperty(Tile(tile), Channel::ang, {{0, kEaseBoth, from}, {seconds, kEaseBoth, kUpright}});
  }
  wall_ = Upright();
  // Input is held until the delayed Win: `wall_` is already upright here, while the tiles on
  // screen are still turning.
  Lock(true);
  DelayFunc(
      quarter_skip::WinDelay(longest), [this] { Win(); }, "zz_memorywall", "tmr_memorywall_anim");
}

}  // namespace qm
