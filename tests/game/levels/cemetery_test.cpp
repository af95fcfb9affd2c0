// The cemetery played by pointer: the fallen cross and the spit, Fenn's gravestone and its three doors, the
// pipes' cabinet, the metal detector's gear, and the brothers' crypt with its bell, its bells' order and its
// small search.
#include <gmock/gmock.h>

#include "game/levels/item_stand_ins.h"
#include "game/levels/level3/rm_cemetery/bell_order.h"
#include "game/levels/room_fixture.h"
#include "game/shared/messages.h"
#include "game/shared/subroom.h"
#include "playtest/game/bells_solver.h"
#include "playtest/game/search_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

// What other places of the chapter give and the cemetery takes, and the complex items whose "+" its takes
// light: their nodes stand in for those places' own until they are built.
constexpr Name kBroughtItems[] = {"inv_spit",    "inv_bell",          "inv_letterr",
                                  "inv_letterm", "inv_emergencysign", "inv_metaldetector"};
constexpr Name kBadgedItems[] = {"inv_burnerbase", "inv_kaleidoscope", "inv_fishermanbasket"};

void AddStandIns(Catalog& catalog) {
  AddItemStandIns(catalog, "level3_inv_hub", {std::begin(kBroughtItems), std::end(kBroughtItems)},
                  {std::begin(kBadgedItems), std::end(kBadgedItems)});
}

constexpr Name kPlus = "assets/levels/common/common_res/plus";

class Cemetery : public RoomFixture {
 protected:
  Cemetery() : RoomFixture({"rm_standin", "rm_cemetery"}, LevelId::level3, AddStandIns) {}

  void LeverTheCross() { Use("inv_spit", "obj_cemetery_use_spit"); }
  void HangTheBell() {
    Do("gzz_cemetery_brotherlycrypt");
    Use("inv_bell", "obj_brotherlycrypt_use_bell");
  }
  void Ring(int bell) { Do(Cat("obj_brotherlycrypt_clk_bell_", bell)); }
  std::string Found(int n) { return Cat("spr_brotherlycrypt_ho_obj", n); }
  Point Marker() {
    const NodeProps& marker = scene().Props("obj_brotherlycrypt_hnt");
    return {marker.pos_x, marker.pos_y};
  }
};

TEST(BellOrderTest, WrongBellsStartTheOrderAgainAndOneTwoOneWins) {
  struct Case {
    std::vector<int> rung;
    int next;
    bool won;
  };
  for (const Case& c : std::vector<Case>{{{1, 2, 1}, 1, true},
                                         {{1, 1}, 1, false},
                                         {{2}, 1, false},
                                         {{1, 2}, 1, false},
                                         {{1}, 2, false},
                                         {{1, 2, 2}, 1, false},
                                         {{1, 2, 2, 1, 2, 1}, 1, true},
                                         {{2, 1, 2, 1}, 1, true}}) {
    BellOrder order;
    bool won = false;
    for (const int bell : c.rung) won = order.Ring(bell);
    EXPECT_EQ(won, c.won) << testing::PrintToString(c.rung);
    EXPECT_EQ(order.Next(), c.next) << testing::PrintToString(c.rung);
  }
}

TEST_F(Cemetery, TheSpitLeversTheCrossAsideOpensBothGatesAndGivesTheAmulet) {
  EXPECT_TRUE(IsDone("opn_cemetery"));
  EXPECT_FALSE(CanPress("gzz_cemetery_mastersgravestone"));
  EXPECT_FALSE(CanPress("gzz_cemetery_pipes"));
  EXPECT_FALSE(CanPress("spr_cemetery_fishamulet"));

  // Without the spit the cross only rocks, and comes to rest as it lay; Fenn's stone and the cabinet behind
  // it answer as the cross does.
  for (const Point behind : {Point{612, 330}, Point{870, 360}}) {
    Press(behind);
    Settle();
    EXPECT_EQ(Remark(), "bbt_cemetery_use_spit");
  }
  Do("obj_cemetery_use_spit");
  EXPECT_FALSE(IsDone("use_spit"));
  EXPECT_TRUE(Shown("anm_cemetery_static"));
  EXPECT_FALSE(Shown("anm_cemetery_xx"));

  // The scissors only earn a remark, and stay.
  Bring("inv_scissors3");
  Drop("inv_scissors3", "obj_cemetery_use_spit");
  EXPECT_THAT(Inventory(), Contains("inv_scissors3"));
  EXPECT_FALSE(IsDone("use_spit"));

  // Not while a close-up is open.
  Do("gzz_cemetery_brotherlycrypt");
  Bring("inv_spit");
  Drop("inv_spit", "obj_cemetery_use_spit");
  EXPECT_FALSE(IsDone("use_spit"));
  EXPECT_THAT(Inventory(), Contains("inv_spit"));
  Leave();

  Drop("inv_spit", "obj_cemetery_use_spit");
  EXPECT_TRUE(IsDone("use_spit"));
  EXPECT_TRUE(IsDone("get_fishamulet"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_spit")));
  EXPECT_THAT(Inventory(), Contains("inv_fishamulet"));
  EXPECT_EQ(scene().Props("inv_fishermanbasket_plus").res, kPlus);
  EXPECT_TRUE(CanPress("gzz_cemetery_mastersgravestone"));
  EXPECT_TRUE(CanPress("gzz_cemetery_pipes"));

  Restart();
  Settle();
  EXPECT_TRUE(CanPress("gzz_cemetery_mastersgravestone"));
  EXPECT_TRUE(CanPress("gzz_cemetery_pipes"));
  EXPECT_FALSE(scene().Exists("anm_cemetery_static"));
  EXPECT_FALSE(scene().Exists("obj_cemetery_use_spit"));
  EXPECT_TRUE(Shown("anm_cemetery_moving"));
  EXPECT_THAT(Inventory(), Contains("inv_fishamulet"));
  EXPECT_EQ(scene().Props("inv_fishermanbasket_plus").res, kPlus);
}

TEST_F(Cemetery, FennsStoneOpensDoorByDoorAndItsGateWaitsForThePuzzlePiece) {
  LeverTheCross();
  // The locket dropped on the stone in the room opens it, and stays.
  Bring("inv_dororulocket3");
  Drop("inv_dororulocket3", "gzz_cemetery_mastersgravestone");
  EXPECT_TRUE(IsOpen("zz_mastersgravestone"));
  EXPECT_THAT(Inventory(), Contains("inv_dororulocket3"));

  Do("spr_mastersgravestone_ironfeather24");
  EXPECT_EQ(Count("inv_ironfeather44"), "1");
  EXPECT_FALSE(CanPress("spr_mastersgravestone_mirror"));
  Do("obj_mastersgravestone_use_dororulocket");
  EXPECT_FALSE(IsDone("use_dororulocket3"));
  Drop("inv_dororulocket3", "obj_mastersgravestone_use_dororulocket");
  EXPECT_TRUE(IsDone("use_dororulocket3"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_dororulocket3")));
  Do("spr_mastersgravestone_mirror");

  // A game kept here shows the heart's door open and the burner top still in its niche.
  Reopen("gzz_cemetery_mastersgravestone");
  EXPECT_FALSE(scene().Exists("spr_cemetery_mastersgravestone_door_1"));
  EXPECT_FALSE(scene().Exists("spr_cemetery_mastersgravestone_mirror"));
  EXPECT_TRUE(Shown("anm_mastersgravestone_heart_open"));
  EXPECT_FALSE(scene().Exists("anm_mastersgravestone_heart_hh"));
  EXPECT_FALSE(scene().Exists("spr_mastersgravestone_mirror"));
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_mirror", "inv_ironfeather44"}));
  EXPECT_EQ(Count("inv_ironfeather44"), "1");
  Do("spr_mastersgravestone_burnertop");
  EXPECT_EQ(scene().Props("inv_burnerbase_plus").res, kPlus);

  // The R's door: a press on it only rattles it, and the letter goes into its outline when it is dropped on
  // the door as well as on the outline above it.
  const Point door = scene().GetNodePosition("anm_mastersgravestone_r_hh");
  Press(door);
  EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_mastersgravestone_use_letterr");
  EXPECT_FALSE(CanPress("spr_mastersgravestone_lens_3_1"));
  Bring("inv_letterr");
  ReachItem("inv_letterr");
  Drag("inv_letterr", door);
  Settle();
  EXPECT_TRUE(IsDone("use_letterr"));
  EXPECT_FALSE(scene().Exists("obj_mastersgravestone_use_letterr"));

  // Kept before the lens is taken: the letter in its outline, the door open, the lens ready.
  Reopen("gzz_cemetery_mastersgravestone");
  EXPECT_TRUE(Shown("anm_mastersgravestone_r_amulet"));
  EXPECT_TRUE(Shown("anm_mastersgravestone_r_open"));
  EXPECT_FALSE(scene().Exists("anm_mastersgravestone_r_hh"));
  EXPECT_TRUE(CanPress("spr_mastersgravestone_lens_3_1"));
  Do("spr_mastersgravestone_lens_3_1");
  EXPECT_EQ(scene().Props("inv_kaleidoscope_plus").res, kPlus);

  Use("inv_letterm", "obj_mastersgravestone_use_letterm");
  EXPECT_TRUE(IsDone("use_letterm"));
  Do("spr_mastersgravestone_pocketwatch");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_burnertop", "inv_lens_3_1", "inv_pocketwatch"}));

  // All eight of its events are done, and the puzzle piece still lies at its foot.
  EXPECT_TRUE(IsOpen("zz_mastersgravestone"));
  EXPECT_TRUE(scene().Exists("gzz_cemetery_mastersgravestone"));
  Do("spr_mastersgravestone_collect");
  EXPECT_TRUE(IsDone("get_collect2_obj_18"));
  EXPECT_FALSE(scene().Exists("gzz_cemetery_mastersgravestone"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  for (const int door : {1, 2, 3})
    EXPECT_FALSE(scene().Exists(Cat("spr_cemetery_mastersgravestone_door_", door)));

  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("gzz_cemetery_mastersgravestone"));
  // The room shows the stone as its close-up left it: the locket in its hollow, the letters in theirs.
  for (const Name home : {"spr_cemetery_mastersgravestone_locket", "spr_cemetery_mastersgravestone_letter_r",
                          "spr_cemetery_mastersgravestone_letter_m"})
    EXPECT_TRUE(Shown(home)) << home;
  EXPECT_EQ(scene().Props("inv_kaleidoscope_plus").res, kPlus);
  EXPECT_THAT(Inventory(), Not(Contains("inv_letterm")));
}

TEST_F(Cemetery, TheEmergencySignOpensThePipesCabinetOnTheAxe) {
  LeverTheCross();
  Do("gzz_cemetery_pipes");
  Do("spr_pipes_pieceofpipe");
  EXPECT_FALSE(scene().Exists("spr_cemetery_pipes"));
  EXPECT_FALSE(scene().Exists("spr_pipes_pieceofpipe_up"));
  EXPECT_FALSE(CanPress("spr_pipes_axe3"));
  Do("obj_pipes_use_emergencysign");
  EXPECT_FALSE(IsDone("use_emergencysign"));

  Reopen("gzz_cemetery_pipes");
  Use("inv_emergencysign", "obj_pipes_use_emergencysign");
  EXPECT_TRUE(IsDone("use_emergencysign"));
  EXPECT_TRUE(Shown("spr_cemetery_pipes_open"));
  EXPECT_FALSE(scene().Exists("spr_cemetery_pipes_closed"));

  Reopen("gzz_cemetery_pipes");
  EXPECT_TRUE(Shown("anm_pipes_door_open"));
  Do("spr_pipes_axe3");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_pieceofpipe", "inv_axe3"}));
  EXPECT_FALSE(scene().Exists("gzz_cemetery_pipes"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
}

TEST_F(Cemetery, TheDetectorFindsTheGearAndTheLastGearTurnsTheKeyTask) {
  Bring("inv_metaldetector");
  // The detector's own view switches its place on here once it is mended.
  scene().SetSceneProps("obj_cemetery_use_metaldetector", {prop::input = true});
  MarkElsewhere("get_gear13");
  MarkElsewhere("get_gear33");
  Drop("inv_metaldetector", "obj_cemetery_use_metaldetector");
  WaitUntil([this] { return IsDone("get_gear23"); }, "the gear");
  Settle();
  EXPECT_TRUE(IsDone("use_metaldetector_2"));
  // The river's and the iron zoo's uses are still to come: the detector goes back into the bar.
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_metaldetector", "inv_gear33"}));
  EXPECT_EQ(Count("inv_gear33"), "1");
  EXPECT_FALSE(scene().Exists("obj_cemetery_use_metaldetector"));
  EXPECT_FALSE(scene().Exists("spr_cemetery_gear23"));
  EXPECT_EQ(Record().task_current, "get_all_gears");

  // Once all three uses are done, a loaded game has no detector left.
  level().common().SetEventDone("use_metaldetector_1");
  level().common().SetEventDone("use_metaldetector_3");
  Restart();
  Settle();
  EXPECT_THAT(Inventory(), Not(Contains("inv_metaldetector")));
  EXPECT_THAT(Inventory(), Contains("inv_gear33"));
}

TEST_F(Cemetery, TheDetectorsLastUseTakesItAwayAtOnce) {
  Bring("inv_metaldetector");
  scene().SetSceneProps("obj_cemetery_use_metaldetector", {prop::input = true});
  MarkElsewhere("use_metaldetector_1");
  MarkElsewhere("use_metaldetector_3");
  Drop("inv_metaldetector", "obj_cemetery_use_metaldetector");
  WaitUntil([this] { return IsDone("get_gear23"); }, "the gear");
  Settle();
  EXPECT_THAT(Inventory(), Not(Contains("inv_metaldetector")));
  // Taken first or second, the gear leaves the key task alone.
  EXPECT_NE(Record().task_current, "get_all_gears");
}

TEST_F(Cemetery, TheBellHangsOnTheSunsHookAndTheBellsRingOneTwoOne) {
  Do("gzz_cemetery_brotherlycrypt");
  Do("spr_brotherlycrypt_scissors3");
  Do("spr_brotherlycrypt_ironfeather14");
  EXPECT_EQ(Count("inv_ironfeather44"), "1");
  EXPECT_FALSE(CanPress("obj_brotherlycrypt_clk_bell_2"));
  Do("obj_brotherlycrypt_use_bell");
  EXPECT_FALSE(IsDone("use_bell"));
  Leave();

  // The bell dropped on the crypt in the room opens it, and stays.
  Bring("inv_bell");
  Drop("inv_bell", "gzz_cemetery_brotherlycrypt");
  EXPECT_TRUE(IsOpen("zz_brotherlycrypt"));
  Drop("inv_bell", "obj_brotherlycrypt_use_bell");
  EXPECT_TRUE(IsDone("use_bell"));
  EXPECT_TRUE(Shown("anm_brotherlycrypt_bells1"));
  EXPECT_TRUE(Shown("spr_cemetery_brotherlycrypt_bell"));

  // The hint's marker stands on the bell to ring next.
  const Point sun{115, -175};
  const Point moon{-198, -127};
  // And the signs carved over the door light up as far as the order has been rung.
  const auto lit = [this] {
    std::string signs;
    for (int sign = 1; sign <= 3; ++sign)
      signs += scene().Props(Cat("spr_brotherlycrypt_order_", sign)).alp == 1 ? '*' : '.';
    return signs;
  };
  EXPECT_EQ(Marker(), sun);
  EXPECT_EQ(lit(), "...");
  Ring(1);
  EXPECT_EQ(Marker(), moon);
  EXPECT_EQ(lit(), "*..");
  Ring(1);
  EXPECT_EQ(Marker(), sun);
  EXPECT_EQ(lit(), "...");
  Ring(2);
  EXPECT_EQ(Marker(), sun);
  Ring(1);
  Ring(2);
  EXPECT_EQ(Marker(), sun);
  EXPECT_EQ(lit(), "**.");

  // Left and come back to, the order holds; a reload starts it again.
  Leave();
  Do("gzz_cemetery_brotherlycrypt");
  EXPECT_EQ(Marker(), sun);
  Reopen("gzz_cemetery_brotherlycrypt");
  EXPECT_TRUE(Shown("anm_brotherlycrypt_bells1"));
  EXPECT_FALSE(scene().Exists("obj_brotherlycrypt_use_bell"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_bell")));
  EXPECT_EQ(Marker(), sun);
  Ring(1);
  Ring(2);
  EXPECT_FALSE(IsDone("win_bells"));
  Ring(1);
  EXPECT_TRUE(IsDone("win_bells"));
  EXPECT_EQ(lit(), "***");
  EXPECT_FALSE(scene().Exists("anm_brotherlycrypt_xx_door"));
  EXPECT_FALSE(scene().Exists("obj_brotherlycrypt_clk_bell_1"));
  EXPECT_FALSE(scene().Exists("spr_cemetery_brotherlycrypt_door"));
  EXPECT_TRUE(level().common().IsEventStart("win_brotherlycrypt"));
  for (int n = 1; n <= 6; ++n) EXPECT_TRUE(CanPress(Found(n))) << n;
  Reopen("gzz_cemetery_brotherlycrypt");
  EXPECT_EQ(lit(), "***") << "the open crypt's carving stays lit after a reload";
}

class CemeteryCrypt : public Cemetery {
 protected:
  void OpenTheDoor() {
    HangTheBell();
    SolveBells(*this);
  }
};

TEST_F(CemeteryCrypt, TheSearchKeepsItsFindsAndItsWinGivesTheKnobAndClosesTheCrypt) {
  Do("gzz_cemetery_brotherlycrypt");
  Do("spr_brotherlycrypt_scissors3");
  Do("spr_brotherlycrypt_ironfeather14");
  Leave();
  OpenTheDoor();
  for (const int n : {2, 4, 5}) Do(Found(n));
  Leave();
  Do("gzz_cemetery_brotherlycrypt");
  for (const int n : {2, 4, 5}) EXPECT_FALSE(CanPress(Found(n))) << n;

  Reopen("gzz_cemetery_brotherlycrypt");
  for (const int n : {2, 4, 5}) EXPECT_FALSE(scene().Exists(Found(n))) << n;
  for (const int n : {1, 3, 6}) EXPECT_TRUE(CanPress(Found(n))) << n;
  EXPECT_TRUE(Shown("anm_brotherlycrypt_open"));
  EXPECT_EQ(MiniPanelPlace(), (Point{361, -40}));

  // The panel's hints lead to the three left, as the walk finds them.
  SolveSmallSearch(*this);
  EXPECT_TRUE(IsDone("win_brotherlycrypt"));
  EXPECT_THAT(Inventory(), Contains("inv_forgedturningknob"));
  // The search was the last of the crypt's steps: it closes, and its gate goes.
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_cemetery_brotherlycrypt"));

  Restart();
  Settle();
  EXPECT_THAT(Inventory(), Contains("inv_forgedturningknob"));
  EXPECT_FALSE(scene().Exists("gzz_cemetery_brotherlycrypt"));
}

// Another search's completion dialog closing while the crypt's runs must leave the crypt's as it is, and the
// crypt's own finds are rebuilt from what the record holds, however often it is restored.
TEST_F(CemeteryCrypt, OnlyTheCryptsOwnDialogEndsItsSearch) {
  OpenTheDoor();
  Do(Found(3));
  host().bus.BusSend(Event_DialogHo_Hide{.ho_name = "zz_balcony"});
  Settle();
  // The crypt's list stays in view.
  EXPECT_TRUE(scene().IsShown("obj_int_taskminipanel"));
  EXPECT_EQ(scene().Props("int_taskminipanel").alp, 1);
  EXPECT_FALSE(IsDone("win_brotherlycrypt"));
  for (const int n : {1, 2, 4, 5, 6}) EXPECT_TRUE(CanPress(Found(n))) << n;

  for (int restore = 0; restore < 2; ++restore) Reopen("gzz_cemetery_brotherlycrypt");
  EXPECT_FALSE(scene().Exists(Found(3)));
  for (const int n : {1, 2, 4, 5, 6}) EXPECT_TRUE(CanPress(Found(n))) << n;
  for (const int n : {1, 2, 4, 5, 6}) Do(Found(n));
  EXPECT_TRUE(IsDone("win_brotherlycrypt"));
  Do("obj_int_dialog_ho_button");
  EXPECT_THAT(Inventory(), Contains("inv_forgedturningknob"));
  // The scissors and the feather still lie on the step: the crypt stays open, with its door open.
  EXPECT_TRUE(IsOpen("zz_brotherlycrypt"));
  EXPECT_TRUE(Shown("anm_brotherlycrypt_open"));
}

TEST_F(Cemetery, TheMorphingPineConeIsTakenForGood) {
  Do("spr_cemetery_collect_morph_item");
  EXPECT_TRUE(IsDone("get_collect_morph_item_3_5"));
  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("obj_cemetery_morph"));
}

}  // namespace
}  // namespace qm
