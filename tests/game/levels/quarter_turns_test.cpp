// The rules of pieces turned a quarter at a press, which the memory wall and the socket share.
#include <gmock/gmock.h>

#include "game/levels/common/quarter_turns.h"

namespace qm {
namespace {

TEST(QuarterTurns, TurnsOnAQuarterUntilTheFourthBringsItUprightAndLoadsOnlyASoundState) {
  QuarterTurns<2> pieces({3, 0});
  EXPECT_FALSE(pieces.IsSolved());
  // Pieces are numbered from 1; the first goes from 3 quarters round to 0, and with both at 0 the
  // puzzle is solved.
  pieces.Turn(1);
  EXPECT_EQ(pieces.Quarters(1), 0);
  EXPECT_TRUE(pieces.IsSolved());
  pieces.Turn(2);
  EXPECT_EQ(pieces.ToState(), (std::vector{0, 1}));

  // Too few values, a 4, a negative and too many: each is refused whole, and the earlier state
  // stays.
  for (const std::vector<int>& unsound :
       {std::vector{0}, std::vector{0, 4}, std::vector{-1, 0}, std::vector{0, 0, 0}}) {
    EXPECT_FALSE(pieces.Load(unsound));
    EXPECT_EQ(pieces.ToState(), (std::vector{0, 1})) << "kept";
  }
  EXPECT_TRUE(pieces.Load({2, 3}));
  EXPECT_EQ(pieces.Quarters(2), 3);
}

TEST(QuarterTurns, ASkipWaitsForTheLongestTurnOrAPauseAndAPauseMore) {
  EXPECT_DOUBLE_EQ(quarter_skip::TurnSeconds(1.57), 0.2355);
  EXPECT_DOUBLE_EQ(quarter_skip::TurnSeconds(-4.71), 0.7065);
  // A radian takes 0.15 s, so 3.14 gives 0.471, and the pause adds 0.3.
  EXPECT_DOUBLE_EQ(quarter_skip::WinDelay(quarter_skip::TurnSeconds(3.14)), 0.771);
  // A turn shorter than 0.3 counts as 0.3, hence 0.3 + 0.3.
  EXPECT_DOUBLE_EQ(quarter_skip::WinDelay(0.2355), 0.6);
  EXPECT_DOUBLE_EQ(quarter_skip::WinDelay(0), 0.6);
}

}  // namespace
}  // namespace qm
