/*
 * Turns cell numbers, which start at 1, into rows, columns and picture positions, and works out
 * how far a chip slides among a stage's rocks. Field marks the rocks when it is built; Slide then
 * goes from cell to cell through Beside, which gives nothing at an edge, and FreeNeighbours tells
 * it where to stop.
 */
#include "game/levels/levelext/mg_amongrocksext/ice_field.h"

#include <algorithm>
#include <cstdlib>

namespace qm::ice {
namespace {

constexpr std::array<double, kRows> kRowY{80, 140, 200, 270, 340, 425, 510};
constexpr std::array<std::array<double, kColumns>, kRows> kColumnX{{
    {120, 195, 270, 345, 420, 495, 570, 645, 720},
    {105, 180, 260, 340, 420, 500, 580, 650, 730},
    {95, 175, 260, 340, 420, 500, 585, 670, 750},
    {75, 160, 245, 340, 420, 510, 595, 680, 770},
    {60, 150, 240, 330, 420, 510, 600, 700, 780},
    {35, 135, 230, 325, 420, 515, 610, 710, 800},
    {20, 120, 220, 320, 420, 520, 625, 725, 820},
}};
// The fourth row bends up at its left end, over the bank.
constexpr double kRowFourLeftY = 265;

// One is taken off first, so cell 9 is row 0, column 8, and cell 10 is row 1, column 0.
int RowOf(int cell) { return (cell - 1) / kColumns; }
int ColumnOf(int cell) { return (cell - 1) % kColumns; }

}  // namespace

const Stage& StageOf(int stage) {
  return kStageTable[stage >= 1 && stage <= kStages ? stage - 1 : kStages - 1];
}

Point Centre(int cell) {
  const int row = RowOf(cell);
  const int column = ColumnOf(cell);
  const double y = row == 3 && column < 2 ? kRowFourLeftY : kRowY[row];
  return {kColumnX[row][column], y};
}

int CellsBetween(int from, int to) {
  return std::max(std::abs(RowOf(from) - RowOf(to)), std::abs(ColumnOf(from) - ColumnOf(to)));
}

Field::Field(const Stage& stage) {
  for (const int rock : stage.rocks) rock_[rock - 1] = true;
}

std::optional<int> Field::Beside(int cell, int direction) {
  const int row = RowOf(cell);
  const int column = ColumnOf(cell);
  switch (direction) {
    case kUp:
      if (row > 0) return cell - kColumns;
      break;
    case kDown:
      if (row < kRows - 1) return cell + kColumns;
      break;
    case kLeft:
      if (column > 0) return cell - 1;
      break;
    case kRight:
      if (column < kColumns - 1) return cell + 1;
      break;
    default:
      break;
  }
  return std::nullopt;
}

int Field::FreeNeighbours(int cell) const {
  int free = 0;
  for (const int direction : {kUp, kRight, kDown, kLeft}) free += IsFree(Beside(cell, direction)) ? 1 : 0;
  return free;
}

// The count of free neighbours includes the cell just left. In stage 1 a slide right from 37 runs
// through 38, between the rocks on 29 and 47, and stops on 39, where 30, 38 and 48 are free.
std::optional<int> Field::Slide(int from, int direction) const {
  std::optional<int> next = Beside(from, direction);
  if (!IsFree(next)) return std::nullopt;
  int at = *next;
  // A corridor carries the chip on; a junction holds it.
  while (FreeNeighbours(at) < 3 && IsFree(next = Beside(at, direction))) at = *next;
  return at;
}

}  // namespace qm::ice
