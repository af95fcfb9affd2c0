/*
 * Checks which wins earn which awards, how waiting awards are shown, and what of this outlives a
 * restart. A test sets flags and a saved time on the progress entry, calls the start and win rules
 * directly, and reads the record after the queue has had time to empty. Wins and awards add up
 * within a test, so the order of the wins matters and later expectations include what was earned
 * before.
 */
#include "game/rules/achievements.h"

#include <gmock/gmock.h>

#include "game/rewards/rewards_fixture.h"

namespace qm {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The attic stands in for the hidden-object scene and for the puzzle.
class AchievementsTest : public RewardsTest {
 protected:
  Achievements& rules() { return level().achievements(); }
  ProgressEntry& entry() { return rules().Entry("win_attic"); }

  // The stopwatch goes on from the saved time, so setting it before the start gives a win of any
  // length without waiting.
  void WinScene(double seconds) {
    entry().time_passing = seconds;
    rules().PassingHoStart();
    rules().PassingHoWin();
  }
  void WinPuzzle(double seconds) {
    entry().time_passing = seconds;
    rules().PassingMgStart();
    rules().PassingMgWin();
  }
  // Once the queue has run dry.
  std::vector<std::string> Earned() {
    Wait(2);
    std::vector<std::string> names;
    for (const auto& [name, done] : Record().achievements.done) {
      if (done) names.push_back(name);
    }
    return names;
  }
};

TEST_F(AchievementsTest, ScenesWonWithAHintStillCountForTheTimes) {
  entry().hint_clk = true;
  // 60 and 600 lie right on their limits and earn nothing. 600 also ends the run of 60 and 180,
  // and the two wins of 100 are one short of three.
  for (const double seconds : {60, 180, 600, 100, 100}) WinScene(seconds);
  EXPECT_THAT(Earned(), IsEmpty()) << "the limits are exclusive, and the slow scene broke the run";
  // 180 completes the run 100, 100, 180. Then 59 is under the minute and 601 over the ten.
  for (const double seconds : {180, 59, 601}) WinScene(seconds);
  EXPECT_THAT(Earned(), UnorderedElementsAre("ho_three_1", "ho_one_min", "ho_ten_min"));
}

TEST_F(AchievementsTest, PuzzlesWonWithoutSkippingCountAndReplaysAwardAtTheNextWinOfTheStory) {
  entry().skip_clk = true;
  WinPuzzle(10);
  entry().skip_clk = false;
  record().Set(SetId::scr).entries["win_attic"] = {};
  record().currentprogress = SetId::scr;
  WinPuzzle(30);
  // Of the two replays that count, 30 is within the minute and 90 is not, hence the counts of 2
  // and 1 below.
  WinPuzzle(90);
  record().currentprogress = SetId::std;
  EXPECT_EQ(Record().achievements.count.win_mg, 2);
  EXPECT_EQ(Record().achievements.count.win_mg_one_min, 1);
  EXPECT_THAT(Earned(), IsEmpty());

  // 10 saved and 51 waited make 61 seconds, which does not bring mg_one_min_1; the win at 60 below
  // does.
  entry().time_passing = 10;
  rules().PassingMgStart();
  Wait(51);  // On top of the ten seconds that were saved.
  rules().PassingMgWin();
  EXPECT_THAT(Earned(), UnorderedElementsAre("not_skip_mg_5", "not_skip_mg_1"));
  WinPuzzle(60);
  EXPECT_THAT(Earned(), UnorderedElementsAre("not_skip_mg_5", "not_skip_mg_1", "mg_one_min_1"));
}

TEST_F(AchievementsTest, QuickPicksGoByTheLastFindsAndTheStopwatchSurvivesARestart) {
  rules().PassingHoStart();
  Wait(5);
  rules().PassingHoStop();
  Wait(5);
  Restart();
  Settle();
  EXPECT_NEAR(entry().time_passing, 5, 0.1);

  rules().PassingHoStart();
  for (int find = 0; find < 3; ++find) rules().PassingHoCheck();
  EXPECT_THAT(Earned(), IsEmpty()) << "the first three are timed from the start of the scene";
  // The fourth find is timed from an earlier find, no longer from the start with its five saved
  // seconds. The two seconds that Earned() waited in between still leave it quick enough.
  rules().PassingHoCheck();
  EXPECT_THAT(Earned(), UnorderedElementsAre("ho_three_obj_three"));
}

TEST_F(AchievementsTest, AwardsAreShownInTurn) {
  const auto shown = [this] { return scene().Props("txt_int_achievements_achiev_name").text; };
  WinScene(30);
  Wait(0.4);
  EXPECT_EQ(shown(), "str_achievements_name_not_skip_ho_5");
  Wait(0.2);
  EXPECT_EQ(shown(), "str_achievements_name_ho_one_min");
}

TEST_F(AchievementsTest, AnAwardThatStillWaitsSurvivesARestart) {
  // The restart follows at once, before the queue has had time to run dry.
  WinScene(30);
  Restart();
  EXPECT_THAT(Earned(), UnorderedElementsAre("not_skip_ho_5", "ho_one_min"));
}

}  // namespace
}  // namespace qm
