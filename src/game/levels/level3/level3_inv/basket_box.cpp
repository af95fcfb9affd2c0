/*
 * Turns the 6 by 6 box a quarter at a time and works out how its balls fall. The cells and their
 * picture positions turn by one mapping, so a ball's row and column still lead to its spot on the
 * picture. TurnBoard has to come before Drop, because falls are worked out in the box as it stands
 * after the turn.
 */
#include "game/levels/level3/level3_inv/basket_box.h"

#include <algorithm>
#include <optional>

namespace qm::basket {
namespace {

constexpr double kStartX = -93;
constexpr double kStartY = -94;
constexpr double kDelta = 38.2;
constexpr double kFullTurn = 6.28;
constexpr double kBackQuarter = -1.57;

template <class T>
std::array<std::array<T, kSize>, kSize> Turned(const std::array<std::array<T, kSize>, kSize>& from,
                                               Turn turn) {
  std::array<std::array<T, kSize>, kSize> to{};
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      // Right brings the right column to the top row, so from[0][5] lands at to[0][0]; left brings
      // from[0][0] to to[0][5].
      to[i][j] = turn == Turn::right ? from[j][kSize - 1 - i] : from[kSize - 1 - j][i];
    }
  }
  return to;
}

}  // namespace

Centres StartCentres() {
  Centres centres{};
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) centres[i][j] = {kStartX + j * kDelta, kStartY + i * kDelta};
  }
  return centres;
}

Board Start() {
  return {.box = {{{-1, -1, -1, -1, 0, -1},
                   {3, 0, 0, 2, 4, -1},
                   {-1, 0, -1, 1, -1, -1},
                   {-1, 0, -1, -1, -1, -1},
                   {-1, 0, 0, 0, 0, 0},
                   {-1, 0, -1, -1, 0, -1}}},
          .centres = StartCentres(),
          .quarter = 1};
}

bool IsSound(const Box& box) {
  std::array<int, kBalls + 1> seen{};
  for (const auto& row : box) {
    for (const int cell : row) {
      // The range check must come before the count, because the cell's value is the index into
      // seen.
      if (cell < kWall || cell > kBalls) return false;
      if (cell > kFree) ++seen[cell];
    }
  }
  return std::ranges::all_of(seen.begin() + 1, seen.end(), [](int count) { return count == 1; });
}

// BasketPuzzle::Show uses the result unchecked, so its board must hold all four balls.
std::optional<Cell> Find(const Box& box, int ball) {
  for (int i = 0; i < kSize; ++i) {
    for (int j = 0; j < kSize; ++j) {
      if (box[i][j] == ball) return Cell{i, j};
    }
  }
  return std::nullopt;
}

Swing TurnBoard(Board& board, Turn turn) {
  const double from = kAngles[board.quarter - 1];
  double to = 0;
  board.box = Turned(board.box, turn);
  board.centres = Turned(board.centres, turn);
  if (turn == Turn::right) {
    // From the last quarter it goes on round to a full turn, so that the picture does not swing back.
    board.quarter = board.quarter == 4 ? 1 : board.quarter + 1;
    to = board.quarter == 1 ? kFullTurn : kAngles[board.quarter - 1];
  } else {
    // Left from quarter 1 swings from 0 to -1.57, which looks the same as quarter 4's 4.71 but
    // avoids spinning three quarters the other way.
    board.quarter = board.quarter == 1 ? 4 : board.quarter - 1;
    to = board.quarter == 4 ? kBackQuarter : kAngles[board.quarter - 1];
  }
  return {from, to};
}

// Going lowest first lets stacked balls fall together: the lower one frees its cell before the
// upper one looks for a landing.
std::vector<Fall> Drop(Box& box) {
  std::vector<Fall> falls;
  std::array<bool, kBalls + 1> handled{};
  for (int round = 0; round < kBalls; ++round) {
    // The lowest ball first; of two in one row, the higher number.
    int ball = 0;
    Cell at;
    for (int candidate = 1; candidate <= kBalls; ++candidate) {
      const std::optional<Cell> cell = Find(box, candidate);
      if (handled[candidate] || !cell) continue;
      if (ball == 0 || cell->row >= at.row) {
        ball = candidate;
        at = *cell;
      }
    }
    if (ball == 0) break;
    handled[ball] = true;
    int landing = at.row;
    while (landing + 1 < kSize && box[landing + 1][at.column] == kFree) ++landing;
    if (landing == at.row) continue;
    box[at.row][at.column] = kFree;
    box[landing][at.column] = ball;
    falls.push_back({ball, at, {landing, at.column}});
  }
  return falls;
}

}  // namespace qm::basket
