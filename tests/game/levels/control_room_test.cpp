// The control room played by pointer: its close-ups, the Blank's message, the fuses, the gate of the panel's
// mini-game, the sky going dark and the cabinet's spring lock, and what a reload keeps of each.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/levels/room_fixture.h"
#include "game/rules/hints.h"
#include "game/written_record.h"
#include "playtest/game/springs_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

constexpr Name kFilmSkip = "obj_int_dialog_video_skip";

class ControlRoom : public RoomFixture {
 protected:
  ControlRoom() : RoomFixture({"rm_controlroom"}, LevelId::level2) { CloseTaskDialogs(); }

  void Close(Name close_up) { Do(CloseButtonOf(close_up)); }
  // An event of another place, which this chapter's table may not list yet.
  void DoneElsewhere(Name event) {
    level().saved.profile_data.CurrentSet().entries[std::string(event)].done = true;
  }
  int Started(Name sound) {
    const auto started = host().sound.TakeStarted();
    return static_cast<int>(std::ranges::count(started, std::string(sound), &SoundRequest::path));
  }
  void WaitForFilmToEnd(Name event) {
    WaitUntil([&] { return IsDone(event); }, event);
    Settle();
  }
  bool InputOn(Name node) { return scene().Exists(node) && scene().Props(node).input; }

  void TakeTheSpring() {
    Do("gzz_controlroom_electriccabinet");
    Do("spr_electriccabinet_spring");
    Close("zz_electriccabinet");
  }
  // The spring is dropped on the plate, which opens the lock's view, and then on its own place.
  void PutTheSpringIn() {
    Do("gzz_controlroom_cabinet");
    Drop("inv_spring", "obj_cabinet_clk_open");
    ASSERT_THAT(Inventory(), Contains("inv_spring"));
    // Its hollow in the lock stands empty until then.
    EXPECT_EQ(scene().Props("anm_cabinet_mmg_spring_2").alp, 0);
    Drop("inv_spring", "obj_cabinet_use_spring");
    ASSERT_TRUE(IsDone("use_spring"));
    EXPECT_EQ(scene().Props("anm_cabinet_mmg_spring_2").alp, 1);
  }
  void PressSpring(int spring) { Do(Cat("obj_cabinet_mmg_clk_spring_", spring)); }
  Point Marker() {
    const NodeProps& marker = scene().Props("obj_cabinet_mmg_hnt");
    return {marker.pos_x, marker.pos_y};
  }
  std::vector<bool> SpringsDown() {
    std::vector<bool> down;
    for (const int spring : {1, 2, 3}) down.push_back(!CanPress(Cat("obj_cabinet_mmg_clk_spring_", spring)));
    return down;
  }
  nlohmann::json SavedCount() { return WrittenEntry(Record(), "win_springs").at("state"); }
};

// The spring drawn on the fuse box's top in the room opens the box's close-up, where it is taken.
TEST_F(ControlRoom, ThePressOnTheSpringOnTheFuseBoxOpensTheBox) {
  Press(scene().FieldBounds("spr_controlroom_electriccabinet_spring")->Centre());
  Settle();
  EXPECT_TRUE(IsOpen("zz_electriccabinet"));
}

TEST_F(ControlRoom, PlaysThroughInStoryOrderAndComesBackAsItWasLeft) {
  EXPECT_EQ(Task(), "opn_controlroom");
  Restart();
  Settle();
  EXPECT_FALSE(CanPress("obj_int_dialog_task"));

  Do("gzz_controlroom_controlpanel");
  Do("spr_controlpanel_workertoken");
  Close("zz_controlpanel");
  TakeTheSpring();

  // The mop works on the window only from the room itself.
  Bring("inv_windowmop");
  Do("gzz_controlroom_cabinet");
  Drag("inv_windowmop", scene().GetNodePosition("obj_controlroom_use_windowmop"));
  Settle();
  EXPECT_FALSE(IsDone("use_windowmop"));
  Close("zz_cabinet");
  Drop("inv_windowmop", "obj_controlroom_use_windowmop");
  EXPECT_TRUE(IsDone("get_lightningsign"));
  EXPECT_FALSE(scene().Exists("gfx_controlroom_lightningsign"));
  const auto taken = Inventory();
  EXPECT_THAT(taken, testing::UnorderedElementsAre("inv_workertoken", "inv_spring", "inv_lightningsign"));
  Restart();
  Settle();
  EXPECT_EQ(Inventory(), taken);
  EXPECT_FALSE(scene().Exists("anm_controlroom_az") || scene().Exists("obj_controlroom_use_windowmop"));

  Do("gzz_controlroom_electriccabinet");
  Drop("inv_lightningsign", "obj_electriccabinet_use_lightningsign");
  Do("spr_electriccabinet_spinner");
  Do("spr_electriccabinet_screwgunhead");
  EXPECT_EQ(scene().Props("inv_screwgun_plus").res, "assets/levels/common/common_res/plus");
  Do("obj_electriccabinet_clk_fuse");
  Close("zz_electriccabinet");

  // The cassette on the display's gate opens it; on its slot it plays the message, and the set blows up.
  Bring("inv_cassette");
  Drop("inv_cassette", "gzz_controlroom_display");
  EXPECT_THAT(Inventory(), Contains("inv_cassette"));
  Drop("inv_cassette", "obj_display_use_cassette");
  WaitForFilmToEnd("get_spinhandle");
  EXPECT_THAT(Inventory(), Contains("inv_spinhandle"));
  Do("obj_display_clk_cap");
  Do("spr_display_fuse12");
  EXPECT_EQ(scene().Props("txt_inv_fuse22_count").text, "1");
  Close("zz_display");

  // One fuse is not enough; with both, the pair goes in and leaves the bar whatever its count.
  Do("gzz_controlroom_electriccabinet");
  Drop("inv_fuse22", "obj_electriccabinet_use_fuse22");
  EXPECT_FALSE(IsDone("use_fuse22"));
  EXPECT_THAT(Inventory(), Contains("inv_fuse22"));
  Bring("inv_fuse22");
  DoneElsewhere("get_fuse22");
  Drop("inv_fuse22", "obj_electriccabinet_use_fuse22");
  EXPECT_TRUE(IsDone("use_fuse22"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_fuse22")));
  EXPECT_FALSE(scene().Exists("gzz_controlroom_electriccabinet"));
  EXPECT_EQ(scene().Props("spr_controlroom_electriccabinet_on").alp, 1);

  Do("gzz_controlroom_controlpanel");
  Use("inv_cablescrew", "obj_controlpanel_use_cablescrew");
  EXPECT_FALSE(InputOn("gmg_controlroom_controlpanel"));
  Drop("inv_spinhandle", "obj_controlpanel_use_spinhandle");
  EXPECT_FALSE(scene().Exists("gzz_controlroom_controlpanel"));
  EXPECT_TRUE(CanPress("gmg_controlroom_controlpanel"));

  // The panel's own mini-game is played elsewhere; once it is won, the room shows the sky going dark.
  level().common().SetEventDone("win_controlpanel");
  Restart();
  WaitForFilmToEnd("see_sky");
  CloseTaskDialogs();
  EXPECT_EQ(Task(), "see_sky");
  EXPECT_FALSE(scene().Exists("gmg_controlroom_controlpanel"));

  Do("gzz_controlroom_cabinet");
  Use("inv_handle2", "obj_cabinet_use_handle2");
  Do("spr_cabinet_chain");
  Do("spr_cabinet_acid");
  Drop("inv_spring", "obj_cabinet_clk_open");
  Drop("inv_spring", "obj_cabinet_use_spring");
  SolveSprings(*this);
  Do("spr_cabinet_ammonia");
  Do("spr_cabinet_solvent");
  EXPECT_TRUE(scene().Exists("gzz_controlroom_cabinet"));  // Until its puzzle piece is taken too.
  Do("spr_cabinet_collect");
  EXPECT_FALSE(scene().Exists("gzz_controlroom_cabinet"));
  Do("gzz_controlroom_display");
  Do("spr_display_collect");

  const auto at_the_end = Inventory();
  Restart();
  Settle();
  // A reload gives the items back in the story's order, which need not be the order in which they came here.
  EXPECT_THAT(Inventory(), testing::UnorderedElementsAreArray(at_the_end));
  for (const Name gate :
       {"gzz_controlroom_cabinet", "gzz_controlroom_display", "gzz_controlroom_electriccabinet",
        "gzz_controlroom_controlpanel", "gmg_controlroom_controlpanel"})
    EXPECT_FALSE(scene().Exists(gate)) << gate;
  EXPECT_EQ(scene().Props("spr_controlroom_cabinet_open").alp, 1);
  EXPECT_FALSE(CanPress(kFilmSkip));
}

TEST_F(ControlRoom, AMessageBrokenOffPlaysAgainOnEntryAndASkipEndsItOnce) {
  Use("inv_cassette", "gzz_controlroom_display");
  Drag("inv_cassette", "obj_display_use_cassette");
  Wait(3);
  ASSERT_TRUE(CanPress(kFilmSkip));
  Restart();
  WaitUntil([&] { return CanPress(kFilmSkip); }, "the message again");
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_display");
  Started("");  // Forgets what was heard so far.
  Do(kFilmSkip);
  Wait(20);  // Longer than the film would have run.
  Settle();
  EXPECT_EQ(Started("assets/levels/common/audio/level2/aud_tv_explode"), 1);
  EXPECT_THAT(Inventory(), Contains("inv_spinhandle"));
  EXPECT_TRUE(CanPress("obj_display_clk_cap"));
}

TEST_F(ControlRoom, ThePanelsGateComesOnWithTheSecondOfItsPartsInEitherOrder) {
  Do("gzz_controlroom_controlpanel");
  Use("inv_spinhandle", "obj_controlpanel_use_spinhandle");
  EXPECT_FALSE(InputOn("gmg_controlroom_controlpanel"));
  Restart();
  Reopen("gzz_controlroom_controlpanel");
  EXPECT_FALSE(InputOn("gmg_controlroom_controlpanel"));
  Use("inv_cablescrew", "obj_controlpanel_use_cablescrew");
  Close("zz_controlpanel");
  EXPECT_TRUE(CanPress("gmg_controlroom_controlpanel"));
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("gmg_controlroom_controlpanel"));
}

TEST_F(ControlRoom, TheSpringsGoDownThreeOneTwoWithTheMarkerOnTheNextAndAWrongOneReleasesThemAll) {
  TakeTheSpring();
  // The hint shows where the spring goes: first the plate that opens the lock's view, then its own place.
  const auto spring_hint = [&] { return level().hints().Find("use_spring")->use_place; };
  EXPECT_EQ(spring_hint(), "obj_cabinet_clk_open");
  PutTheSpringIn();
  EXPECT_EQ(spring_hint(), "obj_cabinet_use_spring");
  EXPECT_EQ(SavedCount(), 0);
  EXPECT_EQ(Marker(), (Point{146, -82}));
  PressSpring(3);
  EXPECT_EQ(SpringsDown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Marker(), (Point{-142, -88}));
  EXPECT_EQ(SavedCount(), 1);
  PressSpring(2);
  EXPECT_EQ(SpringsDown(), std::vector<bool>(3, false));
  EXPECT_EQ(Marker(), (Point{146, -82}));

  // A reload finds them released too.
  Reopen("gzz_controlroom_cabinet");
  EXPECT_EQ(SavedCount(), 0);
  Do("obj_cabinet_clk_open");
  EXPECT_EQ(SpringsDown(), std::vector<bool>(3, false));

  PressSpring(3);
  PressSpring(1);
  EXPECT_EQ(SavedCount(), 2);
  EXPECT_EQ(Marker(), (Point{-91, -88}));
  PressSpring(2);
  EXPECT_TRUE(IsDone("win_springs"));
  EXPECT_TRUE(CanPress("spr_cabinet_ammonia"));
  EXPECT_FALSE(scene().Exists("obj_cabinet_clk_open"));
}

TEST_F(ControlRoom, PressedSpringsStayDownWhenTheViewIsShutTheRoomLeftOrTheGameReloaded) {
  TakeTheSpring();
  PutTheSpringIn();
  PressSpring(3);
  PressSpring(1);
  Do("obj_cabinet_clk_close");
  Close("zz_cabinet");
  Do("gzz_controlroom_cabinet");
  Do("obj_cabinet_clk_open");
  EXPECT_EQ(SpringsDown(), (std::vector<bool>{true, false, true}));

  Reopen("gzz_controlroom_cabinet");
  EXPECT_FALSE(CanPress("obj_cabinet_mmg_clk_spring_2"));  // The view starts shut.
  Do("obj_cabinet_clk_open");
  EXPECT_EQ(SpringsDown(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(Marker(), (Point{-91, -88}));
  PressSpring(2);
  EXPECT_TRUE(IsDone("win_springs"));
  Reopen("gzz_controlroom_cabinet");
  EXPECT_TRUE(CanPress("spr_cabinet_solvent"));
  EXPECT_EQ(scene().Props("anm_cabinet_open_door").alp, 1);
}

TEST_F(ControlRoom, ASavedCountThatNoOrderLeavesStartsTheSpringsAfresh) {
  TakeTheSpring();
  PutTheSpringIn();
  for (const double unsound : {3.0, -1.0, 1.5}) {
    level().common().Entry("win_springs").fields.Set("state", unsound);
    Reopen("gzz_controlroom_cabinet");
    EXPECT_EQ(SavedCount(), 0) << unsound;
    Do("obj_cabinet_clk_open");
    EXPECT_EQ(SpringsDown(), std::vector<bool>(3, false)) << unsound;
  }
}

}  // namespace
}  // namespace qm
