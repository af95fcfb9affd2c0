// The survivalists' camp played by pointer: the first entry, the fire, the tent and its search, the backpack,
// the crossbow's shot and the crates, and the totem, with the game closed and continued where it matters.
#include <gmock/gmock.h>

#include "game/levels/bare_room.h"
#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr Name kRoom = "rm_survivalscampext";
constexpr Name kCampfireLoop = "assets/levels/common/audio/levelext/aud_campfire_env";
constexpr Name kPlus = "assets/levels/common/common_res/plus";
constexpr Name kGates[] = {"gzz_survivalscampext_tentext", "gzz_survivalscampext_cratesext",
                           "gzz_survivalscampext_travelbackpackext", "gzz_survivalscampext_totemext"};

// The tent's search, as a bare place.
void AddStandIns(Catalog& catalog) { AddBarePlace(catalog, "ho_intentext", "level2/ho_truck"); }

class SurvivalsCamp : public RoomFixture {
 protected:
  SurvivalsCamp()
      : RoomFixture({"ho_intentext", std::string(kRoom)}, LevelId::levelext, AddStandIns, /*settled=*/false) {
    // The mine entrance leaves the sleeping bear's key task open.
    level().saved.profile_data.task_current = "see_bear_asleep";
    Settle();
    CloseTaskDialogs();
  }

  bool Hears(Name loop) {
    return std::ranges::count(host().sound.Loops(), std::string(loop), &SoundRequest::path) > 0;
  }
  std::string OpenCloseUp() {
    return level().subroom().IsInSubRoom() ? std::string(level().subroom().GetCurrentSubRoom()) : "";
  }
  void Continue() {
    Restart();
    Settle();
  }
  void LightTheFire() {
    Use("inv_filledlighterext", "obj_survivalscampext_use_filledlighterext");
    ASSERT_TRUE(IsDone("use_filledlighterext"));
  }
};

TEST_F(SurvivalsCamp, TheFirstEntryHandsTheKeyTaskOnOnce) {
  EXPECT_TRUE(IsDone("opn_survivalscampext"));
  EXPECT_EQ(Record().task_current, "opn_survivalscampext");
  EXPECT_THAT(host().sound.Loops(),
              Contains(testing::Field(&SoundRequest::path,
                                      "assets/levels/common/audio/levelext/aud_survivalscamp_env")));
  Continue();
  EXPECT_FALSE(CanPress("obj_int_dialog_task"));
  EXPECT_EQ(Record().task_current, "opn_survivalscampext");
}

TEST_F(SurvivalsCamp, NothingButTheRoomItselfWorksBeforeTheFire) {
  for (const Name gate : kGates) EXPECT_FALSE(IsOn(gate)) << gate;
  // The camp is seen to be too dark to search until the fire is lit.
  EXPECT_TRUE(Drawn("anm_survivalscampext_dark"));
  // The icicles can't be reached yet; the remark is one of two.
  Do("obj_survivalscampext_use_crossbowext");
  EXPECT_THAT(Remark(), testing::AnyOf("bbt_survivalscampext_use_crossbowext1",
                                       "bbt_survivalscampext_use_crossbowext2"));
  Do("spr_survivalscampext_dtcartrinketext");
  EXPECT_THAT(Inventory(), Contains("inv_dtcartrinketext"));
  EXPECT_FALSE(scene().Exists("gfx_survivalscampext_dtcartrinketext"));

  Bring("inv_filledlighterext");
  ReachItem("inv_filledlighterext");
  Drag("inv_filledlighterext", "obj_survivalscampext_use_filledlighterext");
  Wait(0.3);
  EXPECT_FALSE(InputIsFree());
  Settle();
  EXPECT_EQ(Remark(), "bbt_survivalscampext_use_filledlighterext") << "the fire's waking of the camp is said";
  for (bool reloaded : {false, true}) {
    if (reloaded) Continue();
    for (const Name gate : kGates) EXPECT_TRUE(IsOn(gate)) << gate << reloaded;
    EXPECT_TRUE(Hears(kCampfireLoop)) << reloaded;
    EXPECT_EQ(Alpha("anm_survivalscampext_fire_static"), 1);
    EXPECT_FALSE(scene().Exists("anm_survivalscampext_fire"));
    EXPECT_FALSE(scene().Exists("anm_survivalscampext_dark")) << reloaded;
    EXPECT_FALSE(scene().Exists("obj_survivalscampext_use_filledlighterext"));
    EXPECT_THAT(Inventory(), Not(Contains("inv_filledlighterext")));
    EXPECT_THAT(Inventory(), Contains("inv_dtcartrinketext"));
  }
  // The fire is heard only in the camp.
  level().common().GotoRoom("ho_intentext");
  Settle();
  EXPECT_FALSE(Hears(kCampfireLoop));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

// An item dropped on its close-up's gate in the room opens the close-up and stays in the bar; the tent opens
// in the frame drawn over it, the others under it.
TEST_F(SurvivalsCamp, AnItemOnAGateOpensItsCloseUp) {
  LightTheFire();
  for (const auto& [item, gate, close_up, over] :
       {std::tuple{"inv_hairpinext", "gzz_survivalscampext_tentext", "zz_tentext", true},
        {"inv_starext", "gzz_survivalscampext_cratesext", "zz_cratesext", false},
        {"inv_boxcutterext", "gzz_survivalscampext_cratesext", "zz_cratesext", false},
        {"inv_eyeamuletext", "gzz_survivalscampext_travelbackpackext", "zz_travelbackpackext", false},
        {"inv_totempart23ext", "gzz_survivalscampext_totemext", "zz_totemext", false}}) {
    Use(item, gate);
    ASSERT_EQ(OpenCloseUp(), close_up) << item;
    EXPECT_EQ(scene().Props(Cat("int_frame_subroom_", close_up)).pos_z, over ? 100 : -5) << item;
    EXPECT_THAT(Inventory(), Contains(item));
    CloseUp();
  }
}

TEST_F(SurvivalsCamp, TheHairpinOpensTheTentAndItsSearch) {
  LightTheFire();
  Do("gzz_survivalscampext_tentext");
  Do("obj_tentext_use_hairpinext");
  EXPECT_EQ(Remark(), "bbt_tentext_use_hairpinext");
  Use("inv_hairpinext", "obj_tentext_use_hairpinext");
  EXPECT_TRUE(IsDone("use_hairpinext"));
  // The tent's only event closes it.
  EXPECT_EQ(OpenCloseUp(), "");
  EXPECT_EQ(scene().Props("anm_tentext_open").frame, 600);
  EXPECT_FALSE(scene().Exists("obj_tentext_use_hairpinext"));
  for (bool reloaded : {false, true}) {
    if (reloaded) Continue();
    EXPECT_FALSE(scene().Exists("gzz_survivalscampext_tentext"));
    EXPECT_FALSE(scene().Exists("spr_survivalscampext_tentext_close"));
    EXPECT_TRUE(IsOn("gho_survivalscampext_intentext"));
    EXPECT_THAT(Inventory(), Not(Contains("inv_hairpinext")));
  }

  // Left unfinished, the search keeps its gate; won, it is gone on the way back.
  Do("gho_survivalscampext_intentext");
  ASSERT_EQ(CurrentRoom(), "ho_intentext");
  level().common().GotoRoom(kRoom);
  Settle();
  EXPECT_TRUE(IsOn("gho_survivalscampext_intentext"));
  Do("gho_survivalscampext_intentext");
  level().common().SetEventDone("win_intentext");
  level().common().CallEventHandler("win_intentext", "ho_intentext");
  level().common().GotoRoom(kRoom);
  Settle();
  EXPECT_FALSE(scene().Exists("gho_survivalscampext_intentext"));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

// The hint leads through a close-up's gate to what lies in it.
TEST_F(SurvivalsCamp, TheHintLeadsIntoTheBackpack) {
  EXPECT_TRUE(HintPointsAt("spr_survivalscampext_dtcartrinketext"));
  Do("spr_survivalscampext_dtcartrinketext");
  LightTheFire();
  EXPECT_TRUE(HintPointsAt("gzz_survivalscampext_travelbackpackext"));
  Do("gzz_survivalscampext_travelbackpackext");
  EXPECT_TRUE(HintPointsAt("spr_travelbackpackext_awlext"));
}

TEST_F(SurvivalsCamp, TheBackpackKeepsItsGateUntilThePuzzlePieceIsTaken) {
  LightTheFire();
  Do("gzz_survivalscampext_travelbackpackext");
  Do("obj_travelbackpackext_use_eyeamuletext");
  EXPECT_EQ(Remark(), "bbt_travelbackpackext_use_eyeamuletext");
  Do("spr_travelbackpackext_awlext");
  Do("spr_travelbackpackext_crossbowwithoutarrowext");
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_awlext", "inv_crossbowwithoutarrowext"}));
  EXPECT_FALSE(scene().Props("inv_crossbowwithoutarrowext").drag);
  // The totem part lies under the cap until the amulet lifts it.
  EXPECT_FALSE(CanPress("spr_travelbackpackext_totempart33ext"));
  Use("inv_eyeamuletext", "obj_travelbackpackext_use_eyeamuletext");
  Do("spr_travelbackpackext_totempart33ext");
  EXPECT_EQ(OpenCloseUp(), "zz_travelbackpackext");

  Continue();
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_awlext", "inv_crossbowwithoutarrowext", "inv_totempart33ext"}));
  EXPECT_THAT(Inventory(), Not(Contains("inv_eyeamuletext")));
  EXPECT_FALSE(scene().Props("inv_crossbowwithoutarrowext").drag);
  for (const Name gone :
       {"spr_survivalscampext_travelbackpackext_awl", "spr_survivalscampext_travelbackpackext_crossbow",
        "spr_survivalscampext_travelbackpackext_part", "spr_survivalscampext_travelbackpackext_cap"})
    EXPECT_FALSE(scene().Exists(gone)) << gone;
  Do("gzz_survivalscampext_travelbackpackext");
  EXPECT_EQ(scene().Props("anm_travelbackpackext_cap").frame, 600);
  EXPECT_FALSE(scene().Exists("obj_travelbackpackext_use_eyeamuletext"));
  Do("spr_travelbackpackext_collect");
  EXPECT_TRUE(IsDone("get_collect2_obj_31"));
  EXPECT_EQ(OpenCloseUp(), "");
  EXPECT_FALSE(scene().Exists("gzz_survivalscampext_travelbackpackext"));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_F(SurvivalsCamp, TheShotBringsTheIceDownAndTheCratesOpenInTurn) {
  LightTheFire();
  Use("inv_crossbowext", "obj_survivalscampext_use_crossbowext");
  EXPECT_TRUE(IsDone("use_crossbowext"));
  for (bool reloaded : {false, true}) {
    if (reloaded) Continue();
    EXPECT_FALSE(scene().Exists("obj_survivalscampext_use_crossbowext"));
    EXPECT_FALSE(scene().Exists("obj_cratesext_bbt_sosulki"));
    EXPECT_FALSE(scene().Exists("spr_cratesext_box"));
    EXPECT_EQ(Alpha("spr_survivalscampext_cratesext_ice"), 1);
    EXPECT_EQ(Alpha("spr_survivalscampext_cratesext_damage"), 1);
  }
  Do("gzz_survivalscampext_cratesext");
  Do("obj_cratesext_clk_ice");
  EXPECT_TRUE(IsDone("clk_ice"));
  // The boards still cover the scissors and the totem part.
  EXPECT_FALSE(CanPress("spr_cratesext_scissorsext"));
  Do("obj_cratesext_clk_trash");
  EXPECT_TRUE(IsDone("clk_trash"));

  // The box cutter has nothing to cut while the star lock holds the box.
  Bring("inv_boxcutterext");
  Drop("inv_boxcutterext", "obj_cratesext_use_starext");
  EXPECT_FALSE(IsDone("use_boxcutterext"));
  EXPECT_THAT(Inventory(), Contains("inv_boxcutterext"));
  Do("obj_cratesext_use_starext");
  EXPECT_EQ(Remark(), "bbt_cratesext_use_starext");

  // The star picks up what still lies on the crates first.
  host().sound.TakeStarted();
  Use("inv_starext", "obj_cratesext_use_starext");
  EXPECT_TRUE(IsDone("use_starext"));
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_scissorsext", "inv_totempart13ext"}));
  EXPECT_EQ(
      std::ranges::count(host().sound.TakeStarted(),
                         std::string("assets/levels/common/audio/aud_get_inv_sfx"), &SoundRequest::path),
      2);
  Continue();
  // The camp draws the box as the close-up shows it: its lock gone, its tape still on.
  EXPECT_FALSE(scene().Exists("spr_survivalscampext_cratesext_box_shut"));
  EXPECT_TRUE(Shown("spr_survivalscampext_cratesext_box_taped"));
  Do("gzz_survivalscampext_cratesext");
  EXPECT_FALSE(scene().Exists("obj_cratesext_use_starext"));
  EXPECT_EQ(Alpha("anm_cratesext_tape_xx"), 1);
  EXPECT_TRUE(CanPress("obj_cratesext_use_boxcutterext"));
  // What the quarters gave is not given again by this room alone.
  Use("inv_boxcutterext", "obj_cratesext_use_boxcutterext");
  EXPECT_TRUE(IsDone("use_boxcutterext"));
  Do("spr_cratesext_ducktapeext");
  EXPECT_EQ(scene().Props("inv_walletext_plus").res, kPlus);
  EXPECT_EQ(OpenCloseUp(), "");
  EXPECT_FALSE(scene().Exists("gzz_survivalscampext_cratesext"));
  Continue();
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_scissorsext", "inv_totempart13ext", "inv_ducktapeext"}));
  EXPECT_THAT(Inventory(), Not(Contains("inv_boxcutterext")));
  EXPECT_FALSE(scene().Exists("spr_survivalscampext_cratesext_scissors"));
  EXPECT_FALSE(scene().Exists("spr_survivalscampext_cratesext_box_taped"));
  EXPECT_TRUE(Shown("spr_survivalscampext_cratesext_box_open"));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

// The parts go in any order; the third opens the totem.
TEST_F(SurvivalsCamp, TheThirdTotemPartOpensTheTotem) {
  LightTheFire();
  Do("gzz_survivalscampext_totemext");
  Do("spr_totemext_bowstringext");
  EXPECT_EQ(scene().Props("inv_crossbowwithoutarrowext_plus").res, kPlus);
  Do("obj_totemext_use_totempart23ext");
  EXPECT_EQ(Remark(), "bbt_totemext_use_totempart23ext");
  Use("inv_totempart33ext", "obj_totemext_use_totempart33ext");
  Use("inv_totempart13ext", "obj_totemext_use_totempart13ext");
  EXPECT_EQ(Alpha("anm_totemext_open"), 0);

  // Two placed: both stand at their end, and the third socket waits.
  Continue();
  Do("gzz_survivalscampext_totemext");
  EXPECT_EQ(scene().Props("anm_totemext_part3").frame, 500);
  EXPECT_EQ(scene().Props("anm_totemext_part1").frame, 500);
  EXPECT_TRUE(CanPress("obj_totemext_use_totempart23ext"));
  EXPECT_FALSE(CanPress("spr_totemext_totemsymbolext"));
  host().sound.TakeStarted();
  Use("inv_totempart23ext", "obj_totemext_use_totempart23ext");
  EXPECT_EQ(std::ranges::count(host().sound.TakeStarted(),
                               std::string("assets/levels/common/audio/levelext/aud_totem_movement"),
                               &SoundRequest::path),
            1);
  for (bool reloaded : {false, true}) {
    if (reloaded) {
      Continue();
      Do("gzz_survivalscampext_totemext");
    }
    EXPECT_EQ(Alpha("anm_totemext_open"), 1);
    EXPECT_EQ(scene().Props("anm_totemext_open").frame, 700);
    EXPECT_EQ(Alpha("anm_totemext_static"), 0);
    EXPECT_FALSE(scene().Exists("anm_totemext_part2"));
    EXPECT_TRUE(CanPress("spr_totemext_totemsymbolext")) << reloaded;
    EXPECT_EQ(Alpha("spr_survivalscampext_totemext_open"), 1);
    EXPECT_FALSE(scene().Exists("spr_survivalscampext_totemext_arms"));
  }
  Do("spr_totemext_totemsymbolext");
  EXPECT_THAT(Inventory(), Contains("inv_totemsymbolext"));
  EXPECT_EQ(OpenCloseUp(), "");
  EXPECT_FALSE(scene().Exists("gzz_survivalscampext_totemext"));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_F(SurvivalsCamp, TheCollectiblesStayTakenAfterARestart) {
  Do("spr_survivalscampext_collect_item");
  Do("spr_survivalscampext_collect_morph_item");
  Continue();
  EXPECT_TRUE(IsDone("get_collect_item_4_3"));
  EXPECT_TRUE(IsDone("get_collect_morph_item_4_6"));
  EXPECT_FALSE(scene().Exists("spr_survivalscampext_collect_item"));
  EXPECT_FALSE(scene().Exists("obj_survivalscampext_morph"));
}

}  // namespace
}  // namespace qm
