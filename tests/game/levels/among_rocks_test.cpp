// Up the iced rocks above the mine: the slides by themselves, and the mini-game played by pointer in the
// story, entered from a stand-in for the room by the mine, and as a replay, with the same presses.
#include <gmock/gmock.h>

#include <utility>

#include "game/levels/levelext/mg_amongrocksext/ice_field.h"
#include "game/levels/levelext_mini_game.h"
#include "playtest/game/amongrocks_solver.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The cells on which each move of a program stops, from the stage's start; it ends early where one is
// blocked.
std::vector<int> Stops(int stage, const std::vector<int>& program) {
  const ice::Field field(ice::StageOf(stage));
  // The start counts as a stop, so the result is never empty: arrow 4 on stage 1 is blocked at
  // once and gives just 37.
  std::vector<int> stops{ice::StageOf(stage).start};
  for (const int arrow : program) {
    const std::optional<int> stop = field.Slide(stops.back(), arrow);
    if (!stop) break;
    stops.push_back(*stop);
  }
  return stops;
}

// Arrows are 1 up, 2 right, 3 down and 4 left, and cells are numbered from 1 along rows of nine.
// On stage 1, arrow 2 takes the chip from 37 along the row to 39, and arrow 1 then takes it one
// row up to 30.
TEST(IceField, TheChipRunsAlongCorridorsAndStopsAtJunctionsBendsAndRocks) {
  const struct {
    int stage;
    std::vector<int> program;
    std::vector<int> stops;
  } kCases[] = {
      {1, {2, 1, 2, 1, 2, 1}, {37, 39, 30, 31, 13, 15, 6}},
      // Down from 6 stops on 24, and the slide right passes 25 to rest on 26.
      {2, {3, 3, 2, 3, 3, 4}, {6, 15, 24, 26, 44, 62, 60}},
      {3, {4, 1, 1, 2, 1, 2}, {60, 59, 50, 32, 33, 24, 25}},
      // Off the left edge at once; a fourth arrow into the rock at 40.
      {1, {4}, {37}},
      {1, {2, 1, 2, 3, 1, 1}, {37, 39, 30, 31}},
  };
  for (const auto& [stage, program, stops] : kCases)
    EXPECT_THAT(Stops(stage, program), ElementsAreArray(stops)) << "stage " << stage;
}

TEST(IceField, EachStageHasOnlyItsFewRoutesAndTheBoardNarrowsUpward) {
  for (const auto& [stage, routes] : {std::pair{1, 1}, {2, 2}, {3, 4}}) {
    int found = 0;
    // Runs through every program there is: two bits for an arrow, so six arrows make 4096 codes.
    for (int code = 0; code < 1 << (2 * ice::kProgram); ++code) {
      std::vector<int> program(ice::kProgram);
      // Takes two bits at a time and adds 1 to get an arrow from 1 to 4. Code 6 is binary 0110:
      // the first arrow is 2 + 1 = 3, the second 1 + 1 = 2, and the rest are 1.
      for (int arrow = 0; arrow < ice::kProgram; ++arrow) program[arrow] = (code >> (2 * arrow) & 3) + 1;
      const std::vector<int> stops = Stops(stage, program);
      // The finish is looked for before every move, so a route may reach it early; none of these does.
      const auto reached = std::ranges::find(stops, ice::StageOf(stage).finish);
      if (reached != stops.end()) {
        // The start sits at index 0, so the index of the finish is the number of arrows used to
        // reach it.
        EXPECT_EQ(reached - stops.begin(), ice::kProgram);
        ++found;
      }
    }
    EXPECT_EQ(found, routes) << "stage " << stage;
  }
  EXPECT_EQ(ice::Centre(28), (Point{75, 265}));
  EXPECT_EQ(ice::Centre(30), (Point{245, 270}));
  EXPECT_EQ(ice::Centre(63), (Point{820, 510}));
  EXPECT_EQ(ice::StageOf(4).start, 60) << "past the last stage the last is played";
}

class AmongRocks : public testing::TestWithParam<Variant> {
 protected:
  // The same presses serve both variants: `%` in a node name is filled in by Named, and the
  // parameter decides between story and replay.
  BonusChapterPuzzle player_{
      "amongrocksext", {"bythemineentranceext", "survivalscampext"}, "rm_survivalscampext", GetParam()};

  std::string Id() const { return player_.Named("%"); }
  Point Chip() {
    const auto& props = player_.scene().Props(player_.Named("obj_%_chip"));
    return {props.pos_x, props.pos_y};
  }
  double Alpha(const std::string& node) { return player_.scene().Props(player_.Named(node)).alp; }
  void Arrow(int button) { player_.Press(player_.Named(Cat("obj_%_clk_arrow_", button))); }
  // Settles after each arrow, so when the sixth one starts a run, that run has played out before
  // Enter returns.
  void Enter(const std::vector<int>& arrows) {
    for (const int arrow : arrows) {
      Arrow(arrow);
      player_.Settle();
    }
  }
  // 0 stands for a stage that is missing or outside 1 to 4, and so matches no stage that a test
  // expects. 4 is the value past the last of the three stages.
  int Stage() { return player_.Saved().Int("stage", 1, 4).value_or(0); }
  std::vector<int> Program() {
    // Reading through const gives a pointer that may be null, whereas the other Record gives a
    // reference to write to. Where nothing readable is saved the result is 99, so a missing
    // program cannot pass for an empty one.
    const Fields* program = std::as_const(player_.Saved()).Record(Id());
    return program ? program->Ints("arrows", 1, 4).value_or(std::vector<int>{99}) : std::vector<int>{99};
  }
  std::vector<double> SlotAlphas() {
    std::vector<double> alphas;
    for (int slot = 1; slot <= 6; ++slot) alphas.push_back(Alpha(Cat("spr_%_arrow_", slot)));
    return alphas;
  }
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, AmongRocks, testing::Values(Variant::kStory, Variant::kReplay),
                         [](const auto& test) { return test.param == Variant::kStory ? "Story" : "Replay"; });

TEST_P(AmongRocks, SixArrowsRunByThemselvesAndTheFlagClearsTheStage) {
  EXPECT_EQ(Chip(), ice::Centre(37));
  EXPECT_EQ(Stage(), 1);
  Enter({2, 1, 2, 1, 2});
  EXPECT_THAT(Program(), ElementsAre(2, 1, 2, 1, 2)) << "saved as each arrow goes in";
  EXPECT_EQ(Chip(), ice::Centre(37)) << "five arrows do not run";

  // The sixth starts the run, and the slide from 37 over 38 to 39 takes 0.9 s under the lock.
  Arrow(1);
  // The time is taken from the chip's first movement, so a pause between the press and the start
  // of the slide is not measured.
  player_.WaitUntil([&] { return Chip().x > ice::Centre(37).x; }, "the chip to set off");
  const double set_off = player_.PlayedSeconds();
  EXPECT_FALSE(player_.InputIsFree());
  player_.WaitUntil([&] { return Chip().x >= ice::Centre(39).x; }, "the chip to reach 39");
  EXPECT_NEAR(player_.PlayedSeconds() - set_off, 0.9, 0.05);
  EXPECT_EQ(Chip().y, ice::Centre(39).y);
  player_.Settle();

  EXPECT_EQ(Stage(), 2);
  EXPECT_EQ(Chip(), ice::Centre(6)) << "the next stage starts where this one ended";
  EXPECT_THAT(Program(), IsEmpty());
  EXPECT_THAT(SlotAlphas(), ElementsAre(0, 0, 0, 0, 0, 0));
  // The stage has already changed by now; the board needs a moment more to fade back in.
  player_.Wait(0.5);
  EXPECT_EQ(Alpha("obj_%_objfields"), 1) << "the board has come back";
  EXPECT_EQ(player_.scene().Props(player_.Named("obj_%_finish")).pos_y, ice::Centre(60).y);
}

TEST_P(AmongRocks, AFailedRunBlinksTheArrowsAndStartsTheStageAgain) {
  // Into the rock at 40 with the fourth arrow.
  Enter({2, 1, 2, 3, 1, 1});
  EXPECT_EQ(Chip(), ice::Centre(37));
  EXPECT_EQ(Alpha("obj_%_chip"), 1);
  EXPECT_THAT(Program(), IsEmpty());
  EXPECT_THAT(SlotAlphas(), ElementsAre(0, 0, 0, 0, 0, 0));
  EXPECT_EQ(Stage(), 1);

  // Six moves that end off the flag fail as well.
  Enter({2, 1, 2, 1, 2, 3});
  // The first five arrows are those of the winning route and reach 15. The last goes down from
  // there, and not up to the flag on 6.
  EXPECT_EQ(Chip(), ice::Centre(37));
  EXPECT_EQ(Stage(), 1);
}

TEST_P(AmongRocks, TheClearButtonHoldsTheInputWhileTheArrowsBlinkAway) {
  Enter({2, 1, 2, 1, 2});
  // Button 5 clears the program, although it is named like the four arrows. With five arrows in, a
  // press on an arrow during the blinking would otherwise complete a program.
  player_.Press(player_.Named("obj_%_clk_arrow_5"));
  player_.Wait(0.1);
  EXPECT_FALSE(player_.InputIsFree());
  EXPECT_FALSE(player_.CanPress(player_.Named("obj_%_clk_arrow_1"))) << "no sixth arrow can start a run";
  player_.Settle();
  EXPECT_THAT(Program(), IsEmpty());
  EXPECT_EQ(Chip(), ice::Centre(37));
  EXPECT_EQ(Alpha("obj_%_chip"), 1);

  // An empty program is not cleared at all.
  player_.Press(player_.Named("obj_%_clk_arrow_5"));
  // Checked straight after the press, without settling: there is nothing to blink away, so the
  // input is never held.
  EXPECT_TRUE(player_.InputIsFree());
}

TEST_P(AmongRocks, IsTakenUpAgainAfterLeavingAndARestartAndWon) {
  Enter({2, 1, 2, 1, 2, 1});
  // Three arrows on stage 2 leave a half-filled program, which has to survive first leaving the
  // room and then a restart.
  Enter({3, 3, 2});
  player_.Do("grm_%_bythemineentranceext");
  player_.ComeBack();
  EXPECT_EQ(Stage(), 2);
  EXPECT_THAT(Program(), ElementsAre(3, 3, 2));
  player_.Restart();
  player_.Enter();
  EXPECT_EQ(Stage(), 2);
  EXPECT_EQ(Chip(), ice::Centre(6));
  EXPECT_THAT(SlotAlphas(), ElementsAre(1, 1, 1, 0, 0, 0));
  EXPECT_EQ(player_.scene().Props(player_.Named("spr_%_arrow_3")).res,
            "assets/levels/levelext/mg_amongrocksext/layers/arrow_2");

  SolveAmongRocks(player_);
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
  // The rest concerns the chapter: the story must still know of the win after a restart and open
  // in the room that follows.
  if (player_.IsReplay()) return;
  player_.Restart();
  player_.level().common().LevelSwitch(LevelId::levelext);
  player_.Settle();
  EXPECT_EQ(player_.CurrentRoom(), "rm_survivalscampext");
  EXPECT_TRUE(player_.Entry().done);
}

TEST_P(AmongRocks, SkipPlaysTheStagesOwnRouteAndResetKeepsTheStage) {
  Enter({2, 1, 2, 1, 2, 1});
  // A wrong arrow is left in the first slot, and the skip has to work in spite of it.
  Enter({4});
  player_.Skip();
  player_.Wait(0.1);
  // The stage's own route ends with arrow 4, as 3, 3, 2, 3, 3, 4 leads from 6 to 60. The sixth
  // slot shows it shortly after the skip, before the run is over.
  EXPECT_EQ(player_.scene().Props(player_.Named("spr_%_arrow_6")).res,
            "assets/levels/levelext/mg_amongrocksext/anims/arrow_4");
  player_.Settle();
  EXPECT_EQ(Stage(), 3) << "one skip clears one stage";
  EXPECT_EQ(Chip(), ice::Centre(60));
  EXPECT_THAT(Program(), IsEmpty());

  Enter({4, 1});
  player_.Do("obj_int_button_reset_impl");
  EXPECT_EQ(Stage(), 3);
  EXPECT_THAT(Program(), IsEmpty());
  EXPECT_EQ(Chip(), ice::Centre(60));
  EXPECT_THAT(SlotAlphas(), ElementsAre(0, 0, 0, 0, 0, 0));

  // The skip on the third stage finishes the game, as there is no further stage to go to.
  player_.Skip();
  player_.Settle();
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
}

TEST_P(AmongRocks, ASixArrowProgramSavedMidRunComesBackStillAndUnsoundSavesStartAfresh) {
  Fields& program = player_.Saved().Record(Id());
  program.Set("arrows", std::vector<int>{2, 1, 2, 1, 2, 1});
  // Writes the save as it stands when a run has begun: six arrows in and the start flag set.
  program.Set("start", true);
  player_.Saved().Set("stage", 1);
  player_.Restart();
  player_.Enter();
  EXPECT_THAT(SlotAlphas(), ElementsAre(1, 1, 1, 1, 1, 1));
  EXPECT_EQ(Chip(), ice::Centre(37)) << "it does not run by itself";
  Arrow(3);
  player_.Settle();
  EXPECT_THAT(Program(), ElementsAre(2, 1, 2, 1, 2, 1)) << "and takes no seventh";
  player_.Do("obj_%_clk_arrow_5");
  EXPECT_THAT(Program(), IsEmpty());

  // In turn: a stage above the range, a stage below it, an arrow that does not exist, and seven
  // arrows. A bad stage falls back to 1 and takes its program with it; bad arrows are dropped
  // while stage 2 is kept.
  for (const auto& [stage, arrows] : {std::pair{7, std::vector<int>{2}},
                                      {0, std::vector<int>{}},
                                      {2, std::vector<int>{1, 5}},
                                      {2, std::vector<int>{1, 1, 1, 1, 1, 1, 1}}}) {
    player_.Saved().Set("stage", stage);
    player_.Saved().Record(Id()).Set("arrows", arrows);
    player_.Restart();
    player_.Enter();
    EXPECT_THAT(Program(), IsEmpty()) << stage;
    EXPECT_EQ(Stage(), stage == 2 ? 2 : 1);
  }
}

TEST_P(AmongRocks, AFinishedLastStageWinsTheStoryAndStartsTheReplayOver) {
  // Stage 4 means that all three are behind the player. The story counts this as won on entering,
  // while a replay begins again at stage 1.
  player_.Saved().Set("stage", 4);
  player_.Restart();
  player_.Enter();
  if (player_.IsReplay()) {
    EXPECT_EQ(Stage(), 1);
    EXPECT_FALSE(player_.Entry().done);
  } else {
    EXPECT_TRUE(player_.Entry().done);
    EXPECT_TRUE(player_.IsBackFromTheWin());
  }
  EXPECT_THAT(player_.ContentFaults(), IsEmpty());
}

}  // namespace
}  // namespace qm
