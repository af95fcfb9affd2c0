// The steps below Vuviv's frozen attic: the arrow runs by themselves, and the mini-game played by pointer in
// the story, where the disk saw must be put in first, and as a replay, with the same presses.
#include <gmock/gmock.h>

#include <set>

#include "game/levels/levelext/mg_stepsext/arrow_run.h"
#include "game/levels/levelext_mini_game.h"
#include "playtest/game/stepsext_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;
using Result = ArrowEntry::Result;

TEST(ArrowRun, NeverHoldsAnArrowTwiceInARowYetLetsOneComeBack) {
  Random random(7);
  bool came_back = false;
  std::set<int> drawn;
  for (int run = 0; run < 200; ++run) {
    const std::vector<int> arrows = DrawArrowRun(random, 7);
    ASSERT_EQ(arrows.size(), 7u);
    for (std::size_t at = 1; at < arrows.size(); ++at) {
      EXPECT_NE(arrows[at], arrows[at - 1]);
      came_back = came_back || (at > 1 && arrows[at] == arrows[at - 2]);
    }
    drawn.insert(arrows.begin(), arrows.end());
  }
  EXPECT_TRUE(came_back) << "left, up, left is a run";
  EXPECT_EQ(drawn, (std::set{0, 1, 2, 3}));
}

TEST(ArrowEntry, CountsNothingBeforeAShowAndStartsOverAfterAWrongArrow) {
  ArrowEntry entry({0, 3, 0});
  EXPECT_EQ(entry.Enter(0), Result::kWrong) << "no show has ended";
  entry.Begin();
  EXPECT_EQ(entry.Enter(0), Result::kRight);
  EXPECT_EQ(entry.Enter(1), Result::kWrong);
  EXPECT_EQ(entry.Enter(3), Result::kWrong) << "the entry waits for the next show";
  entry.Begin();
  EXPECT_EQ(entry.Enter(0), Result::kRight);
  EXPECT_EQ(entry.Enter(3), Result::kRight);
  EXPECT_EQ(entry.Enter(0), Result::kComplete);
  EXPECT_EQ(entry.Enter(0), Result::kWrong) << "a finished run takes nothing more";
}

TEST(StepsStages, ReadOnlyAStageOfOneToThreeInTheStateRecord) {
  Fields saved;
  EXPECT_EQ(StepsStages::Saved(saved), std::nullopt);
  StepsStages::Save(saved, 2);
  EXPECT_EQ(StepsStages::Saved(saved), 2);
  for (const Fields::Value& stage :
       {Fields::Value(0.0), Fields::Value(4.0), Fields::Value(2.5), Fields::Value(std::string("two"))}) {
    saved.Record("state").Set("stage", stage);
    EXPECT_EQ(StepsStages::Saved(saved), std::nullopt);
  }
  saved.Set("state", 2);
  EXPECT_EQ(StepsStages::Saved(saved), std::nullopt) << "the stage lies inside a record";
}

class StepsExt : public testing::TestWithParam<Variant> {
 protected:
  StepsExt() {
    if (GetParam() == Variant::kStory) UseTheSaw(player_);
  }

  static void UseTheSaw(BonusChapterPuzzle& player) {
    player.level().interface().InventoryItemAdd("inv_disksawext");
    player.Settle();
    player.Drag("inv_disksawext", "obj_stepsext_use_disksawext");
    player.Settle();
  }

  BonusChapterPuzzle player_{"stepsext", "lillyhouseext", GetParam(), kItemsForVuvivsGrounds};

  std::optional<int> SavedStage() { return StepsStages::Saved(player_.Entry().fields); }
  double BackY() { return player_.scene().Props(player_.Named("obj_%_back")).pos_y; }
  std::string Start() { return player_.Named("obj_%_start_click"); }
  // The start button is drawn greyed out while it takes no press.
  bool StartLooksLive() { return player_.scene().Props(player_.Named("anm_%_start")).color_r == 1; }
  // So are the arrows while the lamps show the run.
  bool ArrowsLookLive() {
    return std::ranges::all_of(kArrowNames, [this](std::string_view arrow) {
      return player_.scene().Props(player_.Named(Cat("anm_%_", arrow))).color_r == 1;
    });
  }
  std::string Button(int arrow) { return player_.Named(Cat("obj_%_arrow_click_", kArrowNames.at(arrow))); }
  std::vector<int> ShowFromStart() {
    player_.Press(Start());
    return WatchStepsShow(player_, /*after_arrow=*/false);
  }
  // The run that a wrong press shows; none after a press that was right.
  std::vector<int> PressAndWatch(int arrow) {
    player_.Hover(Button(arrow));
    player_.Wait(0.4);
    player_.Press(Button(arrow));
    return WatchStepsShow(player_, /*after_arrow=*/true);
  }
  void Enter(const std::vector<int>& run) {
    for (const int arrow : run) {
      player_.Press(Button(arrow));
      player_.Settle();
    }
  }
  static int Count(const std::vector<SoundRequest>& started, const std::string& sound) {
    return static_cast<int>(std::ranges::count(started, "assets/levels/" + sound, &SoundRequest::path));
  }
  int Started(const std::string& sound) { return Count(player_.host().sound.TakeStarted(), sound); }
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, StepsExt, testing::Values(Variant::kStory, Variant::kReplay),
                         [](const auto& test) { return test.param == Variant::kStory ? "Story" : "Replay"; });

TEST_P(StepsExt, APressBeforeAnyShowIsWrongAndEachRightRunClimbsAStage) {
  EXPECT_EQ(SavedStage(), 1);
  EXPECT_EQ(BackY(), 0);
  EXPECT_FALSE(player_.scene().Exists(player_.Named("spr_%_sign"))) << "the panel holds the bracket";
  EXPECT_TRUE(player_.CanPress(Start()));
  EXPECT_TRUE(StartLooksLive());
  player_.host().sound.TakeStarted();
  const std::vector<int> first = PressAndWatch(2);
  EXPECT_EQ(Started("common/audio/levelext/aud_error"), 1);
  ASSERT_EQ(first.size(), 3u) << "the wrong press shows the run";
  EXPECT_FALSE(player_.CanPress(Start())) << "the stage's show has been given";
  EXPECT_FALSE(StartLooksLive());

  Enter(first);
  EXPECT_EQ(SavedStage(), 2);
  EXPECT_EQ(BackY(), 400);
  EXPECT_EQ(player_.Alpha("spr_%_step_1"), 1);
  EXPECT_EQ(player_.Alpha("obj_%_right"), 0);
  EXPECT_EQ(player_.Alpha("obj_%_mg"), 1);
  const auto started = player_.host().sound.TakeStarted();
  EXPECT_EQ(Count(started, "common/audio/levelext/aud_hit_ice"), 1);
  EXPECT_EQ(Count(started, "common/audio/level2/aud_clk_chip_metal1"), player_.IsReplay() ? 1 : 0);

  // A wrong third arrow shows the same five again, and the entry counts from the first.
  ASSERT_TRUE(player_.CanPress(Start()));
  EXPECT_TRUE(StartLooksLive()) << "a new stage, a new run to show";
  const std::vector<int> second = ShowFromStart();
  ASSERT_EQ(second.size(), 5u);
  Enter({second[0], second[1]});
  EXPECT_EQ(PressAndWatch(second[2] == 0 ? 1 : 0), second);
  Enter(second);
  EXPECT_EQ(SavedStage(), 3);
  EXPECT_EQ(BackY(), 720);

  const std::vector<int> third = ShowFromStart();
  ASSERT_EQ(third.size(), 7u);
  Enter(third);
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_EQ(SavedStage(), 3) << "the done entry stands for the last stage";
  EXPECT_TRUE(player_.IsBackFromTheWin());
}

// A lamp that the show lights is the same lamp that the pointer's glow fades. The lock keeps the pointer off
// the buttons during a show, so a leave reaches one only as the lock comes up; should one come later, it must
// neither put the lamp out nor stop the show, which once waited for that lamp's light for good.
TEST_P(StepsExt, AButtonLeftDuringAShowNeitherDimsItsLampNorHoldsUpTheShow) {
  const std::vector<int> run = ShowFromStart();
  Enter({run[0]});
  // The same arrow again is wrong, and the show that follows lights it first.
  player_.Press(Button(run[0]));
  const std::string lamp = player_.Named(Cat("spr_%_light_", kArrowNames.at(run[0])));
  player_.Wait(1.0);
  ASSERT_GT(player_.Alpha(lamp), 0.9) << "the show lights it";
  EXPECT_FALSE(ArrowsLookLive()) << "the arrows wait for the show's end";
  player_.scene().Props(Button(run[0])).event_mleave();
  player_.Wait(0.05);
  EXPECT_GT(player_.Alpha(lamp), 0.9);
  player_.WaitUntil([this] { return player_.InputIsFree(); }, "the show's end", 10);
  EXPECT_TRUE(ArrowsLookLive());
  Enter(run);
  EXPECT_EQ(SavedStage(), 2);
}

// The pointer's glow on an arrow is faint beside a lamp that the show lights, so that a pointer left resting
// on an arrow is not taken for that lamp lit in the run.
TEST_P(StepsExt, APointerOnAnArrowGlowsItOnlyFaintly) {
  const std::vector<int> run = ShowFromStart();
  const std::string lamp = player_.Named(Cat("spr_%_light_", kArrowNames.at(run[0])));
  player_.Hover(Button(run[0]));
  player_.Wait(0.6);
  EXPECT_GT(player_.Alpha(lamp), 0.1) << "it glows under the pointer";
  EXPECT_LT(player_.Alpha(lamp), 0.4) << "but far less than a lamp of the show";
}

TEST_P(StepsExt, IsTakenUpAgainAfterLeavingAndAReloadAndWon) {
  const std::vector<int> run = ShowFromStart();
  if (!player_.IsReplay()) {
    player_.LeaveAndComeBack();
    EXPECT_FALSE(player_.CanPress(Start())) << "the scene stands as it was left";
  }
  Enter(run);
  ASSERT_EQ(SavedStage(), 2);
  player_.LeaveAndComeBack();
  EXPECT_EQ(BackY(), 400);
  EXPECT_TRUE(player_.CanPress(Start()));

  player_.Reload();
  EXPECT_EQ(SavedStage(), 2);
  EXPECT_EQ(BackY(), 400);
  EXPECT_EQ(player_.Alpha("spr_%_step_1"), 1);
  EXPECT_EQ(player_.Alpha("spr_%_step_2"), 0);
  EXPECT_TRUE(player_.CanPress(Start()));

  StepsStages::Save(player_.Entry().fields, 3);
  player_.Reload();
  EXPECT_EQ(BackY(), 720);
  EXPECT_EQ(player_.Alpha("spr_%_step_1"), 1);
  EXPECT_EQ(player_.Alpha("spr_%_step_2"), 1);
  EXPECT_EQ(ShowFromStart().size(), 7u) << "a new run for the saved stage";
  SolveStepsExt(player_);
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
  if (player_.IsReplay()) return;
  player_.Continue();
  EXPECT_EQ(player_.CurrentRoom(), "rm_lillyhouseext");
  EXPECT_FALSE(player_.scene().Exists("gmg_lillyhouseext_stepsext"));
  EXPECT_THAT(player_.Inventory(), Not(Contains("inv_disksawext")));
}

TEST_P(StepsExt, ResetShowsANewRunOfTheSameStageAndSkipWinsAtOnce) {
  Enter(ShowFromStart());
  ASSERT_EQ(SavedStage(), 2);
  player_.Press("obj_int_button_reset_impl");
  EXPECT_EQ(WatchStepsShow(player_, /*after_arrow=*/false).size(), 5u) << "shown without the start button";
  EXPECT_EQ(SavedStage(), 2);
  EXPECT_FALSE(player_.CanPress(Start()));

  player_.host().sound.TakeStarted();
  player_.Skip();
  player_.Settle();
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_EQ(SavedStage(), 2);
  EXPECT_EQ(Started("common/audio/levelext/aud_hit_ice"), 0) << "no step is cut";
  EXPECT_TRUE(player_.IsBackFromTheWin());
}

TEST_P(StepsExt, AnUnsoundSaveStartsAtTheFirstStage) {
  for (const Fields::Value& stage : {Fields::Value(4.0), Fields::Value(0.0), Fields::Value(1.5)}) {
    player_.Entry().fields.Record("state").Set("stage", stage);
    player_.Reload();
    EXPECT_EQ(SavedStage(), 1);
    EXPECT_EQ(BackY(), 0);
  }
  player_.Entry().fields.Set("state", 3);
  player_.Reload();
  EXPECT_EQ(SavedStage(), 1);
}

TEST(StepsExtStory, WaitsForTheSawWhichOpensThePanel) {
  BonusChapterPuzzle player("stepsext", "lillyhouseext", Variant::kStory, kItemsForVuvivsGrounds);
  EXPECT_FALSE(player.CanPress("obj_stepsext_start_click"));
  EXPECT_FALSE(player.CanPress("obj_stepsext_arrow_click_up"));
  EXPECT_EQ(player.Alpha("obj_stepsext_mg"), 0);
  EXPECT_EQ(player.Alpha("spr_stepsext_sign"), 1) << "the bracket's board, chalked with the saw's outline";
  EXPECT_FALSE(player.Entry().start) << "no buttons, no stopwatch";
  EXPECT_EQ(StepsStages::Saved(player.Entry().fields), 1);

  player.level().interface().InventoryItemAdd("inv_disksawext");
  player.Settle();
  player.Drag("inv_disksawext", "obj_stepsext_use_disksawext");
  player.Settle();
  EXPECT_TRUE(player.level().common().IsEventDone("use_disksawext"));
  EXPECT_THAT(player.Inventory(), Not(Contains("inv_disksawext")));
  EXPECT_TRUE(player.Entry().start);
  EXPECT_EQ(player.Alpha("obj_stepsext_mg"), 1);
  EXPECT_TRUE(player.CanPress("obj_stepsext_start_click"));
  // The panel stands aside for each cut; the empty board must not show through then.
  EXPECT_FALSE(player.scene().Exists("spr_stepsext_sign"));

  player.Reload();
  EXPECT_FALSE(player.scene().Exists("spr_stepsext_sign"));
  EXPECT_EQ(player.Alpha("obj_stepsext_mg"), 1);
  EXPECT_FALSE(player.scene().Exists("obj_stepsext_use_disksawext"));
  EXPECT_TRUE(player.CanPress("obj_stepsext_start_click"));
}

}  // namespace
}  // namespace qm
