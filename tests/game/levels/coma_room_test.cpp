// The sickroom played by pointer: the crutch by the coma unit, the hanger that opens its compartment, the
// monogram that opens the cabinet, and the unit's night chart.
#include <gmock/gmock.h>

#include "game/levels/item_stand_ins.h"
#include "game/levels/room_fixture.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using testing::Contains;

// What the field quarters give and the sickroom takes; their nodes stand in for the quarters' own.
constexpr Name kBroughtItems[] = {"inv_brokenhangerext", "inv_dtmonogramext"};
// CuedDanger compares this path with the sounds that were started, so it has to match the
// requested path exactly.
constexpr Name kDangerCue = "assets/levels/common/audio/aud_danger_moment1_mus";
// The tests read this node's parent to tell which close-up holds the frame, and its absence to
// tell that the frame went with the close-up.
constexpr Name kAnchor = "pnt_int_frame_subroom_rgt_top_zz_comaunitext";

// Only brought items are passed, as no test here looks at a plus mark on a complex item.
void AddStandIns(Catalog& catalog) {
  AddItemStandIns(catalog, "levelext_inv_hub", {std::begin(kBroughtItems), std::end(kBroughtItems)});
}

class ComaRoom : public RoomFixture {
 protected:
  ComaRoom() : RoomFixture({"rm_standin", "rm_comaroomext"}, LevelId::levelext, AddStandIns) {}

  // Matches on the path alone, so other sounds started in the same stretch don't matter. It proves
  // that the cue was requested, not how it was played.
  bool CuedDanger() {
    const std::vector<SoundRequest> heard = host().sound.TakeStarted();
    return std::ranges::any_of(heard, [](const SoundRequest& sound) { return sound.path == kDangerCue; });
  }
};

TEST_F(ComaRoom, TheFirstEntryAloneRemarksOnTheEmptyBedAndCuesTheDanger) {
  EXPECT_TRUE(IsDone("opn_comaroomext"));
  EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_comaunitext_first_visit");
  EXPECT_TRUE(CuedDanger());
  // The entry event is already done when the game continues, so neither the cue nor the remark may
  // come a second time.
  Restart();
  Settle();
  EXPECT_FALSE(CuedDanger());
  EXPECT_NE(scene().Props("txt_int_blackbartext").text, "bbt_comaunitext_first_visit");
}

TEST_F(ComaRoom, TheHangerOpensTheUnitAndItsGateWaitsForAllFourThingsInAnyOrder) {
  // From the room the hanger opens the unit with its frame beneath the pictures, and stays in hand.
  Bring("inv_brokenhangerext");
  // The gate takes the drop as a way in, not as the use of the hanger: the use needs a second
  // drop, on the place inside the unit.
  Drop("inv_brokenhangerext", "gzz_comaroomext_comaunitext");
  ASSERT_TRUE(IsOpen("zz_comaunitext"));
  EXPECT_THAT(Inventory(), Contains("inv_brokenhangerext"));
  EXPECT_EQ(scene().GetNodeFamily(kAnchor).parent, "zz_comaunitext");
  EXPECT_EQ(scene().Props(kAnchor).pos_z, 5);

  // Not while the chart is held up to read.
  Do("spr_comaunitext_note");
  ASSERT_TRUE(Shown("spr_comaunitext_note_big"));
  Drop("inv_brokenhangerext", "obj_comaunitext_use_brokenhangerext");
  EXPECT_FALSE(IsDone("use_brokenhangerext"));
  // Puts the chart away. Left up, it would make the later drop fail just as the one above did.
  Do("spr_comaunitext_note_big");

  EXPECT_FALSE(CanPress("spr_comaunitext_sealext"));
  // A press without the item must not count as the use.
  Do("obj_comaunitext_use_brokenhangerext");
  EXPECT_FALSE(IsDone("use_brokenhangerext"));
  Drop("inv_brokenhangerext", "obj_comaunitext_use_brokenhangerext");
  EXPECT_TRUE(IsDone("use_brokenhangerext"));
  EXPECT_FALSE(scene().Exists("spr_comaroomext_comaunitext_door"));
  Do("spr_comaunitext_sealext");
  Do("spr_comaunitext_antibacterialsprayext");
  // Hanger, seal and spray make three of the four, so the gate must still hold.
  EXPECT_TRUE(IsOpen("zz_comaunitext")) << "the crutch is still there";

  Reopen("gzz_comaroomext_comaunitext");
  EXPECT_TRUE(Shown("anm_comaunitext_open"));
  // The product is frame 48. A reload has to show the door at that frame, not at the start of its
  // opening.
  EXPECT_EQ(scene().Props("anm_comaunitext_open").frame, 1.6 * 30) << "the compartment stands wide open";
  EXPECT_FALSE(scene().Exists("spr_comaunitext_sealext"));
  EXPECT_FALSE(scene().Exists("obj_comaunitext_use_brokenhangerext"));
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_sealext", "inv_antibacterialsprayext"}));
  // The crutch is the fourth and last here, so taking it closes the unit and removes its gate.
  Do("spr_comaunitext_crutchext");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_comaroomext_comaunitext"));
  EXPECT_FALSE(scene().Exists("spr_comaroomext_comaunitext_crutch"));
}

TEST_F(ComaRoom, ClosingTheUnitShutsItsChartAndTheNextOpeningBringsAFreshCloseButton) {
  Do("gzz_comaroomext_comaunitext");
  Do("spr_comaunitext_note");
  // The chart covers the screen, so the unit is closed for the player, as a hint's jump elsewhere does.
  level().subroom().CloseSubRoom();
  // Lets the closing finish before the nodes are checked.
  Settle();
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists(kAnchor));
  EXPECT_FALSE(Shown("spr_comaunitext_note_big"));
  Do("gzz_comaroomext_comaunitext");
  EXPECT_EQ(scene().GetNodeFamily(kAnchor).parent, "zz_comaunitext");
  EXPECT_FALSE(Shown("spr_comaunitext_note_big"));
  // The crutch doesn't depend on the hanger. Taken first here and last in the test above, it
  // covers both ends of the order.
  Do("spr_comaunitext_crutchext");
  EXPECT_THAT(Inventory(), Contains("inv_crutchext"));
  EXPECT_TRUE(IsOpen("zz_comaunitext")) << "the compartment is still shut";
}

TEST_F(ComaRoom, TheMonogramOpensTheCabinetForTheStethoscope) {
  Bring("inv_dtmonogramext");
  Drop("inv_dtmonogramext", "gzz_comaroomext_cabinetwithpapersext");
  ASSERT_TRUE(IsOpen("zz_cabinetwithpapersext"));
  // Passes when the node is missing or hangs under another parent. Existence is asked first, so
  // the family of a missing node is never looked up.
  EXPECT_FALSE(scene().Exists("pnt_int_frame_subroom_rgt_top_zz_cabinetwithpapersext") &&
               scene().GetNodeFamily("pnt_int_frame_subroom_rgt_top_zz_cabinetwithpapersext").parent ==
                   "zz_cabinetwithpapersext")
      << "the cabinet keeps its frame over its pictures";
  Do("obj_cabinetwithpapersext_use_dtmonogramext");
  EXPECT_FALSE(IsDone("use_dtmonogramext"));
  Drop("inv_dtmonogramext", "obj_cabinetwithpapersext_use_dtmonogramext");
  EXPECT_TRUE(IsDone("use_dtmonogramext"));
  EXPECT_TRUE(Shown("spr_comaroomext_cabinetwithpapersext_open"));
  // Reopened between the use and the taking, so the open door must come from the kept event and
  // not from the animation just played.
  Reopen("gzz_comaroomext_cabinetwithpapersext");
  EXPECT_TRUE(Shown("anm_cabinetwithpapersext_open"));
  // The stethoscope is the last thing the cabinet holds back, so it closes at once and the room
  // loses both gate and picture.
  Do("spr_cabinetwithpapersext_stethoscopeext");
  EXPECT_THAT(Inventory(), Contains("inv_stethoscopeext"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_comaroomext_cabinetwithpapersext"));
  EXPECT_FALSE(scene().Exists("spr_comaroomext_cabinetwithpapersext_stethoscope"));
}

}  // namespace
}  // namespace qm
