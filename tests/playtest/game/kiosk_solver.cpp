/*
 * Finds a shortest series of one-cell slides by breadth-first search over copies of the board,
 * then plays each slide as a drag on its tile. The search starts from the saved grid if there is
 * one, otherwise from a default board. The whole way is worked out before the first press, so
 * every drag relies on the earlier ones having landed as the model moved them.
 */
#include "playtest/game/kiosk_solver.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "game/levels/level1/rm_mainstreet/kiosk_board.h"
#include "game/shared/common.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr double kCellSize = 75;

struct Slide {
  int piece;
  KioskBoard::Cell step;
};

// Blocks of one shape are alike to the search. Each cell takes three bits: the shape anchored there, if any.
std::uint64_t Pattern(const KioskBoard& board) {
  constexpr int kBitsPerCell = 3;
  static_assert(KioskBoard::kRows * KioskBoard::kColumns * kBitsPerCell <= 64);
  std::uint64_t pattern = 0;
  for (const int piece : KioskBoard::kPieces) {
    const auto [row, column] = board.Anchor(piece);
    // An extent of 1 row by 2 columns gives 4, 2 by 1 gives 5 and 2 by 2 gives 6, which leaves 0
    // for a cell where nothing is anchored.
    const auto shape =
        static_cast<std::uint64_t>(KioskBoard::Extent(piece).row * 2 + KioskBoard::Extent(piece).column);
    pattern |= shape << (kBitsPerCell * (row * KioskBoard::kColumns + column));
  }
  return pattern;
}

// Breadth first; each board that is met remembers the one that it was reached from.
std::vector<Slide> ShortestWay(const KioskBoard& start) {
  struct Visit {
    KioskBoard board;
    std::size_t from;
    Slide slide;
  };
  std::vector<Visit> visits{{start, 0, {}}};
  std::unordered_set<std::uint64_t> seen{Pattern(start)};
  for (std::size_t at = 0; at < visits.size(); ++at) {
    // A copy, since push_back below may move the vector's elements.
    const KioskBoard board = visits[at].board;
    if (board.IsSolved()) {
      std::vector<Slide> way;
      // Index 0 is the start, which no slide led to, so a board already solved gives an empty way.
      for (std::size_t step = at; step != 0; step = visits[step].from) way.push_back(visits[step].slide);
      std::ranges::reverse(way);
      return way;
    }
    for (const int piece : KioskBoard::kPieces) {
      for (const KioskBoard::Cell step : KioskBoard::kSteps) {
        if (!board.CanMove(piece, step)) continue;
        KioskBoard next = board;
        next.Move(piece, step);
        // Marked as seen when queued, so no pattern is queued twice and the first way to reach it,
        // a shortest one, is kept.
        if (seen.insert(Pattern(next)).second) visits.push_back({next, at, {piece, step}});
      }
    }
  }
  throw PlayFailure("The kiosk's lock cannot be solved");
}

}  // namespace

void SolveKiosk(GamePlayer& player, Release release) {
  const auto saved =
      player.level()
          .common()
          .Entry("win_kiosk")
          .fields.Grid("state", 0, KioskBoard::kPieces.back(), KioskBoard::kRows, KioskBoard::kColumns);
  for (const auto& [piece, step] : ShortestWay(saved ? KioskBoard::FromRows(*saved).value() : KioskBoard())) {
    const std::string tile = Cat("spr_kiosk_mmg_tile_", piece);
    const Point anchor = player.scene().GetNodePosition(tile);
    player.Hover(anchor);
    player.ButtonDown();
    // Columns run along x and rows along y: a step of one column and no row shifts the pointer by
    // (75, 0).
    player.Hover(anchor + Point{1.0 * step.column, 1.0 * step.row} * kCellSize);
    if (release == Release::kAtRest) player.Wait(0.3);
    player.ButtonUp();
    player.Settle();
  }
}

}  // namespace qm
