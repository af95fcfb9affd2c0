// The rules of the two puzzles inside chapter 3's items, by themselves.
#include <gmock/gmock.h>

#include <map>
#include <queue>
#include <string>

#include "game/levels/level3/level3_inv/basket_box.h"
#include "game/levels/level3/level3_inv/detector_grid.h"

namespace qm {
namespace {

using testing::ElementsAre;

TEST(DetectorGrid, GivesTheMiddleRowAndColumnAndNothingElse) {
  const detector::Grid fresh = detector::Fresh();
  int dark = 0;
  for (int i = 0; i < detector::kSize; ++i) {
    for (int j = 0; j < detector::kSize; ++j) {
      dark += fresh[i][j];
      EXPECT_EQ(fresh[i][j], detector::IsClue(i, j) ? detector::kFigure[i][j] : 0) << i << " " << j;
    }
  }
  EXPECT_EQ(dark, 11);
  EXPECT_FALSE(detector::IsSolved(fresh));
  EXPECT_TRUE(detector::IsSolved(detector::kFigure));
}

// The runs that the view writes beside the grid, as the player reads them.
TEST(DetectorGrid, RunsOfTheFigure) {
  const std::vector<std::vector<int>> rows{{1},       {1, 2, 1}, {3, 2}, {6},       {1, 1, 4},
                                           {4, 1, 1}, {6},       {2, 3}, {1, 2, 1}, {1}};
  const std::vector<std::vector<int>> columns{{1},       {1, 2, 1}, {2, 3}, {6},       {4, 1, 1},
                                              {1, 1, 4}, {6},       {3, 2}, {1, 2, 1}, {1}};
  for (int k = 0; k < detector::kSize; ++k) {
    EXPECT_EQ(detector::RowRuns(k), rows[k]) << "row " << k + 1;
    EXPECT_EQ(detector::ColumnRuns(k), columns[k]) << "column " << k + 1;
  }
  EXPECT_THAT(detector::Runs({1, 1, 0, 0, 1, 0, 1, 1, 1, 1}), ElementsAre(2, 1, 4));
  EXPECT_THAT(detector::Runs({}), ElementsAre());
}

// Where each ball is, by number.
std::map<int, basket::Cell> Balls(const basket::Box& box) {
  std::map<int, basket::Cell> balls;
  for (int ball = 1; ball <= basket::kBalls; ++ball) balls[ball] = *basket::Find(box, ball);
  return balls;
}

TEST(BasketBox, LeftFromTheStartDropsBallThreeOnly) {
  basket::Board board = basket::Start();
  const basket::Swing swing = basket::TurnBoard(board, basket::Turn::left);
  EXPECT_EQ(board.quarter, 4);
  EXPECT_DOUBLE_EQ(swing.from, 0);
  EXPECT_DOUBLE_EQ(swing.to, -1.57);
  EXPECT_EQ(Balls(board.box)[3], (basket::Cell{0, 4}));
  const std::vector<basket::Fall> falls = basket::Drop(board.box);
  ASSERT_EQ(falls.size(), 1U);
  EXPECT_EQ(falls[0].ball, 3);
  EXPECT_EQ(falls[0].to, (basket::Cell{2, 4}));
}

// The lowest ball settles first, so a ball above it lands on its new cell; of two in one row, the higher
// number goes first.
TEST(BasketBox, RightFromTheStartStacksBallFourOnBallTwo) {
  basket::Board board = basket::Start();
  const basket::Swing swing = basket::TurnBoard(board, basket::Turn::right);
  EXPECT_EQ(board.quarter, 2);
  EXPECT_DOUBLE_EQ(swing.to, 1.57);
  const std::vector<basket::Fall> falls = basket::Drop(board.box);
  ASSERT_EQ(falls.size(), 2U);
  EXPECT_EQ(falls[0].ball, 2);
  EXPECT_EQ(falls[0].from, (basket::Cell{2, 1}));
  EXPECT_EQ(falls[0].to, (basket::Cell{4, 1}));
  EXPECT_EQ(falls[1].ball, 4);
  EXPECT_EQ(falls[1].from, (basket::Cell{1, 1}));
  EXPECT_EQ(falls[1].to, (basket::Cell{3, 1}));
  EXPECT_EQ(Balls(board.box)[1], (basket::Cell{2, 2}));
  EXPECT_EQ(Balls(board.box)[3], (basket::Cell{5, 1}));
}

// The picture keeps turning the same way across a whole turn, without swinging back.
TEST(BasketBox, FourQuarterTurnsComeRoundWithoutAJump) {
  basket::Board right = basket::Start();
  std::vector<double> ends;
  ends.reserve(5);
  for (int k = 0; k < 5; ++k) ends.push_back(basket::TurnBoard(right, basket::Turn::right).to);
  EXPECT_THAT(ends, ElementsAre(1.57, 3.14, 4.71, 6.28, 1.57));
  EXPECT_EQ(right.quarter, 2);

  basket::Board left = basket::Start();
  std::vector<basket::Swing> swings;
  swings.reserve(4);
  for (int k = 0; k < 4; ++k) swings.push_back(basket::TurnBoard(left, basket::Turn::left));
  EXPECT_DOUBLE_EQ(swings[0].to, -1.57);
  EXPECT_DOUBLE_EQ(swings[1].from, 4.71);
  EXPECT_DOUBLE_EQ(swings[1].to, 3.14);
  EXPECT_DOUBLE_EQ(swings[3].to, 0);
  EXPECT_EQ(left.quarter, 1);
  // The centres went round with the cells and are back where they started.
  EXPECT_EQ(left.centres, basket::StartCentres());
}

std::string Key(const basket::Board& board) {
  std::string key(1, static_cast<char>('0' + board.quarter));
  for (const auto& row : board.box) {
    for (const int cell : row) key += static_cast<char>('a' + cell + 1);
  }
  return key;
}

// Ball 4 rests on the way out, the cell of the start box's bottom row, fifth column.
bool IsOut(const basket::Board& board) {
  const basket::Cell at = *basket::Find(board.box, basket::kKeyBall);
  return board.centres[at.row][at.column] == basket::StartCentres()[5][4];
}

basket::Board Play(std::string_view turns) {
  basket::Board board = basket::Start();
  for (const char turn : turns) {
    basket::TurnBoard(board, turn == 'L' ? basket::Turn::left : basket::Turn::right);
    basket::Drop(board.box);
  }
  return board;
}

TEST(BasketBox, TheWayOutIsFourteenTurnsAwayAndTheRouteReachesIt) {
  std::map<std::string, int> seen{{Key(basket::Start()), 0}};
  std::queue<basket::Board> next;
  next.push(basket::Start());
  std::optional<int> fewest;
  while (!next.empty() && !fewest) {
    const basket::Board board = next.front();
    next.pop();
    for (const basket::Turn turn : {basket::Turn::left, basket::Turn::right}) {
      basket::Board turned = board;
      basket::TurnBoard(turned, turn);
      basket::Drop(turned.box);
      if (!seen.try_emplace(Key(turned), seen[Key(board)] + 1).second) continue;
      if (IsOut(turned)) fewest = seen[Key(turned)];
      next.push(turned);
    }
  }
  EXPECT_EQ(fewest, 14);
  EXPECT_TRUE(IsOut(Play("LLLRLLRLRLLRLR")));
  EXPECT_FALSE(IsOut(Play("LLLRLLRLRLLRL")));
  // Two lefts bring ball 4 to another opening, which is not the way out.
  EXPECT_FALSE(IsOut(Play("LL")));
}

TEST(BasketBox, ABoxIsSoundOnlyWithEachBallOnce) {
  basket::Box box = basket::Start().box;
  EXPECT_TRUE(basket::IsSound(box));
  box[1][1] = 4;
  EXPECT_FALSE(basket::IsSound(box));
  box = basket::Start().box;
  box[1][4] = 0;
  EXPECT_FALSE(basket::IsSound(box));
  box = basket::Start().box;
  box[1][1] = 7;
  EXPECT_FALSE(basket::IsSound(box));
}

}  // namespace
}  // namespace qm
