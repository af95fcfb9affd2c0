// The rules of the kiosk's lock: blocks slide on a board until the big one is at the bottom, in the middle.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qm {

class KioskBoard {
 public:
  static constexpr int kRows = 5;
  static constexpr int kColumns = 4;
  static constexpr int kBigPiece = 2;
  // There is no piece 4.
  static constexpr std::array kPieces{1, 2, 3, 5, 6, 7, 8, 9, 10};

  // From 0. As a step, it is the change of row and column.
  struct Cell {
    int row = 0;
    int column = 0;
    friend bool operator==(Cell, Cell) = default;
  };
  static constexpr std::array<Cell, 4> kSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

  static KioskBoard Solved();
  // Row after row from the top, each from the left.
  using Rows = std::vector<std::vector<int>>;
  // Nothing unless the cells hold each piece once, in its own shape.
  static std::optional<KioskBoard> FromRows(const Rows& rows);
  Rows ToRows() const;

  // A piece's top left cell, and its rows and columns.
  Cell Anchor(int piece) const;
  static Cell Extent(int piece);

  bool CanMove(int piece, Cell step) const;
  void Move(int piece, Cell step);
  // The step that the pointer asks of a dragged piece by being over this cell, if the way is free.
  std::optional<Cell> StepTowards(int piece, Cell pointer) const;
  bool IsSolved() const { return Anchor(kBigPiece) == Cell{3, 1}; }

 private:
  bool Fits(int piece, Cell anchor) const;
  void Place(int piece, Cell anchor);

  // clang-format off
  std::array<int, kRows * kColumns> cells_{1, 2, 2, 3,
                                           1, 2, 2, 3,
                                           0, 8, 9, 0,
                                           5, 6, 7, 10,
                                           5, 0, 0, 10};
  // clang-format on
};

}  // namespace qm
