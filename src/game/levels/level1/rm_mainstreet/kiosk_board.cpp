/*
 * Holds the blocks as a grid of piece numbers, with 0 for a free cell, and finds a piece by
 * searching that grid. A move asks Fits about the shifted anchor and then lets Place rewrite the
 * cells. FromRows rebuilds a given grid piece by piece with the same two methods, so a loaded
 * board obeys the rules that moves keep.
 */
#include "game/levels/level1/rm_mainstreet/kiosk_board.h"

#include <algorithm>

namespace qm {

KioskBoard KioskBoard::Solved() {
  KioskBoard board;
  board.cells_ = {1, 3, 5, 10, 1, 3, 5, 10, 6, 7, 0, 0, 0, 2, 2, 8, 0, 2, 2, 9};
  return board;
}

std::optional<KioskBoard> KioskBoard::FromRows(const Rows& rows) {
  KioskBoard given;
  if (rows.size() != kRows) return {};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].size() != kColumns) return {};
    std::ranges::copy(rows[row], given.cells_.begin() + static_cast<std::ptrdiff_t>(row * kColumns));
  }
  // A missing piece gets the anchor {5, 0} from its failed search, which Fits refuses. A second 6
  // or a stray 4 is not placed, so the final comparison catches it.
  KioskBoard rebuilt;
  rebuilt.cells_.fill(0);
  for (const int piece : kPieces) {
    if (!rebuilt.Fits(piece, given.Anchor(piece))) return {};
    rebuilt.Place(piece, given.Anchor(piece));
  }
  return rebuilt.cells_ == given.cells_ ? std::optional(given) : std::nullopt;
}

KioskBoard::Rows KioskBoard::ToRows() const {
  Rows rows;
  for (auto row = cells_.begin(); row != cells_.end(); row += kColumns)
    rows.emplace_back(row, row + kColumns);
  return rows;
}

KioskBoard::Cell KioskBoard::Anchor(int piece) const {
  const auto index = static_cast<int>(std::ranges::find(cells_, piece) - cells_.begin());
  return {index / kColumns, index % kColumns};
}

KioskBoard::Cell KioskBoard::Extent(int piece) {
  if (piece == kBigPiece) return {2, 2};
  return piece >= 6 && piece <= 9 ? Cell{1, 1} : Cell{2, 1};
}

bool KioskBoard::Fits(int piece, Cell anchor) const {
  for (int row = anchor.row; row < anchor.row + Extent(piece).row; ++row) {
    for (int column = anchor.column; column < anchor.column + Extent(piece).column; ++column) {
      // The bounds come first, since column 4 of row 0 would otherwise read the first cell of row
      // 1. The piece's own cells count as free, because a step of one cell can overlap them.
      if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return false;
      if (const int there = cells_.at(row * kColumns + column); there != 0 && there != piece) return false;
    }
  }
  return true;
}

void KioskBoard::Place(int piece, Cell anchor) {
  std::ranges::replace(cells_, piece, 0);
  for (int row = 0; row < Extent(piece).row; ++row) {
    std::fill_n(&cells_.at((anchor.row + row) * kColumns + anchor.column), Extent(piece).column, piece);
  }
}

bool KioskBoard::CanMove(int piece, Cell step) const {
  return Fits(piece, {Anchor(piece).row + step.row, Anchor(piece).column + step.column});
}

void KioskBoard::Move(int piece, Cell step) {
  if (CanMove(piece, step)) Place(piece, {Anchor(piece).row + step.row, Anchor(piece).column + step.column});
}

std::optional<KioskBoard::Cell> KioskBoard::StepTowards(int piece, Cell pointer) const {
  // With the big piece at {0, 1}, a pointer over {1, 1} gives the offset {1, 0} and asks for a
  // step down. A pointer two cells away in a straight line matches no step.
  const Cell offset{pointer.row - Anchor(piece).row, pointer.column - Anchor(piece).column};
  for (const Cell step : kSteps) {
    // The cell next to the anchor, or the one beside that along the piece's other side.
    const Cell beside =
        step.row != 0 ? Cell{step.row, Extent(piece).column - 1} : Cell{Extent(piece).row - 1, step.column};
    // The big piece's own last cell asks for a step down, never to the right.
    if ((offset == step || (offset == beside && !(piece == kBigPiece && step.column == 1))) &&
        CanMove(piece, step))
      return step;
  }
  return {};
}

}  // namespace qm
