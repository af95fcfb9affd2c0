// The river played by pointer: the chapter's start and the crypt, the five close-ups, the two scenes' gates
// and the detector's gear, with the game closed and continued where it matters.
#include <gmock/gmock.h>

#include "game/levels/bare_room.h"
#include "game/levels/item_stand_ins.h"
#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

// What the river is given by places that are not part of these tests. They lie in the bar's hub as their own
// places will put them there.
constexpr Name kItemsFromElsewhere[] = {
    "inv_fishingrod", "inv_burner",  "inv_scissors3",     "inv_pieceofpipe",
    "inv_chisel3",    "inv_pickaxe", "inv_metaldetector", "inv_hookofgrapplinghook"};

// The two hidden-object scenes that the river opens, as bare places; the first also stocks the items above.
void StockItemsFromElsewhere(Scene& scene) {
  for (const Name item : kItemsFromElsewhere) AddStandInItem(scene, std::string(item), "level3_inv_hub");
  const std::string badge = "inv_hookofgrapplinghook_plus";
  if (!scene.Exists(badge)) {
    scene.CreateSceneNode(badge, NodeKind::spr);
    scene.SetNodeParent(badge, "inv_hookofgrapplinghook");
  }
}

void AddStandIns(Catalog& catalog) {
  if (!catalog.places.contains("ho_mill"))
    AddBarePlace(catalog, "ho_mill", "level2/ho_truck", StockItemsFromElsewhere);
  if (!catalog.places.contains("ho_stones")) AddBarePlace(catalog, "ho_stones", "level2/ho_truck");
}

// The gear shows this long after the detector starts, a little before its sweep ends.
constexpr double kGearWait = 8.05;
constexpr Name kRiverLoop = "assets/levels/common/audio/level3/aud_river_env";
constexpr Name kMillLoop = "assets/levels/common/audio/level3/aud_mill_rm_env";
constexpr Name kPlus = "assets/levels/common/common_res/plus";

class River : public RoomFixture {
 protected:
  River() : RoomFixture({"ho_mill", "ho_stones", "rm_river"}, LevelId::level3, AddStandIns) {
    // Chapter 2 leaves Redford's key task open.
    level().saved.profile_data.task_current = "see_redford";
  }

  void HearTheCrypt() {
    Press("obj_river_clk_cripta");
    WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the crypt's film");
    Do("obj_int_dialog_video_skip");
    CloseTaskDialogs();
  }
  // A scene entered from the river, won as its own place would win it.
  void WinScene(Name place, Name event) {
    ASSERT_EQ(CurrentRoom(), place);
    level().common().SetEventDone(event);
    level().common().CallEventHandler(event, place);
    level().common().GotoRoom("rm_river");
    Settle();
  }
  void MendTheWheel() {
    Do("gzz_river_cemeteryfence");
    Do("spr_cemeteryfence_watermillwheelpart_3_1");
    CloseUp();
    Do("gzz_river_underbridge");
    Drop("inv_elf3", "obj_underbridge_use_elf3");
    CloseUp();
    Do("gzz_river_watermill");
    Drop("inv_watermillwheelpart_3_2", "obj_watermill_use_watermillwheelpart_3_2");
  }
};

TEST_F(River, TheChapterBeginsWithItsStartItemsAndTheScreamFromTheCrypt) {
  EXPECT_THAT(Inventory(),
              ElementsAre("inv_elf3", "inv_devisebase", "inv_dororulocket3", "inv_devicebasepart3"));
  EXPECT_FALSE(scene().Props("inv_devisebase").drag);
  EXPECT_TRUE(IsDone("beg_level3") && IsDone("opn_river"));

  // The scream comes from the crypt alone: a press on the bridge opens what is under it, and no film.
  Press(Point{510, 405});
  Settle();
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_underbridge");
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
  CloseUp();
  Press("obj_river_clk_cripta");
  WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the crypt's film");
  // Broken off, it comes again, and the old key task still stands.
  Restart();
  Settle();
  EXPECT_FALSE(IsDone("see_cripta"));
  EXPECT_EQ(Record().task_current, "see_redford");
  EXPECT_TRUE(CanPress("obj_river_clk_cripta"));

  HearTheCrypt();
  EXPECT_TRUE(IsDone("see_cripta"));
  EXPECT_EQ(Remark(), "bbt_river_see_cripta");
  EXPECT_EQ(Record().task_current, "see_intro3");
  EXPECT_FALSE(scene().Exists("obj_river_clk_cripta"));

  // Later entries give nothing twice and play nothing again.
  Restart();
  Settle();
  EXPECT_THAT(Inventory(),
              ElementsAre("inv_elf3", "inv_devisebase", "inv_dororulocket3", "inv_devicebasepart3"));
  EXPECT_FALSE(scene().Exists("obj_river_clk_cripta"));
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
  Do("gzz_river_underbridge");
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_underbridge");
}

TEST_F(River, TheCryptsFilmHoldsEachOfItsLinesLongEnoughToRead) {
  const std::vector<FilmLine> lines = WatchFilm([&] { Press("obj_river_clk_cripta"); });
  EXPECT_EQ(lines.size(), 4);
  ExpectReadable(lines);
}

TEST_F(River, EveryUsePlaceSaysWhatItWantsBeforeItsItemComes) {
  HearTheCrypt();
  struct Case {
    std::string gate, place, remark;
  };
  for (const auto& [gate, place, remark] : std::vector<Case>{
           {"gzz_river_cemeteryfence", "obj_cemeteryfence_use_ironskull22",
            "bbt_cemeteryfence_use_ironskull22"},
           {"gzz_river_underbridge", "obj_underbridge_use_burner", "bbt_underbridge_use_burner"},
           {"gzz_river_watermill", "obj_watermill_use_watermillwheelpart_3_1",
            "bbt_watermill_use_watermillwheelpart_3_1"},
           {"gzz_river_watermill", "obj_watermill_use_watermillwheelpart_3_2",
            "bbt_watermill_use_watermillwheelpart_3_1"},
           {"gzz_river_riverbank", "obj_riverbank_use_scissors3", "bbt_riverbank_use_scissors3"},
           {"gzz_river_riverbank", "obj_riverbank_use_pieceofpipe", "bbt_riverbank_use_pieceofpipe"},
           {"gzz_river_riverbank", "obj_riverbank_use_chisel3", "bbt_riverbank_use_chisel3"},
           {"gzz_river_archway", "obj_archway_use_pickaxe", "bbt_archway_use_pickaxe"}}) {
    Do(gate);
    Do(place);
    EXPECT_EQ(Remark(), remark) << place;
    CloseUp();
  }
  EXPECT_THAT(ContentFaults(), testing::IsEmpty());
}

// What a use place stands for answers as the place does: the islet beyond the channel, and the boarded door
// beside the wheel, which its close-up shows.
TEST_F(River, TheIsletAndTheMillDoorAnswerAsTheirPlacesDo) {
  HearTheCrypt();
  Press(Point{960, 370});
  Settle();
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_watermill");
  CloseUp();
  Do("gzz_river_riverbank");
  Press(Point{780, 392});
  Settle();
  EXPECT_EQ(Remark(), "bbt_riverbank_use_pieceofpipe");
}

TEST_F(River, RefusesTheSkullsWithoutThePaddleAndTheBankItemsOutOfTurn) {
  HearTheCrypt();
  Do("gzz_river_underbridge");
  Do("spr_underbridge_ironskull21");
  CloseUp();
  Bring("inv_ironskull22");
  Do("gzz_river_cemeteryfence");
  Drop("inv_ironskull22", "obj_cemeteryfence_use_ironskull22");
  EXPECT_FALSE(IsDone("use_ironskull22"));
  EXPECT_THAT(Inventory(), Contains("inv_ironskull22"));
  CloseUp();

  // The pipe and Nib are no use on the bank before the rope is cut, nor is the gate opened for them.
  Bring("inv_pieceofpipe");
  Drop("inv_pieceofpipe", "gzz_river_riverbank");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  Drop("inv_elf3", "gzz_river_riverbank");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  Do("gzz_river_riverbank");
  Drop("inv_pieceofpipe", "obj_riverbank_use_pieceofpipe");
  EXPECT_FALSE(IsDone("use_pieceofpipe"));
  EXPECT_FALSE(CanPress("obj_riverbank_use_elf3"));
}

TEST_F(River, TheMendedWheelHasNoGapLeftToComplainAbout) {
  HearTheCrypt();
  EXPECT_THAT(Loops(), ElementsAre(kRiverLoop));
  MendTheWheel();
  EXPECT_THAT(Loops(), testing::UnorderedElementsAre(kRiverLoop, kMillLoop));
  // The step still lies there, so the close-up stays.
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_watermill");
  EXPECT_FALSE(CanPress("obj_watermill_use_watermillwheelpart_3_1"));
  Reopen("gzz_river_watermill");
  EXPECT_FALSE(CanPress("obj_watermill_use_watermillwheelpart_3_1"));
  EXPECT_EQ(scene().Props("spr_watermill_detail_1").alp, 1);
  EXPECT_EQ(scene().Props("spr_watermill_detail_2").alp, 1);
  // The mill is heard over the river at every entry, and only there.
  CloseUp();
  EXPECT_THAT(Loops(), testing::UnorderedElementsAre(kRiverLoop, kMillLoop));
  Do("gho_river_mill");
  EXPECT_THAT(Loops(), Not(Contains(kMillLoop)));
}

TEST_F(River, TheSplitRockStaysSplitAfterAReload) {
  HearTheCrypt();
  Bring("inv_chisel3");
  Drop("inv_chisel3", "gzz_river_riverbank");
  Drop("inv_chisel3", "obj_riverbank_use_chisel3");
  EXPECT_EQ(Count("inv_step_3_2"), "1");
  Reopen("gzz_river_riverbank");
  EXPECT_FALSE(scene().Exists("anm_riverbank_chisel_hh")) << "the whole rock is back";
  EXPECT_EQ(scene().Props("anm_riverbank_use_chisel").alp, 1);
  EXPECT_GE(scene().Props("anm_riverbank_use_chisel").frame, 1.4 * 30);
  EXPECT_FALSE(CanPress("obj_riverbank_use_chisel3"));
}

// Found last, the river's gear closes the hunt for the gears; the detector has then done all its work.
TEST_F(River, TheLastGearFoundHereClosesTheGearsTask) {
  HearTheCrypt();
  for (const Name event : {"use_metaldetector_2", "use_metaldetector_3", "get_gear23", "get_gear33"})
    level().common().SetEventDone(event);
  level().saved.profile_data.task_current = "opn_psychicslair";
  Bring("inv_metaldetector");
  scene().SetSceneProps("obj_river_use_metaldetector", {prop::input = true});
  Drop("inv_metaldetector", "obj_river_use_metaldetector");
  EXPECT_THAT(Inventory(), Not(Contains("inv_metaldetector")));
  CloseTaskDialogs();
  EXPECT_EQ(Record().task_current, "get_all_gears");
}

// Every step by pointer in the story's order, with the game closed and continued where it matters.
TEST_F(River, IsPlayedThroughAndLooksTheSameAfterEachReload) {
  HearTheCrypt();

  Do("gzz_river_archway");
  Do("spr_archway_burnerbase");
  EXPECT_FALSE(scene().Props("inv_burnerbase").drag);
  CloseUp();
  EXPECT_FALSE(scene().Exists("spr_river_archway_burner"));

  // Nib brings up the second paddle; both count on one item.
  // Nib's and the rod's places leave the skull and the puzzle piece free to take.
  Do("gzz_river_underbridge");
  Do("spr_underbridge_ironskull21");
  Do("spr_underbridge_collect");
  Drop("inv_elf3", "obj_underbridge_use_elf3");
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_elf3", "inv_watermillwheelpart_3_2", "inv_ironskull22"}));
  EXPECT_EQ(Count("inv_watermillwheelpart_3_2"), "1");
  Reopen("gzz_river_underbridge");
  EXPECT_FALSE(scene().Exists("obj_underbridge_use_elf3"));
  EXPECT_FALSE(IsOn("spr_underbridge_ironskull22"));
  EXPECT_EQ(Count("inv_watermillwheelpart_3_2"), "1");
  EXPECT_THAT(Inventory(), Contains("inv_elf3"));
  CloseUp();

  Do("gzz_river_watermill");
  Do("spr_watermill_step_3_1");
  CloseUp();
  Do("gzz_river_cemeteryfence");
  Do("spr_cemeteryfence_watermillwheelpart_3_1");
  EXPECT_EQ(Count("inv_watermillwheelpart_3_2"), "2");
  CloseUp();
  EXPECT_FALSE(scene().Exists("spr_river_cemeteryfence_millpart"));

  // Only the paddle's own gap takes it; the wheel then turns and opens the mill.
  Do("gzz_river_watermill");
  Drop("inv_watermillwheelpart_3_2", "obj_watermill_use_watermillwheelpart_3_2");
  EXPECT_THAT(Inventory(), Not(Contains("inv_watermillwheelpart_3_2")));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_river_watermill"));
  EXPECT_TRUE(CanPress("gho_river_mill"));
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("gho_river_mill"));
  EXPECT_FALSE(scene().Exists("spr_river_mill_mill"));
  EXPECT_EQ(scene().Props("vid_river_mill").alp, 1);

  Do("gho_river_mill");
  WinScene("ho_mill", "win_mill");
  EXPECT_FALSE(scene().Exists("gho_river_mill"));
  Bring("inv_fishingrod");

  // The rod brings up the basket and the second skull.
  Do("gzz_river_underbridge");
  Drop("inv_fishingrod", "obj_underbridge_use_fishingrod");
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_fishermanbasket", "inv_ironskull22"}));
  EXPECT_THAT(Inventory(), Not(Contains("inv_fishingrod")));
  EXPECT_EQ(Count("inv_ironskull22"), "2");
  EXPECT_FALSE(scene().Props("inv_fishermanbasket").drag);
  CloseUp();

  Do("gzz_river_cemeteryfence");
  Drop("inv_ironskull22", "obj_cemeteryfence_use_ironskull22");
  EXPECT_THAT(Inventory(), Not(Contains("inv_ironskull22")));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_TRUE(CanPress("grm_river_cemetery"));
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("grm_river_cemetery"));
  EXPECT_EQ(scene().Props("spr_river_cemeteryfence_open").alp, 1);
  EXPECT_FALSE(scene().Exists("spr_river_cemeteryfence_close"));
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_fishermanbasket", "inv_burnerbase", "inv_elf3"}));

  // The bank, with what the cemetery gives.
  Bring("inv_scissors3");
  Drop("inv_scissors3", "gzz_river_riverbank");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_riverbank");
  Drop("inv_scissors3", "obj_riverbank_use_scissors3");
  EXPECT_THAT(Inventory(), Contains("inv_spit"));
  Reopen("gzz_river_riverbank");
  EXPECT_TRUE(IsOn("spr_riverbank_rope3"));
  EXPECT_EQ(scene().Props("spr_riverbank_rope3").alp, 1);
  Do("spr_riverbank_rope3");
  EXPECT_THAT(Inventory(), Contains("inv_rope3"));
  EXPECT_EQ(scene().Props("inv_hookofgrapplinghook_plus").res, kPlus);
  Use("inv_pieceofpipe", "obj_riverbank_use_pieceofpipe");
  Reopen("gzz_river_riverbank");
  EXPECT_EQ(scene().Props("spr_riverbank_bridge").alp, 1);
  EXPECT_TRUE(CanPress("obj_riverbank_use_elf3"));
  Do("obj_riverbank_use_elf3");
  EXPECT_EQ(Remark(), "bbt_riverbank_use_elf3");
  Drop("inv_elf3", "obj_riverbank_use_elf3");
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_elf3", "inv_pickaxehandle"}));
  EXPECT_EQ(scene().Props("inv_pickaxehead_plus").res, kPlus);
  Use("inv_chisel3", "obj_riverbank_use_chisel3");
  EXPECT_EQ(Count("inv_step_3_2"), "2");
  // The bank's gate waits for its puzzle piece.
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_riverbank");
  Do("spr_riverbank_collect");
  EXPECT_FALSE(scene().Exists("gzz_river_riverbank"));
  EXPECT_FALSE(scene().Exists("spr_river_riverbank_kozzle"));

  // The burner clears the thorns from the pickaxe head.
  Bring("inv_burner");
  Do("gzz_river_underbridge");
  Drop("inv_burner", "obj_underbridge_use_burner");
  EXPECT_THAT(Inventory(), Contains("inv_pickaxehead"));
  EXPECT_FALSE(scene().Props("inv_pickaxehead").drag);
  // Its work and its piece done, the close-up has closed for good.
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_river_underbridge"));
  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("gzz_river_underbridge"));
  EXPECT_EQ(scene().Props("spr_river_underbridge_brunches_on_3").alp, 1);
  EXPECT_FALSE(scene().Exists("spr_river_underbridge_nozzle"));

  // The pickaxe opens the stones and goes straight in among them.
  Bring("inv_pickaxe");
  Drop("inv_pickaxe", "gzz_river_archway");
  Drop("inv_pickaxe", "obj_archway_use_pickaxe");
  WinScene("ho_stones", "win_stones");
  EXPECT_FALSE(scene().Exists("gho_river_stones"));
  EXPECT_FALSE(scene().Exists("gzz_river_archway"));
  EXPECT_TRUE(CanPress("grm_river_ironzoo"));
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("grm_river_ironzoo"));
  EXPECT_EQ(scene().Props("spr_river_archway_stones_damage").alp, 1);
  EXPECT_FALSE(scene().Exists("spr_river_archway_stones"));
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_spit", "inv_rope3", "inv_step_3_2", "inv_fishermanbasket",
                                         "inv_burnerbase", "inv_pickaxehead", "inv_pickaxehandle"}));
  EXPECT_EQ(Count("inv_step_3_2"), "2");

  // The mended detector finds the gear in the near bank, and comes back.
  Bring("inv_metaldetector");
  scene().SetSceneProps("obj_river_use_metaldetector", {prop::input = true});
  ReachItem("inv_metaldetector");
  Drag("inv_metaldetector", "obj_river_use_metaldetector");
  Wait(kGearWait);
  EXPECT_TRUE(Drawn("anm_river_detector")) << "the sweep is seen";
  EXPECT_EQ(scene().Props("spr_river_gear13").alp, 1) << "the gear showed only at the clip's end";
  Settle();
  EXPECT_TRUE(IsDone("get_gear13"));
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_metaldetector", "inv_gear33"}));
  EXPECT_EQ(Count("inv_gear33"), "1");
  Restart();
  Settle();
  EXPECT_EQ(Count("inv_gear33"), "1");
  EXPECT_FALSE(scene().Exists("spr_river_gear13"));
  EXPECT_FALSE(scene().Exists("obj_river_use_metaldetector"));
  EXPECT_THAT(ContentFaults(), testing::IsEmpty());
}

// Once the line has lifted the basket and the skull out of the water, they are no longer seen under it too.
TEST_F(River, WhatTheLineLiftsIsNoLongerSeenUnderTheWater) {
  HearTheCrypt();
  Bring("inv_fishingrod");
  Do("gzz_river_underbridge");
  ReachItem("inv_fishingrod");
  Drag("inv_fishingrod", "obj_underbridge_use_fishingrod");
  Wait(3);
  for (const Name under : {"spr_underbridge_fishermanbasket", "spr_underbridge_ironskull22"})
    EXPECT_EQ(scene().Props(under).alp, 0) << under;
  Settle();
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_fishermanbasket", "inv_ironskull22"}));
}

}  // namespace
}  // namespace qm
