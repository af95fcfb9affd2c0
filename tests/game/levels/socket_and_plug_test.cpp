// The socket in the tree house: its rules by themselves, and the mini-game played by pointer in the story,
// where its dial must be put in first, and as a replay, with the same presses.
#include <gmock/gmock.h>

#include "game/levels/level3/mg_socketandplug/socket_disks.h"
#include "game/levels/level3_mini_game.h"
#include "playtest/game/socketandplug_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Positions 1 to 4 stand for the angles 0, 1.57, 3.14 and 4.71, and the socket is solved when all
// three disks are at 1.
TEST(SocketDisks, AreSavedAsPositionsFromOneAndTakeOnlyThreeOfOneToFour) {
  SocketDisks disks;
  EXPECT_THAT(disks.Positions(), ElementsAre(2, 2, 3));
  EXPECT_DOUBLE_EQ(disks.Angle(3), 3.14);
  // Disk 1 starts at 2, so three turns take it through 3 and 4 to 1.
  for (int press = 0; press < 3; ++press) disks.Turn(1);
  EXPECT_EQ(disks.Position(1), 1);
  EXPECT_DOUBLE_EQ(disks.Angle(1), 0) << "past 4.71 it stands upright again";
  EXPECT_FALSE(disks.IsSolved());

  // Asserted first, because the next line dereferences the result.
  ASSERT_TRUE(SocketDisks::FromPositions({4, 1, 2}));
  EXPECT_THAT(SocketDisks::FromPositions({4, 1, 2})->Positions(), ElementsAre(4, 1, 2));
  EXPECT_TRUE(SocketDisks::FromPositions({1, 1, 1})->IsSolved());
  // One position below the range, one above it, and a list that is a disk short.
  for (const std::vector<int>& unsound : {std::vector{0, 1, 1}, std::vector{1, 5, 1}, std::vector{1, 1}})
    EXPECT_FALSE(SocketDisks::FromPositions(unsound));
}

class SocketAndPlug : public testing::TestWithParam<Variant> {
 protected:
  // In the story the buttons wait for the dial, so it is put in here and both variants begin each
  // test with the disks ready to turn. The item has to settle in the inventory before it can be
  // dragged.
  SocketAndPlug() {
    if (GetParam() == Variant::kReplay) return;
    player_.level().interface().InventoryItemAdd("inv_socketdial");
    player_.Settle();
    player_.Drag("inv_socketdial", "obj_socketandplug_use_socketdial");
    player_.Settle();
  }

  ChapterThreePuzzle player_{"socketandplug", "treehouse", GetParam()};

  // The % in a node's name is filled in by Named, so one pattern serves the story and the replay.
  double Angle(int disk) { return player_.scene().Props(player_.Named(Cat("spr_%_disk_", disk))).ang; }
  std::vector<double> Angles() { return {Angle(1), Angle(2), Angle(3)}; }
  void Turn(int disk) { player_.Do(Cat("spr_%_button_", disk)); }
  // A reference into the saved entry, through which a test can also plant a state of its own.
  Fields& Saved() { return player_.Entry().fields; }
  // Asks for exactly three numbers from 1 to 4. Tests that dereference the result count on a sound
  // state being saved.
  std::optional<std::vector<int>> State() { return Saved().Ints("state", 1, 4, 3); }
  double Alpha(const std::string& node) { return player_.scene().Props(player_.Named(node)).alp; }
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, SocketAndPlug, testing::Values(Variant::kStory, Variant::kReplay),
                         [](const auto& test) { return test.param == Variant::kStory ? "Story" : "Replay"; });

TEST_P(SocketAndPlug, EachButtonTurnsItsDiskAQuarterAndTheLastUprightDiskPlugsIn) {
  EXPECT_THAT(Angles(), ElementsAre(1.57, 1.57, 3.14));
  EXPECT_EQ(Alpha("obj_%_disk_3"), 1);
  EXPECT_THAT(*State(), ElementsAre(2, 2, 3));
  Turn(1);
  EXPECT_DOUBLE_EQ(Angle(1), 3.14);
  Turn(1);
  EXPECT_DOUBLE_EQ(Angle(1), 4.71);
  // The fourth position leads back to 0, not on to 6.28, so the angle stays within one turn.
  Turn(1);
  EXPECT_DOUBLE_EQ(Angle(1), 0);
  EXPECT_THAT(*State(), ElementsAre(1, 2, 3));
  Turn(1);  // An upright disk turns on too.
  EXPECT_THAT(*State(), ElementsAre(2, 2, 3));
  // From 2, 2, 3 these turns lead to 1, 1, 4, one press short of the win.
  for (int press = 0; press < 3; ++press) Turn(1);
  for (int press = 0; press < 3; ++press) Turn(2);
  Turn(3);
  EXPECT_FALSE(player_.Entry().done);
  EXPECT_EQ(Alpha("spr_%_red"), 1);
  EXPECT_EQ(Alpha("spr_%_green"), 0);

  // Press does not wait for the end as Turn does, so the win can be looked at while it is still
  // running.
  player_.Press(player_.Named("spr_%_button_3"));
  player_.Wait(0.5);
  EXPECT_FALSE(player_.InputIsFree()) << "the lamps and the plug hold the input";
  EXPECT_THAT(*State(), ElementsAre(1, 1, 4)) << "the winning turn is not saved";
  player_.Settle();
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
}

TEST_P(SocketAndPlug, IsTakenUpAgainAfterLeavingAndARestartAndWon) {
  // Disk 2 goes from 2 to 3 and disk 3 from 3 to 4, while disk 1 keeps its start. The angles below
  // are therefore 1.57, 3.14 and 4.71.
  Turn(2);
  Turn(3);
  player_.Do("grm_%_treehouse");
  player_.ComeBack();
  EXPECT_THAT(Angles(), ElementsAre(1.57, 3.14, 4.71));
  // Coming back could still rely on the running game; after a restart only the save can bring the
  // disks back.
  player_.Restart();
  player_.Enter();
  EXPECT_THAT(Angles(), ElementsAre(1.57, 3.14, 4.71));

  SolveSocketAndPlug(player_);
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
  if (player_.IsReplay()) return;
  player_.Continue();
  EXPECT_EQ(player_.CurrentRoom(), "rm_treehouse");
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_THAT(player_.Inventory(), Not(Contains("inv_socketdial")));
}

TEST_P(SocketAndPlug, ResetSetsTheStartAtOnceAndSkipTurnsTheDisksBackBeforeTheWin) {
  Turn(1);
  player_.Do("obj_int_button_reset_impl");
  EXPECT_THAT(Angles(), ElementsAre(1.57, 1.57, 3.14));
  EXPECT_THAT(*State(), ElementsAre(2, 2, 3));
  // The reset puts the disks back but leaves the entry started.
  EXPECT_TRUE(player_.Entry().start);

  // From 4, 1, 2 the longest turn back is disk 1's, 0.7065 s, and the win begins 0.3 s after it.
  Turn(1);
  Turn(1);
  // Disk 1 has gone from 2 to 4. Three turns take disk 2 from 2 round to 1, and three more take
  // disk 3 from 3 over 4 and 1 to 2.
  for (int press = 0; press < 3; ++press) Turn(2);
  Turn(3);
  Turn(3);
  Turn(3);
  ASSERT_THAT(*State(), ElementsAre(4, 1, 2));
  player_.Skip();
  // The win is due at 0.7065 + 0.3 = 1.0065 s. At 0.95 s the disks are upright and the lamp is
  // still dark; the further 0.15 s below leads to 1.1 s, just past the start.
  player_.Wait(0.95);
  EXPECT_EQ(Alpha("spr_%_green"), 0);
  EXPECT_DOUBLE_EQ(Angle(1), 0);
  EXPECT_THAT(*State(), ElementsAre(4, 1, 2)) << "the skip saves nothing";
  player_.Wait(0.15);
  EXPECT_GT(Alpha("spr_%_green"), 0) << "the win has begun";
  EXPECT_LT(Alpha("spr_%_red"), 1) << "as the red lamp goes out";
  player_.Settle();
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_TRUE(player_.IsBackFromTheWin());
}

TEST_P(SocketAndPlug, AnUnsoundSaveStartsAfresh) {
  for (const std::vector<int>& state : {std::vector{1, 5, 1}, std::vector{0, 1, 1}, std::vector{1, 1}}) {
    // Planted before the restart, so that the scene meets it while loading. Each round overwrites
    // the sound state that the one before left.
    Saved().Set("state", state);
    player_.Restart();
    player_.Enter();
    EXPECT_THAT(Angles(), ElementsAre(1.57, 1.57, 3.14));
    // The fresh start is also written back, so the unsound state does not survive in the save.
    EXPECT_THAT(*State(), ElementsAre(2, 2, 3));
  }
}

TEST(SocketAndPlugStory, WaitsForItsDialAndKeepsTheCursorInHardcore) {
  // Built without the fixture, which would have put the dial in already.
  ChapterThreePuzzle player("socketandplug", "treehouse", Variant::kStory);
  EXPECT_FALSE(player.CanPress("spr_socketandplug_button_1"));
  EXPECT_EQ(player.scene().Props("obj_socketandplug_disk_3").alp, 0);
  EXPECT_FALSE(player.Entry().start) << "no buttons, no stopwatch";

  player.level().saved.profile_data.gamemode = GameMode::hardcore;
  player.level().interface().InventoryItemAdd("inv_socketdial");
  player.Settle();
  player.Drag("inv_socketdial", "obj_socketandplug_use_socketdial");
  player.Settle();
  EXPECT_TRUE(player.level().common().IsEventDone("use_socketdial"));
  EXPECT_THAT(player.Inventory(), Not(Contains("inv_socketdial")));
  EXPECT_TRUE(player.Entry().start);
  EXPECT_EQ(player.scene().Props("obj_socketandplug_disk_3").alp, 1);
  // Read before the pointer moves onto the button, so that the last check can tell whether
  // hovering changed the cursor.
  const int cursor = player.host().display.SelectedPointerId();
  player.Hover("spr_socketandplug_button_1");
  player.Wait(0.4);
  EXPECT_EQ(player.scene().Props("spr_socketandplug_button_1").alp, 1) << "the glow comes in every mode";
  EXPECT_EQ(player.host().display.SelectedPointerId(), cursor);
}

}  // namespace
}  // namespace qm
