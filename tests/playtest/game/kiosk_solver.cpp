#include "playtest/game/kiosk_solver.h"

#include <deque>
#include <set>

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

// Blocks of one shape are alike to the search.
std::vector<int> Pattern(const KioskBoard& board) {
  std::vector<int> pattern(KioskBoard::kRows * KioskBoard::kColumns);
  for (const int piece : KioskBoard::kPieces) {
    const auto [row, column] = board.Anchor(piece);
    pattern[row * KioskBoard::kColumns + column] =
        KioskBoard::Extent(piece).row * 2 + KioskBoard::Extent(piece).column;
  }
  return pattern;
}

std::vector<Slide> ShortestWay(const KioskBoard& start) {
  std::set<std::vector<int>> seen{Pattern(start)};
  for (std::deque<std::pair<KioskBoard, std::vector<Slide>>> open{{start, {}}}; !open.empty();
       open.pop_front()) {
    const auto& [board, way] = open.front();
    if (board.IsSolved()) return way;
    for (const int piece : KioskBoard::kPieces) {
      for (const KioskBoard::Cell step : KioskBoard::kSteps) {
        if (!board.CanMove(piece, step)) continue;
        KioskBoard next = board;
        next.Move(piece, step);
        if (seen.insert(Pattern(next)).second) open.emplace_back(next, way).second.push_back({piece, step});
      }
    }
  }
  throw PlayFailure("The kiosk's lock cannot be solved");
}

}  // namespace

void SolveKiosk(GamePlayer& player, Release release) {
  const auto saved =
      player.level().common().Entry("win_kiosk").fields.Ints("state", 0, KioskBoard::kPieces.back());
  for (const auto& [piece, step] :
       ShortestWay(saved ? KioskBoard::FromCells(*saved).value() : KioskBoard())) {
    const std::string tile = Cat("spr_kiosk_mmg_tile_", piece);
    const Point anchor = player.scene().GetNodePosition(tile);
    player.Hover(anchor);
    player.ButtonDown();
    player.Hover(anchor + Point{1.0 * step.column, 1.0 * step.row} * kCellSize);
    if (release == Release::kAtRest) player.Wait(0.3);
    player.ButtonUp();
    player.Settle();
  }
}

}  // namespace qm
