// The rules of the crystal's trail under the main street's ice: a token slides from node to node along the
// links of a 7 by 8 grid, as far as the links and the open nodes lead, and every node that it enters closes
// for good. It starts at the bottom right and must reach the top left.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/shared/fields.h"

namespace qm {

class TrailMaze {
 public:
  static constexpr int kRows = 7;
  static constexpr int kColumns = 8;
  static constexpr int kNodes = kRows * kColumns;
  static constexpr int kStart = kNodes;
  static constexpr int kGoal = 1;
  // The arrows, numbered as their buttons are.
  enum Direction { kDown = 1, kLeft = 2, kUp = 3, kRight = 4 };
  static constexpr std::array<Direction, 4> kDirections{kDown, kLeft, kUp, kRight};

  // Node n lies in row (n - 1) / 8 and column (n - 1) % 8, counted from 0 at the top left.
  static int Row(int node) { return (node - 1) / kColumns; }
  static int Column(int node) { return (node - 1) % kColumns; }
  static double X(int node) { return 316.0 + 56.0 * Column(node); }
  static double Y(int node) { return 178.0 + 55.0 * Row(node); }
  // The node that a link leads to from `node` in `direction`, if there is such a link.
  static std::optional<int> Linked(int node, Direction direction);

  TrailMaze();
  // Nothing unless `state` is a node and `mas` holds a flag for each node, with the token's node closed.
  static std::optional<TrailMaze> FromSaved(const Fields& saved);
  void Save(Fields& saved) const;

  int token() const { return token_; }
  bool IsOpen(int node) const { return open_.at(node - 1); }
  bool IsWon() const { return token_ == kGoal; }
  // The nodes that a move enters, in order: along the links in one direction for as long as they lead to open
  // nodes. None where the first step is shut.
  std::vector<int> Slide(Direction direction) const;
  // Closes the nodes of the slide, and puts the token on its last.
  void Move(Direction direction);
  // Puts the token on the goal, as a skip does; the nodes stay as they are.
  void JumpToGoal() { token_ = kGoal; }

 private:
  int token_ = kStart;
  std::array<bool, kNodes> open_{};
};

}  // namespace qm
