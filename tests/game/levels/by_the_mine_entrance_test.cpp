// By the mine entrance played by pointer: the bear's two scenes, the ward, the mine's mouth, the car and the
// fridge, with the game closed and continued where it matters.
#include <gmock/gmock.h>

#include "game/levels/bare_room.h"
#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

constexpr Name kRoom = "rm_bythemineentranceext";
constexpr Name kBearLoop = "assets/levels/common/audio/levelext/aud_bear_env";
constexpr Name kPlus = "assets/levels/common/common_res/plus";

// The scene and the mini-game that the room opens, as bare places. The first also stands in for the broken
// lighter, whose badge the gas canister lights.
void AddStandIns(Catalog& catalog) {
  AddBarePlace(catalog, "ho_sleepingbearext", "level2/ho_truck", [](Scene& scene) {
    if (scene.Exists("inv_brokenlighterext")) return;
    scene.CreateSceneNode("inv_brokenlighterext", NodeKind::spr);
    scene.SetNodeParent("inv_brokenlighterext", "levelext_inv_hub");
    scene.CreateSceneNode("inv_brokenlighterext_plus", NodeKind::spr);
    scene.SetNodeParent("inv_brokenlighterext_plus", "inv_brokenlighterext");
  });
  AddBarePlace(catalog, "mg_amongrocksext", "level2/mg_engraving");
}

class ByTheMineEntrance : public RoomFixture {
 protected:
  ByTheMineEntrance()
      : RoomFixture({"ho_sleepingbearext", "mg_amongrocksext", std::string(kRoom)}, LevelId::levelext,
                    AddStandIns, /*settled=*/false) {
    // Vuviv's garden leaves its key task open.
    level().saved.profile_data.task_current = "opn_lillyhouseext";
  }

  bool Hears(Name loop) {
    for (const SoundRequest& playing : host().sound.Loops()) {
      if (playing.path == loop) return true;
    }
    return false;
  }
  void WaitForSkip(std::string_view what) {
    WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, what);
  }
  void MeetTheBear() {
    WaitUntil([&] { return IsDone("see_zombiebear"); }, "the bear's first look");
    Settle();
    CloseTaskDialogs();
  }
  void BreakTheWard() {
    Use("inv_readjusteddetectorext", "obj_bythemineentranceext_use_readjusteddetectorext");
  }
  // A scene entered from the room, won as its own place would win it.
  void WinScene(Name place, Name event) {
    ASSERT_EQ(CurrentRoom(), place);
    level().common().SetEventDone(event);
    level().common().CallEventHandler(event, place);
    level().common().GotoRoom(kRoom);
    Settle();
  }
};

TEST_F(ByTheMineEntrance, TheFirstEntryLeansInOnTheBearOnce) {
  WaitForSkip("the bear's first look");
  EXPECT_TRUE(Hears(kBearLoop));
  MeetTheBear();
  EXPECT_EQ(Remark(), "bbt_crater_see_zombiebear");
  EXPECT_EQ(Record().task_current, "see_zombiebear");
  EXPECT_FALSE(scene().Exists("anm_bythemineentranceext_zombiebear"));
  EXPECT_EQ(scene().Props(kRoom).scale_x, 1);
  EXPECT_EQ(scene().Props(kRoom).pos_x, 0);

  // A later entry plays nothing again.
  Restart();
  Settle();
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
  EXPECT_FALSE(CanPress("obj_int_dialog_task"));
  EXPECT_TRUE(Hears(kBearLoop));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_F(ByTheMineEntrance, ASkippedLeanEndsOnceWithTheRoomAtRest) {
  WaitForSkip("the bear's first look");
  Wait(0.8);
  ASSERT_GT(scene().Props(kRoom).scale_x, 1);
  Do("obj_int_dialog_video_skip");
  EXPECT_EQ(scene().Props(kRoom).scale_x, 1);
  EXPECT_EQ(scene().Props(kRoom).scale_y, 1);
  EXPECT_EQ(scene().Props(kRoom).pos_x, 0);
  // The lean's own end, after the dialogs, brings no second pair of them.
  CloseTaskDialogs();
  Wait(2.5);
  Settle();
  EXPECT_FALSE(CanPress("obj_int_dialog_task"));
  EXPECT_EQ(Record().task_current, "see_zombiebear");
  EXPECT_EQ(scene().Props(kRoom).scale_x, 1);
}

TEST_F(ByTheMineEntrance, TheSoporificFishPutsTheBearToSleep) {
  MeetTheBear();
  Do("spr_bythemineentranceext_jackext");
  Do("spr_bythemineentranceext_chainext");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_jackext", "inv_chainext"}));

  // Without the fish, the bear rears and stands again.
  Press("obj_bythemineentranceext_use_soporificfishext");
  Wait(0.3);
  EXPECT_FALSE(InputIsFree());
  EXPECT_EQ(Alpha("anm_bythemineentranceext_bear"), 0);
  Settle();
  EXPECT_EQ(Remark(), "bbt_bythemineentranceext_use_soporificfishext");
  EXPECT_EQ(Alpha("anm_bythemineentranceext_bear"), 1);
  EXPECT_EQ(Alpha("anm_bythemineentranceext_bear_xx"), 0);

  // Closed during its film, the game plays the film again on the next entry.
  Bring("inv_soporificfishext");
  ReachItem("inv_soporificfishext");
  Drag("inv_soporificfishext", "obj_bythemineentranceext_use_soporificfishext");
  WaitForSkip("the bear's film");
  EXPECT_TRUE(IsDone("use_soporificfishext"));
  Restart();
  WaitForSkip("the bear's film again");
  Do("obj_int_dialog_video_skip");
  CloseTaskDialogs();
  EXPECT_TRUE(IsDone("see_bear_asleep"));
  EXPECT_EQ(Remark(), "bbt_bythemineentranceext_see_bear_asleep");
  EXPECT_EQ(Record().task_current, "see_bear_asleep");

  for (bool reloaded : {false, true}) {
    if (reloaded) {
      Restart();
      Settle();
    }
    EXPECT_THAT(Inventory(), Not(Contains("inv_soporificfishext")));
    EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_jackext", "inv_chainext"}));
    EXPECT_FALSE(scene().Exists("spr_bythemineentranceext_jackext"));
    EXPECT_FALSE(scene().Exists("anm_bythemineentranceext_bear"));
    EXPECT_FALSE(scene().Exists("spr_bythemineentranceext_telega"));
    EXPECT_FALSE(scene().Exists("obj_bythemineentranceext_use_soporificfishext"));
    EXPECT_EQ(Alpha("anm_bythemineentranceext_ho"), 1);
    EXPECT_TRUE(IsOn("gho_bythemineentranceext_sleepingbearext"));
    EXPECT_FALSE(CanPress("obj_int_dialog_video_skip")) << reloaded;
  }

  Do("gho_bythemineentranceext_sleepingbearext");
  WinScene("ho_sleepingbearext", "win_sleepingbearext");
  EXPECT_FALSE(scene().Exists("gho_bythemineentranceext_sleepingbearext"));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_F(ByTheMineEntrance, TheReadjustedDetectorBreaksTheWardOverTheThreeCloseUps) {
  MeetTheBear();
  constexpr Name kGates[] = {"gzz_bythemineentranceext_dtcarext", "gzz_bythemineentranceext_mineentranceext",
                             "gzz_bythemineentranceext_fridgeext"};
  for (const Name gate : kGates) EXPECT_FALSE(IsOn(gate)) << gate;

  // Held and not used, the detector beeps in the bar only while it is here.
  Bring("inv_readjusteddetectorext");
  level().common().SetEventDone("get_readjusteddetectorext");
  level().common().GotoRoom("mg_amongrocksext");
  Settle();
  level().common().GotoRoom(kRoom);
  Settle();
  EXPECT_EQ(Alpha("anm_readjusteddetectorext"), 1);
  level().common().GotoRoom("mg_amongrocksext");
  Settle();
  EXPECT_EQ(Alpha("anm_readjusteddetectorext"), 0);
  level().common().GotoRoom(kRoom);
  Settle();

  BreakTheWard();
  EXPECT_TRUE(IsDone("use_readjusteddetectorext"));
  for (bool reloaded : {false, true}) {
    if (reloaded) {
      Restart();
      Settle();
    }
    for (const Name gate : kGates) EXPECT_TRUE(IsOn(gate)) << gate << reloaded;
    EXPECT_FALSE(scene().Exists("obj_bythemineentranceext_use_readjusteddetectorext_bbt"));
    EXPECT_FALSE(scene().Exists("anm_bythemineentranceext_detector"));
  }
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_F(ByTheMineEntrance, TheBootsLeadUpAmongTheRocksAndOnToTheCamp) {
  MeetTheBear();
  BreakTheWard();
  Do("gzz_bythemineentranceext_mineentranceext");
  Do("spr_mineentranceext_alpinistfigurinepiece_4_1ext");
  EXPECT_THAT(Inventory(), Contains("inv_alpinistfigurinepiece_4_1ext"));
  EXPECT_FALSE(scene().Exists("spr_bythemineentranceext_mineentranceext_obj"));
  Use("inv_spikedbootsext", "obj_mineentranceext_use_spikedbootsext");
  // The close-up's last event closes it, and its close leads on up the rocks.
  EXPECT_EQ(CurrentRoom(), "mg_amongrocksext");
  EXPECT_FALSE(scene().Exists("gzz_bythemineentranceext_mineentranceext"));

  level().common().GotoRoom(kRoom);
  Settle();
  EXPECT_TRUE(IsOn("gmg_bythemineentranceext_amongrocksext"));
  Do("gmg_bythemineentranceext_amongrocksext");
  WinScene("mg_amongrocksext", "win_amongrocksext");
  for (bool reloaded : {false, true}) {
    if (reloaded) {
      Restart();
      Settle();
    }
    EXPECT_FALSE(scene().Exists("gmg_bythemineentranceext_amongrocksext"));
    EXPECT_TRUE(IsOn("grm_bythemineentranceext_survivalscampext"));
    EXPECT_THAT(Inventory(), Not(Contains("inv_spikedbootsext")));
  }
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_F(ByTheMineEntrance, TheRemoteOpensTheCarAndTheWheelDrivesItOff) {
  MeetTheBear();
  BreakTheWard();
  Bring("inv_dtcartrinketext");
  Bring("inv_wheelext");

  // Before the door is open the wheel only opens the close-up, and its place does not take it.
  Drop("inv_wheelext", "gzz_bythemineentranceext_dtcarext");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_dtcarext");
  EXPECT_THAT(Inventory(), Contains("inv_wheelext"));
  Drop("inv_wheelext", "obj_dtcarext_use_wheelext");
  EXPECT_FALSE(IsDone("use_wheelext"));
  Do("obj_dtcarext_use_dtcartrinketext");
  EXPECT_EQ(Remark(), "bbt_dtcarext_use_dtcartrinketext");
  // The room's own uses take nothing while a close-up is open.
  Bring("inv_soporificfishext");
  Drop("inv_soporificfishext", "obj_bythemineentranceext_use_soporificfishext");
  EXPECT_FALSE(IsDone("use_soporificfishext"));
  EXPECT_THAT(Inventory(), Contains("inv_soporificfishext"));

  Drop("inv_dtcartrinketext", "obj_dtcarext_use_dtcartrinketext");
  EXPECT_TRUE(IsOn("spr_dtcarext_smallgascanisterext"));
  EXPECT_EQ(Alpha("anm_bythemineentranceext_dtcarext_car_op_door"), 1);
  Do("spr_dtcarext_crackerext");
  EXPECT_THAT(Inventory(), Contains("inv_crackerext"));

  // Closed and continued after the door is open: the close-up comes back as it was. The wheel's own place
  // gives it back.
  Reopen("gzz_bythemineentranceext_dtcarext");
  Bring("inv_wheelext");
  EXPECT_FALSE(scene().Exists("anm_dtcarext_xx_door"));
  EXPECT_EQ(scene().Props("anm_dtcarext_open_door").frame, 700);
  EXPECT_TRUE(IsOn("spr_dtcarext_smallgascanisterext"));
  EXPECT_TRUE(IsOn("obj_dtcarext_use_wheelext"));

  Drop("inv_wheelext", "obj_dtcarext_use_wheelext");
  EXPECT_TRUE(IsDone("use_wheelext"));
  EXPECT_EQ(Alpha("anm_dtcarext_auto"), 1);
  CloseUp();
  EXPECT_TRUE(IsDone("see_car"));
  for (bool reloaded : {false, true}) {
    if (reloaded) {
      Restart();
      Settle();
    }
    EXPECT_FALSE(scene().Exists("obj_bythemineentranceext_dtcarext"));
    EXPECT_EQ(Alpha("spr_bythemineentranceext_car_tracks"), 1) << "its tracks lead the way it went";
    EXPECT_TRUE(IsOn("grm_bythemineentranceext_temporarydtquartersext"));
    // The canister is still on the seat, so the car's gate stays.
    EXPECT_TRUE(IsOn("gzz_bythemineentranceext_dtcarext"));
  }
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

// The wheel fitted before the canister is taken: the car leaves when the close-up first closes, and taking
// the canister later closes it again. The car must not leave a second time, nor input wait for a car that is
// gone.
TEST_F(ByTheMineEntrance, TheCarLeavesOnceThoughItsCloseUpClosesAgain) {
  MeetTheBear();
  BreakTheWard();
  Bring("inv_dtcartrinketext");
  Bring("inv_wheelext");
  Do("gzz_bythemineentranceext_dtcarext");
  Do("spr_dtcarext_crackerext");
  Drop("inv_dtcartrinketext", "obj_dtcarext_use_dtcartrinketext");
  Drop("inv_wheelext", "obj_dtcarext_use_wheelext");
  CloseUp();
  ASSERT_TRUE(IsDone("see_car"));

  Do("gzz_bythemineentranceext_dtcarext");
  Do("spr_dtcarext_smallgascanisterext");
  Wait(1.5);
  EXPECT_TRUE(InputIsFree());
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_bythemineentranceext_dtcarext"));
  EXPECT_THAT(Inventory(), Contains("inv_smallgascanisterext"));
  EXPECT_EQ(scene().Props("inv_brokenlighterext_plus").res, kPlus);
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_F(ByTheMineEntrance, TheFridgeOpensInTurnAndItsGateWaitsForThePuzzlePiece) {
  MeetTheBear();
  BreakTheWard();
  Bring("inv_fridgehandleext");
  Bring("inv_solventext");
  Bring("inv_antibacterialsprayext");

  // The handle and the spray do not open the fridge for themselves before their turn.
  for (const Name item : {"inv_fridgehandleext", "inv_antibacterialsprayext"}) {
    Drop(item, "gzz_bythemineentranceext_fridgeext");
    EXPECT_FALSE(level().subroom().IsInSubRoom()) << item;
  }
  Drop("inv_solventext", "gzz_bythemineentranceext_fridgeext");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_fridgeext");
  Do("obj_fridgeext_use_solventext");
  EXPECT_EQ(Remark(), "bbt_fridgeext_use_solventext");
  Do("spr_fridgeext_repairsymbolext");

  Drop("inv_solventext", "obj_fridgeext_use_solventext");
  EXPECT_FALSE(scene().Exists("spr_fridgeext_thrash"));
  Do("obj_fridgeext_use_fridgehandleext");
  EXPECT_EQ(Remark(), "bbt_fridgeext_use_fridgehandleext");
  Drop("inv_fridgehandleext", "obj_fridgeext_use_fridgehandleext");
  Do("obj_fridgeext_use_antibacterialsprayext");
  EXPECT_EQ(Remark(), "bbt_fridgeext_use_antibacterialsprayext");
  Do("spr_fridgeext_alpinistfigurinepiece_4_2ext");

  // Closed and continued with the fridge open: it opens as it was left. The spray's own place gives it back.
  Reopen("gzz_bythemineentranceext_fridgeext");
  Bring("inv_antibacterialsprayext");
  EXPECT_FALSE(scene().Exists("anm_fridgeext_door_hh"));
  EXPECT_EQ(scene().Props("anm_fridgeext_door_open").frame, 800);
  EXPECT_FALSE(scene().Exists("spr_fridgeext_alpinistfigurinepiece_4_2ext"));
  EXPECT_EQ(Alpha("spr_bythemineentranceext_fridgeext_open"), 1);

  Drop("inv_antibacterialsprayext", "obj_fridgeext_use_antibacterialsprayext");
  Do("spr_fridgeext_safedialext");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_repairsymbolext", "inv_alpinistfigurinepiece_4_2ext",
                                                  "inv_safedialext"}));
  // Every event of the fridge is done, but the piece still lies there.
  EXPECT_TRUE(level().subroom().IsInSubRoom());
  Do("spr_fridgeext_collect");
  Settle();
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_bythemineentranceext_fridgeext"));
  EXPECT_FALSE(scene().Exists("spr_bythemineentranceext_fridgeext_collect"));
  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("gzz_bythemineentranceext_fridgeext"));
  EXPECT_FALSE(scene().Exists("spr_bythemineentranceext_fridgeext_jija"));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

}  // namespace
}  // namespace qm
