// The iced rocks above the mine: a chip slides over 7 rows of 9 cells and runs on along a corridor until
// the ice opens out, turns or ends, or a rock or the edge stops it. Three stages, each from where the last
// one ended. Cells count row by row from 1 at the top left.
#pragma once

#include <array>
#include <optional>

#include "platform/base/geometry.h"

namespace qm::ice {

inline constexpr int kRows = 7;
inline constexpr int kColumns = 9;
inline constexpr int kCells = kRows * kColumns;
inline constexpr int kRocks = 13;
// Arrows in a program; the run starts as the last goes in.
inline constexpr int kProgram = 6;
inline constexpr int kStages = 3;

// The values of a program's arrows.
enum Direction { kUp = 1, kRight = 2, kDown = 3, kLeft = 4 };

struct Stage {
  int start;
  int finish;
  std::array<int, kRocks> rocks;  // In cell order.
  std::array<int, kProgram> solution;
};

inline constexpr std::array<Stage, kStages> kStageTable{{
    {37, 6, {5, 21, 23, 26, 28, 29, 33, 40, 44, 47, 50, 54, 60}, {2, 1, 2, 1, 2, 1}},
    {6, 60, {3, 16, 17, 27, 29, 33, 34, 36, 40, 47, 50, 52, 54}, {3, 3, 2, 3, 3, 4}},
    {60, 25, {4, 15, 17, 20, 23, 35, 40, 42, 45, 52, 53, 56, 58}, {4, 1, 1, 2, 1, 2}},
}};

// Stage 1 to 3; any other number plays the last.
const Stage& StageOf(int stage);

// Where the chip stands on a cell, on the board's picture: the field narrows toward the top.
Point Centre(int cell);
// How many cells lie between two cells of one row or column.
int CellsBetween(int from, int to);

class Field {
 public:
  explicit Field(const Stage& stage);

  bool IsRock(int cell) const { return rock_[cell - 1]; }
  // Where a slide from the cell stops, or nothing when its first cell is a rock or off the field.
  std::optional<int> Slide(int from, int direction) const;

 private:
  // The cell beside, if it is on the field.
  static std::optional<int> Beside(int cell, int direction);
  bool IsFree(std::optional<int> cell) const { return cell && !IsRock(*cell); }
  int FreeNeighbours(int cell) const;

  std::array<bool, kCells> rock_{};
};

}  // namespace qm::ice
