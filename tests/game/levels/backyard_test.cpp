// The backyard played by pointer: the rider, the truck, the motorbike's order lock, and the end of the
// chapter.
#include <gmock/gmock.h>

#include "game/levels/level2/rm_backyard/motorbike_lock.h"
#include "game/levels/room_fixture.h"
#include "game/written_record.h"
#include "playtest/game/motorbike_solver.h"

namespace qm {
namespace {

using Json = nlohmann::json;
using testing::Contains;
using testing::Not;

// The x of each button at rest, button n at index n - 1. A pressed button stands 5 further right,
// so button 1 goes from -88 to -83.
constexpr double kRest[] = {-88, -58, -29, 6, 45};

std::string Button(int n) { return Cat("spr_motorbike_mmg_button_", n); }
std::string PressArea(int n) { return Cat("obj_motorbike_mmg_button_", n, "_clk"); }

// Chapter 3, as far as the end of chapter 2 needs it: it reads the record that it is handed, and stays.
void AddStandIns(Catalog& catalog) {
  // try_emplace leaves an entry for chapter 3 alone if the catalog already has one.
  catalog.levels.try_emplace(LevelId::level3, [](Level& level, const LevelRequest&) {
    level.saved.ReadActiveProfile();
    level.saved.Adopt();
  });
}

class Backyard : public RoomFixture {
 protected:
  // Every test in this fixture starts with the zoom already played and the room at rest. A test
  // about the zoom itself has to clear its entry and restart.
  Backyard() : RoomFixture({"rm_backyard"}, LevelId::level2, AddStandIns) {
    WaitUntil([&] { return IsDone("see_zoom_kidnap"); }, "the zoom");
    Settle();
  }

  // The comparison is exact, so it holds once the button has finished its move and not while it is
  // still sliding.
  bool IsPressedIn(int n) { return scene().Props(Button(n)).pos_x == kRest[n - 1] + 5; }
  // Reads the attempt from the record and not from the lock, so a check on it also shows that the
  // press was saved. The at() call throws if the entry has no state.
  Json Attempt() { return WrittenEntry(Record(), "win_motorbike").at("state"); }

  // Leaves the motorbike's close-up open with the buttons free to press. The case lock has to be
  // taken from the kidnapper first, and his close-up closed, before the motorbike can be reached.
  void OpenTheLock() {
    Do("gzz_backyard_kidnapper");
    Do("spr_kidnapper_caselock");
    CloseUp();
    Do("gzz_backyard_motorbike");
    Drop("inv_caselock", "obj_motorbike_use_caselock");
  }
  // Stops with Redford's dialogue on the screen and not yet played, so that a test can break it
  // off there. The bandage lies in the motorbike's bag, which is why the lock is solved first.
  void WakeRedford() {
    OpenTheLock();
    SolveMotorbike(*this);
    Do("spr_motorbike_bandage");
    CloseUp();
    Do("gzz_backyard_kidnapper");
    Do("obj_kidnapper_clk_kidnapper");
    Drop("inv_bandage", "obj_kidnapper_use_bandage");
    Use("inv_ammonia", "obj_kidnapper_use_ammonia");
  }
  void TalkToRedford() {
    for (int line = 1; line <= 3; ++line) Do("obj_int_dialog_character_input");
    CloseTaskDialogs();
  }
  // Everything but the chain.
  void MendTheMotorbike() {
    Do("gzz_backyard_motorbike");
    Do("spr_motorbike_hook");
    Do("obj_motorbike_clk_chain");
    Do("obj_motorbike_clk_star");
    Use("inv_drivesprocket", "obj_motorbike_use_drivesprocket");
    // The wheel wrench is the truck scene's reward.
    Use("inv_wheelwrench", "obj_motorbike_use_wheelwrench");
  }
};

// The presses 5, 4, 3, 1, 2 are right at places 1, 2 and 5. That leaves 1 and 3 exchanged, so the
// order that opens the lock is 5, 4, 1, 3, 2.
TEST(MotorbikeLock, OpensOnlyInItsOrderAndTellsWhichButtonsStoodRight) {
  MotorbikeLock lock;
  for (const int button : {5, 4, 3, 1}) EXPECT_TRUE(lock.Press(button));
  // A refused press takes no slot: four are filled before and after it, so button 2 still finds
  // the fifth.
  EXPECT_FALSE(lock.Press(4)) << "pressed in already";
  EXPECT_TRUE(lock.Press(2));
  EXPECT_FALSE(lock.Press(1)) << "no slot is left";
  EXPECT_FALSE(lock.IsOpen());
  const std::vector<bool> right{lock.IsRightAt(1), lock.IsRightAt(2), lock.IsRightAt(3), lock.IsRightAt(4),
                                lock.IsRightAt(5)};
  EXPECT_EQ(right, (std::vector<bool>{true, true, false, false, true}));

  MotorbikeLock solved;
  for (const int button : MotorbikeLock::kOrder) solved.Press(button);
  EXPECT_TRUE(solved.IsOpen());
}

TEST(MotorbikeLock, TakesOnlyASoundAttemptFromASave) {
  struct Case {
    int index;
    std::vector<int> slots;
    bool sound;
  };
  // The index is the next free slot, counted from 1: with 5 and 4 pressed it is 3. The unsound
  // cases are an index of 0, a full row with index 6, a gap before the index, a button at or after
  // it, a button used twice, a button 7, and a row of four slots.
  for (const auto& [index, slots, sound] : std::vector<Case>{{1, {0, 0, 0, 0, 0}, true},
                                                             {3, {5, 4, 0, 0, 0}, true},
                                                             {5, {5, 4, 1, 3, 0}, true},
                                                             {0, {0, 0, 0, 0, 0}, false},
                                                             {6, {5, 4, 1, 3, 2}, false},
                                                             {3, {5, 0, 0, 0, 0}, false},
                                                             {2, {5, 4, 0, 0, 0}, false},
                                                             {3, {5, 5, 0, 0, 0}, false},
                                                             {2, {7, 0, 0, 0, 0}, false},
                                                             {2, {5, 0, 0, 0}, false}}) {
    const auto lock = MotorbikeLock::FromSaved(index, slots);
    EXPECT_EQ(lock.has_value(), sound) << index << " " << testing::PrintToString(slots);
    // EXPECT_EQ lets the test go on after a mismatch, so an empty result must not be dereferenced
    // here.
    if (lock) {
      EXPECT_EQ(lock->Slots(), slots);
    }
  }
}

TEST_F(Backyard, TheZoomPlaysOnceAndASkipPutsTheRoomBackAtOnce) {
  EXPECT_EQ(scene().Props("rm_backyard").scale_x, 1);
  EXPECT_FALSE(scene().Exists("anm_backyard_zoom_kidnap"));
  EXPECT_EQ(Remark(), "bbt_backyard_see_zoom_kidnap");

  // With its entry emptied the zoom counts as not yet seen, and the restart plays it again. One
  // second in, the room is enlarged and its gates are hidden, which gives the skip something to
  // undo.
  level().saved.profile_data.CurrentSet().entries["see_zoom_kidnap"] = {};
  Restart();
  Wait(1);
  EXPECT_GT(scene().Props("rm_backyard").scale_x, 1.1);
  EXPECT_EQ(scene().Props("obj_backyard_gates").alp, 0);
  // No wait or Settle follows the press, so the checks below see whether the room is back at once.
  // The three seconds after them would show a zoom that was still running and scaled the room
  // again.
  Press("obj_int_dialog_video_skip");
  EXPECT_EQ(scene().Props("rm_backyard").scale_x, 1);
  EXPECT_EQ(scene().Props("rm_backyard").pos_x, 0);
  EXPECT_EQ(scene().Props("obj_backyard_gates").alp, 1);
  Wait(3);
  EXPECT_EQ(scene().Props("rm_backyard").scale_x, 1) << "the zoom went on after the skip";
  EXPECT_TRUE(IsDone("see_zoom_kidnap"));

  Restart();
  Settle();
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
  EXPECT_EQ(scene().Props("rm_backyard").scale_x, 1);
}

TEST_F(Backyard, RefusesWhatComesTooEarlyAndSaysWhatIsMissing) {
  // The kidnapper's cap has not been clicked off yet, so both the drop on his gate in the room and
  // the one in his close-up must be turned down. An item turned down stays in the inventory.
  Bring("inv_bandage");
  Drop("inv_bandage", "gzz_backyard_kidnapper");
  EXPECT_FALSE(level().subroom().IsInSubRoom()) << "the bandage opened the close-up before the cap was off";
  Do("gzz_backyard_kidnapper");
  Drop("inv_bandage", "obj_kidnapper_use_bandage");
  Use("inv_ammonia", "obj_kidnapper_use_ammonia");
  EXPECT_FALSE(IsDone("use_bandage"));
  EXPECT_FALSE(IsDone("use_ammonia"));
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_bandage", "inv_ammonia"}));
  CloseUp();

  Do("gzz_backyard_motorbike");
  // Pressing the place of a missing item brings a remark about it, and until the case lock is
  // fitted the buttons behind it cannot be pressed.
  Do("obj_motorbike_use_caselock");
  EXPECT_EQ(Remark(), "bbt_motorbike_use_caselock");
  EXPECT_FALSE(CanPress(PressArea(1)));
  CloseUp();
  Do("gzz_backyard_bigtruck");
  Do("obj_bigtruck_use_acid");
  EXPECT_EQ(Remark(), "bbt_bigtruck_use_acid");
}

TEST_F(Backyard, AWrongOrderFlashesEachLightByItsPlaceAndThenStartsAfresh) {
  OpenTheLock();
  EXPECT_EQ(Attempt(), Json({{"index", 1}, {"array", {0, 0, 0, 0, 0}}}));
  for (const int button : {5, 4, 3, 1}) Do(PressArea(button));
  EXPECT_EQ(Attempt(), Json({{"index", 5}, {"array", {5, 4, 3, 1, 0}}}));
  // The fifth press fills the row and has it judged. It is a bare Press because the flash has to
  // be caught halfway, before the lock clears itself.
  Press(PressArea(2));
  Wait(0.3 + 0.3);  // The button's move, then half the flash.
  // The colours go by the place in the sequence and light up on the button pressed there. In 5, 4,
  // 3, 1, 2 the first, second and fifth presses were right, so buttons 5, 4 and 2 turn green while
  // 3 and 1 turn red.
  for (const int green : {5, 4, 2}) EXPECT_GT(scene().Props(Cat(Button(green), "_green")).alp, 0.5) << green;
  for (const int red : {3, 1}) EXPECT_GT(scene().Props(Cat(Button(red), "_red")).alp, 0.5) << red;
  EXPECT_EQ(scene().Props(Cat(Button(3), "_green")).alp, 0);
  Settle();
  for (int n = 1; n <= 5; ++n) EXPECT_EQ(scene().Props(Button(n)).pos_x, kRest[n - 1]) << n;
  EXPECT_EQ(Attempt(), Json({{"index", 1}, {"array", {0, 0, 0, 0, 0}}}));
  EXPECT_FALSE(IsDone("win_motorbike"));

  // The reset button is tried on a half-filled row, since a full one clears by itself. It has to
  // free the buttons as well as the saved slots.
  Do(PressArea(5));
  Do(PressArea(4));
  Do("obj_int_button_reset_impl");
  EXPECT_FALSE(IsPressedIn(5));
  EXPECT_TRUE(CanPress(PressArea(5)));
  EXPECT_EQ(Attempt(), Json({{"index", 1}, {"array", {0, 0, 0, 0, 0}}}));
}

TEST_F(Backyard, AnAttemptOutlastsLeavingAndReloadingAndASkipOpensTheBagWithTheButtonsAsTheyAre) {
  OpenTheLock();
  Do(PressArea(5));
  Do(PressArea(4));
  CloseUp();
  Do("gzz_backyard_motorbike");
  EXPECT_TRUE(IsPressedIn(5) && IsPressedIn(4));
  Reopen("gzz_backyard_motorbike");
  EXPECT_TRUE(IsPressedIn(5) && IsPressedIn(4));
  EXPECT_FALSE(CanPress(PressArea(5)));
  EXPECT_FALSE(scene().Props("spr_backyard_motorbike_open").alp > 0) << "the bag looks open before the win";

  level().interface().ButtonSkipReload(0);
  // The skip wins with just 5 and 4 pressed. The puzzle goes away and the bandage can be taken,
  // though the order was never completed.
  Do("obj_int_button_skip_impl");
  EXPECT_TRUE(IsDone("win_motorbike"));
  EXPECT_FALSE(scene().Exists("obj_motorbike_mmg"));
  Do("spr_motorbike_bandage");
  EXPECT_THAT(Inventory(), Contains("inv_bandage"));
}

TEST_F(Backyard, AnUnsoundSavedAttemptStartsAfresh) {
  OpenTheLock();
  Do(PressArea(5));
  CloseUp();
  Fields state;
  // An index of 3 agrees with two filled slots, so the repeated 5 is the one thing wrong with this
  // attempt. Button 5 was really pressed before, so finding it out again shows that nothing of the
  // old row was kept.
  state.Set("index", 3);
  state.Set("array", std::vector<int>{5, 5, 0, 0, 0});
  level().saved.profile_data.CurrentSet().entries["win_motorbike"].fields.Set("state", state);
  Reopen("gzz_backyard_motorbike");
  EXPECT_FALSE(IsPressedIn(5));
  EXPECT_EQ(Attempt(), Json({{"index", 1}, {"array", {0, 0, 0, 0, 0}}}));
}

// Every step by pointer in the story's order, with the game closed and continued where it matters.
TEST_F(Backyard, IsPlayedToTheChaptersEndAndLooksTheSameAfterEachReload) {
  Do("gzz_backyard_kidnapper");
  Do("spr_kidnapper_caselock");
  Reopen("gzz_backyard_kidnapper");
  EXPECT_FALSE(scene().Exists("spr_kidnapper_caselock"));
  EXPECT_THAT(Inventory(), Contains("inv_caselock"));
  Do("obj_kidnapper_clk_kidnapper");
  EXPECT_FALSE(scene().Exists("spr_kidnapper_hat"));
  EXPECT_EQ(scene().Props("spr_backyard_kidnapper_hat").alp, 1);
  // The room shows his face bare, as the close-up does.
  EXPECT_FALSE(scene().Exists("spr_backyard_kidnapper_mask"));
  CloseUp();

  // The case lock dropped on the motorbike in the room opens it, and stays in the bar.
  Drop("inv_caselock", "gzz_backyard_motorbike");
  // The next drop aims at a place inside this close-up, so the test stops here if the close-up did
  // not open.
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_motorbike");
  Drop("inv_caselock", "obj_motorbike_use_caselock");
  EXPECT_THAT(Inventory(), Not(Contains("inv_caselock")));
  Do(PressArea(5));
  Do(PressArea(4));
  Reopen("gzz_backyard_motorbike");
  EXPECT_TRUE(IsPressedIn(5) && IsPressedIn(4));
  // The solver starts here with 5 and 4 already pressed in, while WakeRedford calls it on an
  // untouched lock. It has to cope with both.
  SolveMotorbike(*this);
  EXPECT_TRUE(IsDone("win_motorbike"));
  Reopen("gzz_backyard_motorbike");
  EXPECT_FALSE(scene().Exists("obj_motorbike_mmg"));
  EXPECT_EQ(scene().Props("spr_backyard_motorbike_open").alp, 1);
  Do("spr_motorbike_bandage");
  CloseUp();

  Do("gzz_backyard_kidnapper");
  Drop("inv_bandage", "obj_kidnapper_use_bandage");
  Reopen("gzz_backyard_kidnapper");
  EXPECT_EQ(scene().Props("spr_kidnapper_bandage2").alp, 1);
  Use("inv_ammonia", "obj_kidnapper_use_ammonia");
  // The close-up has closed, once, and Redford talks.
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_backyard_kidnapper"));
  TalkToRedford();
  EXPECT_TRUE(IsDone("see_redford"));
  EXPECT_EQ(Record().task_current, "see_redford");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_devicebasepart1", "inv_handle2"}));
  // Once he has talked he is on his feet, also after a reload.
  for (const bool reloaded : {false, true}) {
    // The first pass looks at the room as the dialogue left it, the second as a restart builds it.
    // The comma keeps both calls under the if.
    if (reloaded) Restart(), Settle();
    EXPECT_EQ(scene().Props("spr_backyard_redford_up").alp, 1) << reloaded;
    EXPECT_EQ(scene().Props("spr_backyard_kidnapper_awake").alp, 0) << reloaded;
    EXPECT_EQ(scene().Props("spr_backyard_kidnapper_bandage").alp, 0) << reloaded;
  }
  EXPECT_FALSE(CanPress("obj_int_dialog_character_input")) << "the dialogue came again";
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_devicebasepart1", "inv_handle2"}));

  // The acid dropped on the truck in the room opens it, and stays in the bar.
  Bring("inv_acid");
  Drop("inv_acid", "gzz_backyard_bigtruck");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_bigtruck");
  EXPECT_THAT(Inventory(), Contains("inv_acid"));
  Drop("inv_acid", "obj_bigtruck_use_acid");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_TRUE(CanPress("gho_backyard_truck"));
  EXPECT_EQ(scene().Props("spr_backyard_bigtruck_open").alp, 1);
  // The truck's own scene is played elsewhere; here it is only won.
  level().common().SetEventDone("win_truck");
  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("gho_backyard_truck"));

  MendTheMotorbike();
  Reopen("gzz_backyard_motorbike");
  // The film of this step must come back visible and at frame 114, with the nuts gone. The chain's
  // place must take input now, as the chain is the last part to fit.
  EXPECT_EQ(scene().Props("vid_motorbike_use_hex_2").alp, 1);
  EXPECT_EQ(scene().Props("vid_motorbike_use_hex_2").frame, 114);
  EXPECT_FALSE(scene().Exists("spr_motorbike_nuts"));
  EXPECT_TRUE(scene().Props("obj_motorbike_use_chain").input &&
              scene().Props("obj_motorbike_use_chain").active);
  EXPECT_EQ(scene().Props("spr_backyard_motorbike_star").alp, 1);
  EXPECT_FALSE(scene().Exists("spr_backyard_motorbike_hook"));

  Bring("inv_chain");
  Drag("inv_chain", "obj_motorbike_use_chain");
  // The chain starts the outro, so the test waits for its skip button. Leaving the close-up by
  // hand is no longer part of the way.
  WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the outro");
  EXPECT_FALSE(scene().Exists("gzz_backyard_motorbike"));
  Press("obj_int_dialog_video_skip");
  // The change of chapter is a request that comes some time after the skip, so the record is read
  // only once the request names chapter 3.
  WaitUntil([&] { return level().request().level == LevelId::level3; }, "the switch to chapter 3");
  const ProgressSet& story = Record().Set(SetId::std);
  EXPECT_EQ(story.common.chapter, LevelId::level3);
  EXPECT_EQ(story.common.currentroom, "rm_river");
  EXPECT_TRUE(story.entries.at("see_outro2").done);
  // The task stays the one Redford gave: neither the outro nor the change of chapter replaces it.
  EXPECT_EQ(Record().task_current, "see_redford");
}

TEST_F(Backyard, ADialogueOrAnOutroThatWasBrokenOffComesAgainAtTheNextEntry) {
  WakeRedford();
  ASSERT_TRUE(CanPress("obj_int_dialog_character_input"));
  // The restart comes before any line has been clicked, so Redford is awake but his talk is not
  // done. The next entry has to bring the dialogue back, or his two items could not be had.
  Restart();
  Settle();
  ASSERT_TRUE(CanPress("obj_int_dialog_character_input")) << "no dialogue after the reload";
  // Skipped, it gives as much as played through.
  Do("obj_int_dialog_character_skip");
  CloseTaskDialogs();
  EXPECT_EQ(Remark(), "bbt_backyard_see_redford");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_devicebasepart1", "inv_handle2"}));
  EXPECT_EQ(Record().task_current, "see_redford");

  MendTheMotorbike();
  Bring("inv_chain");
  Drag("inv_chain", "obj_motorbike_use_chain");
  // Waits for the chain's event and not for the outro's end, so that the restart falls between the
  // two: use_chain is done and see_outro2 is not. The room then has to start the outro by itself,
  // as the chain cannot be fitted again.
  WaitUntil([&] { return IsDone("use_chain"); }, "the chain");
  Restart();
  WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the outro again");
  EXPECT_FALSE(IsDone("see_outro2"));
  Press("obj_int_dialog_video_skip");
  WaitUntil([&] { return level().request().level == LevelId::level3; }, "the switch to chapter 3");
  EXPECT_EQ(Record().Set(SetId::std).common.chapter, LevelId::level3);
}

}  // namespace
}  // namespace qm
