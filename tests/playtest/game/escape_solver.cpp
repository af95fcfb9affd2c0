/*
 * Measures each crossing's distance from the goal with a breadth-first search, then walks dororu
 * there, pressing at each crossing an arrow that leads one move nearer. The position is read from
 * the scene before every press, so the walk can start at any crossing the search reached.
 */
#include "playtest/game/escape_solver.h"

#include <deque>
#include <map>

#include "game/levels/level1/mg_escape/drains.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

// For each crossing, its distance in moves from the goal.
std::map<int, int> MovesToGoal() {
  std::map<int, int> moves{{drains::kGoal, 0}};
  for (std::deque open{drains::kGoal}; !open.empty(); open.pop_front()) {
    for (const drains::Arrow arrow : drains::kArrows) {
      const std::optional<int> next = drains::Link(open.front(), arrow);
      // emplace refuses a crossing already in the map, so the first and shortest distance stands
      // and the search ends: the goal has 0, its neighbours 1, theirs 2.
      if (next && moves.emplace(*next, moves[open.front()] + 1).second) open.push_back(*next);
    }
  }
  return moves;
}

int CrossingOfDero(Scene& scene, const std::string& prefix) {
  const Point dero = scene.GetNodePosition(prefix + "dero");
  for (int crossing = 1; crossing <= drains::kCrossings; ++crossing) {
    const Point marker = scene.GetNodePosition(Cat(prefix, "cross_", crossing));
    if (marker.x == dero.x && marker.y == dero.y) return crossing;
  }
  throw PlayFailure("Dororu stands on no crossing");
}

}  // namespace

void SolveEscape(GamePlayer& player) {
  player.Settle();
  const std::string prefix = Cat("obj_", player.CurrentRoom().substr(std::size("mg_") - 1), "_");
  const std::map<int, int> moves = MovesToGoal();
  for (int left = moves.at(CrossingOfDero(player.scene(), prefix)); left > 0; --left) {
    const int crossing = CrossingOfDero(player.scene(), prefix);
    for (const drains::Arrow arrow : drains::kArrows) {
      const std::optional<int> next = drains::Link(crossing, arrow);
      // From distance 3 only a link to distance 2 will do; where two arrows qualify, the break
      // keeps it to one press.
      if (!next || moves.at(*next) != left - 1) continue;
      player.Press(Cat(prefix, "arrows_", static_cast<int>(arrow)));
      player.Settle();
      break;
    }
  }
}

}  // namespace qm
