/*
 * Works out how far the token slides over a fixed grid of links and closes the nodes that it
 * enters. Slide walks from the token through Linked until a link is missing or a node is closed,
 * and changes nothing; Move takes the same walk and applies it. Save and FromSaved carry the token
 * and the open flags between visits. Nodes count from 1 and the arrays from 0, hence each `node -
 * 1`.
 */
#include "game/levels/levelext/mg_tracingext/trail_maze.h"

#include <string_view>

namespace qm {
namespace {

// The directions of each node's links, row by row: D down, L left, U up, R right. A link stands at both of
// its ends.
constexpr std::array<std::string_view, TrailMaze::kNodes> kLinks{
    "R",   "DL",   "",     "D",   "",    "DR",   "LR",  "DL",  //
    "",    "DUR",  "DLR",  "DLU", "",    "DU",   "",    "DU",  //
    "DR",  "DLUR", "DLUR", "LUR", "DLR", "DLUR", "DLR", "LU",  //
    "DUR", "LUR",  "DLU",  "",    "DUR", "LUR",  "DLU", "",    //
    "DU",  "",     "DUR",  "DLR", "LU",  "",     "UR",  "DL",  //
    "DUR", "DLR",  "DLU",  "DU",  "",    "D",    "",    "DU",  //
    "UR",  "LUR",  "LUR",  "LUR", "LR",  "LUR",  "LR",  "LU"};

constexpr char Letter(TrailMaze::Direction direction) {
  switch (direction) {
    case TrailMaze::kDown:
      return 'D';
    case TrailMaze::kLeft:
      return 'L';
    case TrailMaze::kUp:
      return 'U';
    case TrailMaze::kRight:
      return 'R';
  }
  return ' ';
}

constexpr int Step(TrailMaze::Direction direction) {
  switch (direction) {
    case TrailMaze::kDown:
      return TrailMaze::kColumns;
    case TrailMaze::kLeft:
      return -1;
    case TrailMaze::kUp:
      return -TrailMaze::kColumns;
    case TrailMaze::kRight:
      return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> TrailMaze::Linked(int node, Direction direction) {
  // The range test comes first, so that `at` is not asked for an index outside the table. The
  // grid's edges need no test, since no link in the table points outwards.
  if (node < 1 || node > kNodes || kLinks.at(node - 1).find(Letter(direction)) == std::string_view::npos)
    return std::nullopt;
  return node + Step(direction);
}

TrailMaze::TrailMaze() {
  open_.fill(true);
  open_.at(kStart - 1) = false;
}

std::optional<TrailMaze> TrailMaze::FromSaved(const Fields& saved) {
  const std::optional<int> state = saved.Int("state", 1, kNodes);
  const auto mas = saved.Flags("mas", kNodes);
  if (!state || !mas || mas->at(*state - 1)) return std::nullopt;
  TrailMaze maze;
  maze.token_ = *state;
  for (int node = 1; node <= kNodes; ++node) maze.open_.at(node - 1) = mas->at(node - 1);
  return maze;
}

void TrailMaze::Save(Fields& saved) const {
  saved.Set("state", token_);
  // 1 for an open node and 0 for a closed one; saves that kept true and false read the same.
  saved.Set("mas", std::vector<int>(open_.begin(), open_.end()));
}

std::vector<int> TrailMaze::Slide(Direction direction) const {
  std::vector<int> entered;
  // From node 56 with all the others open, up gives 48 and 40 and ends there, as 40 has no link
  // up.
  for (int at = token_; const std::optional<int> next = Linked(at, direction);) {
    if (!IsOpen(*next)) break;
    entered.push_back(*next);
    at = *next;
  }
  return entered;
}

void TrailMaze::Move(Direction direction) {
  // The loop runs over the finished result of Slide, so closing nodes inside it does not cut the
  // walk short.
  for (const int node : Slide(direction)) {
    open_.at(node - 1) = false;
    token_ = node;
  }
}

}  // namespace qm
