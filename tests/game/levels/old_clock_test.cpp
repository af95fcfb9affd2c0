// The old clock: its rules by themselves, and the mini-game played by pointer in the story, entered from a
// stand-in for the abandoned house, and as a replay, with the same presses.
#include <gmock/gmock.h>

#include "game/levels/common/replayable_place.h"
#include "game/levels/level3/mg_oldclock/clock_dial.h"
#include "game/levels/level3_mini_game.h"
#include "playtest/game/oldclock_solver.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(ClockDial, EachButtonSwingsItsStepsAndTurnsBackAtTheEndOfTheDial) {
  using oldclock::Swing;
  // Row n lists the places the hand passes from lamp n, the starting place first. The left button
  // runs up the numbers by three and turns at 9, so from 7 it goes 8, 9, 8. The right one runs
  // down by two and turns at 1, so from 2 it goes 1, 2.
  const std::vector<std::vector<int>> left{{1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 6},
                                           {4, 5, 6, 7}, {5, 6, 7, 8}, {6, 7, 8, 9},
                                           {7, 8, 9, 8}, {8, 9, 8, 7}, {9, 8, 7, 6}};
  const std::vector<std::vector<int>> right{{1, 2, 3}, {2, 1, 2}, {3, 2, 1}, {4, 3, 2}, {5, 4, 3},
                                            {6, 5, 4}, {7, 6, 5}, {8, 7, 6}, {9, 8, 7}};
  for (int from = 1; from <= oldclock::kLamps; ++from) {
    EXPECT_EQ(Swing(from, oldclock::kThreeLeft), left[from - 1]) << from;
    EXPECT_EQ(Swing(from, oldclock::kTwoRight), right[from - 1]) << from;
  }
}

TEST(ClockDial, EightPressesLightAllNineAndOnlyTheLampWhereTheHandStopsSwitches) {
  oldclock::Dial dial;
  const oldclock::Button presses[] = {oldclock::kThreeLeft, oldclock::kTwoRight,  oldclock::kThreeLeft,
                                      oldclock::kTwoRight,  oldclock::kThreeLeft, oldclock::kThreeLeft,
                                      oldclock::kTwoRight,  oldclock::kThreeLeft};
  // The last place of the swing is the one handed to Stop, so the lamps passed on the way keep
  // their state. From 1 the hand stops on 4 and lights it beside lamp 1.
  dial.Stop(oldclock::Swing(dial.Hand(), presses[0]).back());
  EXPECT_THAT(dial.Lamps(), ElementsAre(1, 0, 0, 1, 0, 0, 0, 0, 0));
  EXPECT_EQ(dial.Hand(), 4);
  // The stops are 4, 2, 5, 3, 6, 9, 7 and 8, each lamp once, and lamp 1 was lit from the start.
  // The check before each press shows that nothing short of the eighth solves it.
  for (std::size_t press = 1; press < std::size(presses); ++press) {
    EXPECT_FALSE(dial.IsSolved()) << press;
    dial.Stop(oldclock::Swing(dial.Hand(), presses[press]).back());
  }
  EXPECT_TRUE(dial.IsSolved());
  dial.Stop(4);
  EXPECT_FALSE(dial.IsLit(4)) << "a lit lamp goes dark";
}

TEST(ClockDial, TakesOnlyNineLampsOfZeroOrOneAndAHandOnTheDial) {
  const std::vector<int> lamps{1, 0, 1, 0, 0, 0, 0, 0, 1};
  // From yields a dial or nothing. The sound case comes first, with the hand on 9 as the highest
  // place; then the hand is off either end, a lamp is missing, and a lamp holds 2.
  ASSERT_TRUE(oldclock::Dial::From(lamps, 9));
  EXPECT_EQ(oldclock::Dial::From(lamps, 9)->Lamps(), lamps);
  EXPECT_FALSE(oldclock::Dial::From(lamps, 0));
  EXPECT_FALSE(oldclock::Dial::From(lamps, 10));
  EXPECT_FALSE(oldclock::Dial::From({1, 0, 0, 0, 0, 0, 0, 0}, 1));
  EXPECT_FALSE(oldclock::Dial::From({1, 0, 0, 0, 2, 0, 0, 0, 0}, 1));
}

class OldClock : public testing::TestWithParam<Variant> {
 protected:
  // Each test runs once in the story and once as a replay. Node names are written with % and
  // completed by the player object, so the same presses serve both.
  ChapterThreePuzzle player_{"oldclock", "abandonedhouse", GetParam()};

  // Judged by the picture, not by the save, so a test can compare the two separately.
  bool Lit(int lamp) { return player_.scene().Props(player_.Named(Cat("spr_%_circle_", lamp))).alp > 0.5; }
  std::vector<int> Lamps() {
    std::vector<int> lamps;
    for (int lamp = 1; lamp <= oldclock::kLamps; ++lamp) lamps.push_back(Lit(lamp) ? 1 : 0);
    return lamps;
  }
  double Hand() { return player_.scene().Props(player_.Named("obj_%_arrow")).ang; }
  void Left() { player_.Do("spr_%_button_3_left"); }
  void Right() { player_.Do("spr_%_button_2_right"); }
  // Gives the save itself and not a copy, which lets a test write unsound values into it before a
  // restart.
  Fields& Saved() { return player_.Entry().fields; }
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, OldClock, testing::Values(Variant::kStory, Variant::kReplay),
                         [](const auto& test) { return test.param == Variant::kStory ? "Story" : "Replay"; });

TEST_P(OldClock, StartsFromItsDrawingAndSwingsTheHandBeforeTheLampSwitches) {
  EXPECT_THAT(Lamps(), ElementsAreArray(oldclock::kStartLamps));
  EXPECT_DOUBLE_EQ(Hand(), -0.1);
  // The start state is already saved on entry, before the first press.
  EXPECT_THAT(*Saved().Ints("arrow_state", 0, 1), ElementsAreArray(oldclock::kStartLamps));
  EXPECT_EQ(Saved().Int("arrow_ang", 1, 9), 1);

  // Press does not wait for the swing, so at 0.8 s the hand is still on its way: lamp 4 is dark
  // and the input is held. The lamp switches once the hand has stopped.
  player_.Press(player_.Named("spr_%_button_3_left"));
  player_.Wait(0.8);
  EXPECT_FALSE(Lit(4)) << "the swing takes 0.9 s";
  EXPECT_FALSE(player_.InputIsFree());
  player_.Settle();
  EXPECT_THAT(Lamps(), ElementsAre(1, 0, 0, 1, 0, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(Hand(), -1.78);
  EXPECT_EQ(Saved().Int("arrow_ang", 1, 9), 4);

  Right();  // 4, 3, 2: lamp 3 is passed over.
  Right();  // 2, 1, 2: back to lamp 2, which goes dark again.
  EXPECT_THAT(Lamps(), ElementsAre(1, 0, 0, 1, 0, 0, 0, 0, 0));
  EXPECT_DOUBLE_EQ(Hand(), -0.67);
  EXPECT_THAT(*Saved().Ints("arrow_state", 0, 1), ElementsAre(1, 0, 0, 1, 0, 0, 0, 0, 0));
  EXPECT_EQ(Saved().Int("arrow_ang", 1, 9), 2);
}

TEST_P(OldClock, IsTakenUpAgainAfterARestartAndWon) {
  Left();
  Right();
  const std::vector<int> lamps = Lamps();
  ASSERT_THAT(lamps, ElementsAre(1, 1, 0, 1, 0, 0, 0, 0, 0));
  // Leaving is tried before the restart so that two ways back are covered: returning within the
  // same run, and loading the save anew. A replay leaves for the menu, the story for the house.
  player_.Do("grm_%_abandonedhouse");
  ASSERT_TRUE(player_.IsReplay() ? player_.level().request().from == MenuEntry::mysteryroom
                                 : player_.CurrentRoom() == "rm_abandonedhouse");
  player_.ComeBack();
  EXPECT_EQ(Lamps(), lamps);
  player_.Restart();
  player_.Enter();
  EXPECT_EQ(Lamps(), lamps);
  EXPECT_DOUBLE_EQ(Hand(), -0.67);

  SolveOldClock(player_);
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
  // The way on from the win into the house exists in the story alone, so the replay ends here.
  if (GetParam() == Variant::kReplay) return;
  player_.Continue();
  EXPECT_EQ(player_.CurrentRoom(), "rm_abandonedhouse");
  EXPECT_TRUE(player_.Entry().done);
}

TEST_P(OldClock, ResetGoesBackToTheStartAndSkipLightsEveryLampWhereTheHandStands) {
  Left();
  player_.Do("obj_int_button_reset_impl");
  EXPECT_THAT(Lamps(), ElementsAreArray(oldclock::kStartLamps));
  EXPECT_DOUBLE_EQ(Hand(), -0.1);
  EXPECT_EQ(Saved().Int("arrow_ang", 1, 9), 1);
  EXPECT_TRUE(player_.Entry().start);

  // The hand is moved off its start first. It is on 4 when the skip lights every lamp, and 4 is
  // what stays saved, so the skip moves no hand.
  Left();
  player_.Skip();
  player_.Settle();
  EXPECT_THAT(*Saved().Ints("arrow_state", 0, 1), ElementsAre(1, 1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(Saved().Int("arrow_ang", 1, 9), 4) << "the hand stays";
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
}

TEST_P(OldClock, AnUnsoundSaveStartsAfresh) {
  // Each case has one fault: a lamp of 2, eight lamps, or a hand at 12. In the third the lamps are
  // sound and differ from the start, which shows that a bad hand discards them too.
  for (const auto& [lamps, hand] : {std::pair{std::vector{1, 0, 2, 0, 0, 0, 0, 0, 0}, 3},
                                    {std::vector{1, 0, 1, 0, 0, 0, 0, 0}, 3},
                                    {std::vector{1, 0, 1, 0, 0, 0, 0, 0, 0}, 12}}) {
    Saved().Set("arrow_state", lamps);
    Saved().Set("arrow_ang", hand);
    player_.Restart();
    player_.Enter();
    EXPECT_THAT(Lamps(), ElementsAreArray(oldclock::kStartLamps));
    EXPECT_DOUBLE_EQ(Hand(), -0.1);
    EXPECT_EQ(Saved().Int("arrow_ang", 1, 9), 1);
  }
}

TEST_P(OldClock, AButtonLightsUnderThePointerAndShowsTheHandInEveryMode) {
  // The mode is set to hardcore before the hover, so the hand cursor and the light are shown not
  // to depend on an easier mode.
  player_.level().saved.profile_data.gamemode = GameMode::hardcore;
  player_.Hover(player_.Named("spr_%_button_2_right"));
  EXPECT_EQ(player_.host().display.SelectedPointerId(), CURSOR_HAND);
  EXPECT_EQ(player_.scene().Props(player_.Named("spr_%_button_2_right_light")).alp, 1);
  player_.Hover(Point{512, 700});
  EXPECT_EQ(player_.scene().Props(player_.Named("spr_%_button_2_right_light")).alp, 0);
}

// The last piece of music that the game started.
std::string LastMusic(ChapterThreePuzzle& player) {
  // Later requests overwrite earlier ones and other kinds of sound are passed over. When no music
  // was started the result is empty, which neither check below accepts.
  std::string last;
  for (const SoundRequest& started : player.host().sound.TakeStarted())
    if (started.category == SoundCategory::soundtrack) last = started.path;
  return last;
}

TEST(OldClockStory, LeftAfterTheWinPlaysItsOwnPieceAndLeftUnsolvedTheRotation) {
  ChapterThreePuzzle player("oldclock", "abandonedhouse", Variant::kStory);
  player.Do("spr_oldclock_button_3_left");
  player.Do("grm_oldclock_abandonedhouse");
  EXPECT_THAT(LastMusic(player), testing::HasSubstr("mus_env/aud_track"));
  player.ComeBack();
  SolveOldClock(player);
  // The solver ends with the player back in the house, so the music read next is what followed the
  // win. The room is asserted first, since the piece would mean nothing if the player were still
  // at the clock.
  ASSERT_EQ(player.CurrentRoom(), "rm_abandonedhouse");
  EXPECT_EQ(LastMusic(player), "assets/levels/common/audio/aud_danger_moment4_mus");
}

}  // namespace
}  // namespace qm
