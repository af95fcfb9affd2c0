/*
 * Rebuilds the safe's state from the scene as three values: the slider's point, its direction and
 * a bit mask of open locks. Route searches breadth first over point and mask for the fewest
 * pushes, and the solver then turns the dial to face each push before pressing the up button.
 * Turns cost nothing in the search, so the route is shortest in pushes and not in presses. After
 * the first reading the state is followed in memory only.
 */
#include "playtest/game/openingsafe_solver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <queue>

#include "game/levels/levelext/mg_openingsafeext/safe_track.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

// One bit for each lock, lock 1 lowest: three locks give binary 111, or 7.
constexpr int kAllOpen = (1 << safe::kLocks) - 1;
// Where the stethoscope first stands on the door, clear of the dial's buttons.
constexpr Point kDoorMiddle{540, 360};

// The directions of the pushes that open the locks still shut, fewest first.
std::vector<safe::Direction> Route(const safe::Track& track, int from, int open) {
  using State = std::pair<int, int>;  // A point and the locks open.
  // Holds the state before each one and the push between them. The locks are part of the state, so
  // a point may be crossed again once another lock is open.
  std::map<State, std::pair<State, safe::Direction>> came;
  std::queue<State> waiting;
  waiting.emplace(from, open);
  // Marks the start as met. Its value is never read, as the walk back stops on reaching the start.
  came[{from, open}] = {{0, 0}, safe::kRight};
  while (!waiting.empty()) {
    const State at = waiting.front();
    waiting.pop();
    if (at.second == kAllOpen) {
      std::vector<safe::Direction> route;
      for (State step = at; step != State{from, open}; step = came[step].first)
        route.push_back(came[step].second);
      std::ranges::reverse(route);
      return route;
    }
    for (const safe::Direction direction : {safe::kRight, safe::kDown, safe::kLeft, safe::kUp}) {
      const int to = safe::WayFrom(track, at.first, direction);
      if (to == 0) continue;
      const int lock = safe::LockAt(to);
      // Reaching lock 2 with only lock 1 open turns mask 1 into 1 | 2 = 3. An open lock stays
      // open, so passing it again changes nothing.
      const State next{to, lock != 0 ? at.second | 1 << (lock - 1) : at.second};
      if (came.emplace(next, std::pair{at, direction}).second) waiting.push(next);
    }
  }
  throw PlayFailure("The safe's locks cannot be reached");
}

}  // namespace

void SolveOpeningSafe(GamePlayer& player) {
  player.Settle();
  const std::string room = player.CurrentRoom();
  const std::string id = room.substr(std::size("mg_") - 1);
  const auto node = [&](Name kind, const auto&... rest) { return Cat(kind, "_", id, "_", rest...); };
  const safe::Track& track = id.ends_with(kReplaySuffix) ? safe::ReplayTrack() : safe::StoryTrack();

  // A stethoscope left lying over a button is pushed back onto the door's middle first.
  const std::string handle = node("obj", "stethoscope");
  const bool covered = std::ranges::any_of(
      std::array{node("obj", "button_left"), node("obj", "button_right"), node("spr", "button_up")},
      [&](const std::string& button) { return !player.CanPress(button); });
  if (covered && player.scene().Exists(handle) && player.CanPress(handle)) {
    player.Drag(handle, kDoorMiddle);
    player.Settle();
  }

  const NodeProps& slider = player.scene().Props(node("spr", "slider"));
  int point = 0;
  for (int candidate = 1; candidate <= safe::kPoints; ++candidate) {
    // The slider counts as standing on a point when it is less than one unit off on both axes.
    const Point at = safe::PointOf(track, candidate).at;
    if (std::abs(at.x - slider.pos_x) < 1 && std::abs(at.y - slider.pos_y) < 1) point = candidate;
  }
  if (point == 0) throw PlayFailure("The slider stands on no point of the track");
  // The dial shows the direction; between turns it stands at 4.71 to -4.71.
  int turn = safe::kStartTurn;
  for (int candidate = 2; candidate <= 8; ++candidate) {
    if (std::abs(safe::AngleOf(candidate) - slider.ang) < 0.01) turn = candidate;
  }
  int open = 0;
  for (int lock = 1; lock <= safe::kLocks; ++lock) {
    // A lock is read as open by how far its inner part has moved along x.
    if (player.scene().Props(node("spr", "lock_open_in_", lock)).pos_x > 40) open |= 1 << (lock - 1);
  }

  for (const safe::Direction direction : Route(track, point, open)) {
    // Right turns needed, from 0 to 3; adding 4 keeps the remainder from going negative. From
    // direction 3 to direction 0 it is (0 - 3 + 4) % 4 = 1. Three rights are replaced by a single
    // left.
    const int rights = (direction - safe::DirectionOf(turn) + 4) % 4;
    const bool left = rights == 3;
    for (int press = 0; press < (left ? 1 : rights); ++press) {
      player.Press(node("obj", left ? "button_left" : "button_right"));
      player.Settle();
      // Kept in step with each press, because the next push works out its turns from here.
      turn = safe::Turned(turn, !left);
    }
    player.Press(node("spr", "button_up"));
    player.Settle();
  }
}

}  // namespace qm
