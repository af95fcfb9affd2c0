/*
 * Works out the whole trail in memory before pressing an arrow: the scene is read into a
 * TrailMaze, the search runs on copies of it, and the directions found are pressed one by one.
 */
#include "playtest/game/tracingext_solver.h"

#include <cmath>
#include <optional>
#include <vector>

#include "game/levels/levelext/mg_tracingext/trail_maze.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

using Way = std::vector<TrailMaze::Direction>;

// Searches depth first and gives the first way found, not the shortest. An empty way means already
// won, nullopt a dead end. No visited boards are kept, so the search relies on moves never coming
// back to an earlier one.
std::optional<Way> WayToGoal(const TrailMaze& maze) {
  if (maze.IsWon()) return Way{};
  for (const TrailMaze::Direction direction : TrailMaze::kDirections) {
    if (maze.Slide(direction).empty()) continue;
    TrailMaze next = maze;
    next.Move(direction);
    if (std::optional<Way> rest = WayToGoal(next)) {
      rest->insert(rest->begin(), direction);
      return rest;
    }
  }
  return std::nullopt;
}

TrailMaze ReadBoard(GamePlayer& player, const std::string& prefix) {
  const NodeProps& token = player.scene().Props(Cat("obj_", prefix, "dero"));
  const auto column = std::lround((token.pos_x - TrailMaze::X(1)) / (TrailMaze::X(2) - TrailMaze::X(1)));
  const auto row = std::lround((token.pos_y - TrailMaze::Y(1)) / (TrailMaze::Y(9) - TrailMaze::Y(1)));
  std::vector<bool> open;
  for (int node = 1; node <= TrailMaze::kNodes; ++node) {
    const std::string stud = Cat("anm_", prefix, "way_", node, "_open");
    open.push_back(!player.scene().Exists(stud) || player.scene().Props(stud).frame == 0);
  }
  Fields board;
  // Nodes count from 1 along the rows: row 0, column 0 is node 1, and row 1, column 0 is kColumns
  // + 1.
  board.Set("state", static_cast<int>(row * TrailMaze::kColumns + column + 1));
  board.Set("mas", open);
  return TrailMaze::FromSaved(board).value_or(TrailMaze());
}

}  // namespace

void SolveTracingExt(GamePlayer& player) {
  player.Settle();
  const std::string room = player.CurrentRoom();
  // The literal's size counts its closing null, hence the 1 taken off: "mg_tracingext" gives
  // "tracingext_".
  const std::string prefix = Cat(room.substr(std::size("mg_") - 1), "_");
  std::optional<Way> way = WayToGoal(ReadBoard(player, prefix));
  if (!way) {
    player.Press("obj_int_button_reset_impl");
    player.Settle();
    way = WayToGoal(ReadBoard(player, prefix));
  }
  if (!way) return;
  for (const TrailMaze::Direction direction : *way) {
    // The winning slide can leave the room, and the arrows with it.
    if (player.CurrentRoom() != room) return;
    player.Press(Cat("obj_", prefix, "arrows_", static_cast<int>(direction)));
    player.Settle();
  }
}

}  // namespace qm
