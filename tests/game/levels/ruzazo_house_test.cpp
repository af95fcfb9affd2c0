// Ruzazo's house played by pointer: the well with its winch, the cellar, the frozen pond, the pliers in the
// tree and the plank over the ditch, with the game closed and continued where it matters.
#include <gmock/gmock.h>

#include "game/levels/item_stand_ins.h"
#include "game/levels/levelext/rm_ruzazohouseext/well_puzzle.h"
#include "game/levels/room_fixture.h"
#include "game/shared/subroom.h"
#include "playtest/game/well_solver.h"

namespace qm {
namespace {

using testing::Contains;

// What other places of the chapter give and the house takes, and the complex items whose "+" its takes light:
// their nodes stand in for those places' own until they are built.
constexpr Name kBroughtItems[] = {"inv_chainext",
                                  "inv_bucketwishholesext",
                                  "inv_cellarsignext",
                                  "inv_tinopenerext",
                                  "inv_alpinistfigurinepiece_4_1ext",
                                  "inv_alpinistfigurinepiece_4_2ext",
                                  "inv_scissorsext",
                                  "inv_megaphoneext",
                                  "inv_crackerext",
                                  "inv_awlext",
                                  "inv_plankext",
                                  "inv_crutchext"};
constexpr Name kBadgedItems[] = {"inv_shortplankext", "inv_thinbroomext", "inv_hairdryermanualext"};
constexpr Name kPlus = "assets/levels/common/common_res/plus";

void AddStandIns(Catalog& catalog) {
  AddItemStandIns(catalog, "levelext_inv_hub", {std::begin(kBroughtItems), std::end(kBroughtItems)},
                  {std::begin(kBadgedItems), std::end(kBadgedItems)});
}

class RuzazoHouse : public RoomFixture {
 protected:
  RuzazoHouse() : RoomFixture({"rm_standin", "rm_ruzazohouseext"}, LevelId::levelext, AddStandIns) {}

  void Turn(Name dir, int times = 1) {
    for (int turn = 0; turn < times; ++turn) Do(Cat("spr_wellext_mmg_arrow_", dir));
  }
  int LampsLit() {
    int lit = 0;
    for (int lamp = 1; lamp <= WellPuzzle::kLamps; ++lamp) lit += Shown(Cat("spr_wellext_mmg_done_", lamp));
    return lit;
  }
  std::vector<std::string> SavedTurns() {
    return Record()
        .CurrentSet()
        .entries.at("win_wellext")
        .fields.Texts("state")
        .value_or(std::vector<std::string>{});
  }
  // The well up to its puzzle: the old chain gone, the new one hung and the bucket on it.
  void ReadyTheWell() {
    Do("gzz_ruzazohouseext_wellext");
    Do("obj_wellext_clk_oldchain");
    Use("inv_chainext", "obj_wellext_use_chainext");
    Use("inv_bucketwishholesext", "obj_wellext_use_bucketwishholesext");
  }
};

TEST_F(RuzazoHouse, TheWellTakesAChainAndABucketInTurnAndItsWinchBringsUpTheFish) {
  EXPECT_TRUE(IsDone("opn_ruzazohouseext"));
  Do("gzz_ruzazohouseext_wellext");
  ASSERT_TRUE(IsOpen("zz_wellext"));
  Do("spr_wellext_planrpiece_4_1ext");
  EXPECT_EQ(Count("inv_planrpiece_4_1ext"), "1");
  EXPECT_NE(scene().Props("inv_shortplankext_plus").res, kPlus) << "the second plank piece is still to come";
  Do("spr_wellext_hammerext");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_planrpiece_4_1ext", "inv_hammerext"}));

  // The new chain has nowhere to go while the rusted one hangs there.
  Use("inv_chainext", "obj_wellext_use_chainext");
  EXPECT_FALSE(IsDone("use_chainext"));
  EXPECT_THAT(Inventory(), Contains("inv_chainext"));
  Do("obj_wellext_clk_oldchain");
  EXPECT_TRUE(IsDone("clk_oldchain"));
  EXPECT_FALSE(scene().Exists("spr_ruzazohouseext_wellext_chain1"));
  // Said as it snaps: the chain is gone, not wound up.
  EXPECT_EQ(Remark(), "bbt_wellext_use_chainext");

  // Nor a bucket on no chain, and not from the room either.
  Leave();
  Use("inv_bucketwishholesext", "gzz_ruzazohouseext_wellext");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  Drop("inv_chainext", "gzz_ruzazohouseext_wellext");
  ASSERT_TRUE(IsOpen("zz_wellext"));
  Drop("inv_chainext", "obj_wellext_use_chainext");
  EXPECT_EQ(Remark(), "bbt_wellext_use_bucketwishholesext") << "the hung chain asks for a bucket";
  EXPECT_TRUE(IsDone("use_chainext"));
  EXPECT_FALSE(CanPress("spr_wellext_mmg_arrow_left"));
  Drop("inv_bucketwishholesext", "obj_wellext_use_bucketwishholesext");
  EXPECT_TRUE(IsDone("use_bucketwishholesext"));
  EXPECT_TRUE(CanPress("spr_wellext_mmg_arrow_left"));
  EXPECT_TRUE(CanPress("obj_int_button_skip_button"));
  EXPECT_TRUE(Shown("spr_ruzazohouseext_wellext_chain2"));

  // Closed and continued with the puzzle begun but not turned: the room still shows the bucket down.
  Reopen("gzz_ruzazohouseext_wellext");
  EXPECT_TRUE(CanPress("spr_wellext_mmg_arrow_right"));
  EXPECT_TRUE(Shown("spr_ruzazohouseext_wellext_chain2"));
  EXPECT_FALSE(Shown("spr_ruzazohouseext_wellext_bucket"));
  EXPECT_FALSE(CanPress("spr_wellext_fishext"));

  SolveWell(*this);
  EXPECT_TRUE(IsDone("win_wellext"));
  EXPECT_FALSE(scene().Exists("obj_wellext_mmg"));
  // The solved well keeps its four lamps lit over the raised bucket, for a look long after the last turn.
  Wait(10);
  for (int lamp = 1; lamp <= WellPuzzle::kLamps; ++lamp)
    EXPECT_TRUE(Drawn(Cat("spr_wellext_bucket_up_lamp_", lamp))) << lamp;
  EXPECT_FALSE(CanPress("obj_int_button_skip_button"));
  Do("spr_wellext_fishext");
  EXPECT_THAT(Inventory(), Contains("inv_fishext"));
  EXPECT_FALSE(scene().Exists("gzz_ruzazohouseext_wellext")) << "all seven of the well's events are done";

  // The room keeps the bucket up on its chain, now empty.
  Restart();
  Settle();
  EXPECT_TRUE(Shown("spr_ruzazohouseext_wellext_bucket"));
  EXPECT_TRUE(Shown("spr_ruzazohouseext_wellext_chain3"));
  EXPECT_FALSE(scene().Exists("spr_ruzazohouseext_wellext_chain2"));
  EXPECT_EQ(scene().Props("spr_ruzazohouseext_wellext_bucket").res,
            "assets/levels/levelext/rm_ruzazohouseext/rz_bucket_holes");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_fishext", "inv_hammerext", "inv_planrpiece_4_1ext"}));
  EXPECT_EQ(Count("inv_planrpiece_4_1ext"), "1");
}

TEST_F(RuzazoHouse, TheWinchCountsOnlyTurnsThatFollowTheNoteAndAWrongOneStartsItAgain) {
  ReadyTheWell();
  // A first turn to the right is wrong: nothing turns, nothing is kept.
  Turn("right");
  EXPECT_EQ(LampsLit(), 0);
  EXPECT_THAT(SavedTurns(), testing::IsEmpty());
  Turn("left", 4);
  EXPECT_EQ(LampsLit(), 1);
  // A fifth left slips the chain back, and the next left counts as the first turn.
  Turn("left");
  EXPECT_EQ(LampsLit(), 0);
  EXPECT_THAT(SavedTurns(), testing::IsEmpty());
  Turn("left", 4);
  Turn("right", 5);
  EXPECT_EQ(LampsLit(), 2);
  EXPECT_EQ(SavedTurns().size(), 9u);

  // Closing the well keeps the turns; so does closing the game, after one more.
  Leave();
  Do("gzz_ruzazohouseext_wellext");
  EXPECT_EQ(LampsLit(), 2);
  Turn("right");
  Reopen("gzz_ruzazohouseext_wellext");
  EXPECT_EQ(LampsLit(), 2);
  EXPECT_EQ(SavedTurns().size(), 10u);
  Turn("right", 5);
  EXPECT_EQ(LampsLit(), 3);
  Turn("left");
  EXPECT_TRUE(IsDone("win_wellext"));
  EXPECT_TRUE(CanPress("spr_wellext_fishext"));
}

// A press while the wheel still turns is no turn, and the arrows are seen greyed out, their glow gone, until
// it stops.
TEST_F(RuzazoHouse, WhileTheWheelTurnsItsArrowsAreGreyedAndTakeNoTurn) {
  ReadyTheWell();
  const auto shade = [this](Name dir) { return scene().Props(Cat("spr_wellext_mmg_arrow_", dir)).color_r; };
  const Point left = PointOn("spr_wellext_mmg_arrow_left");
  Hover(left);
  Wait(1);
  EXPECT_TRUE(Shown("spr_wellext_mmg_arrow_left_focus"));
  Press(left);
  Wait(0.1);
  for (const Name dir : {"left", "right"}) {
    EXPECT_LT(shade(dir), 1) << dir;
    EXPECT_FALSE(Shown(Cat("spr_wellext_mmg_arrow_", dir, "_focus"))) << dir;
  }
  Press(left);
  Settle();
  for (const Name dir : {"left", "right"}) EXPECT_EQ(shade(dir), 1) << dir;
  EXPECT_TRUE(Shown("spr_wellext_mmg_arrow_left_focus"));
  EXPECT_EQ(SavedTurns().size(), 1u);
}

TEST_F(RuzazoHouse, ResetDarkensTheLampsAndSkipBringsTheBucketUpAsTheyWere) {
  ReadyTheWell();
  Turn("left", 4);
  Do("obj_int_button_reset_impl");
  EXPECT_EQ(LampsLit(), 0);
  EXPECT_THAT(SavedTurns(), testing::IsEmpty());
  Turn("left", 4);
  EXPECT_EQ(LampsLit(), 1);

  level().interface().ButtonSkipReload(0);
  Press("obj_int_button_skip_button");
  Wait(0.3);
  EXPECT_FALSE(IsDone("win_wellext")) << "the bucket starts up 0.4 s after the skip";
  Settle();
  EXPECT_TRUE(IsDone("win_wellext"));
  EXPECT_TRUE(CanPress("spr_wellext_fishext"));
  EXPECT_EQ(LampsLit(), 0) << "the lamps went with the puzzle";
}

TEST_F(RuzazoHouse, ASavedWinchThatIsNoBeginningOfTheCodeStartsAfresh) {
  ReadyTheWell();
  Turn("left", 4);
  Leave();
  for (const std::vector<std::string>& saved :
       {std::vector<std::string>{"left", "right"}, std::vector<std::string>(16, "left"),
        std::vector<std::string>{"up"}}) {
    level().common().Entry("win_wellext").fields.Set("state", saved);
    Reopen("gzz_ruzazohouseext_wellext");
    EXPECT_EQ(LampsLit(), 0) << testing::PrintToString(saved);
    Turn("left", 4);
    EXPECT_EQ(LampsLit(), 1) << testing::PrintToString(saved);
    Leave();
  }
}

// The sign opens the cellar; the tin opener, the scissors and the two climber halves, in either order, free
// what lies inside, and the gate waits for the puzzle piece too.
class RuzazoHouseCellar : public RuzazoHouse, public testing::WithParamInterface<bool> {};

TEST_P(RuzazoHouseCellar, OpensOnItsSignAndTheBoxOnTheSecondHalfWhicheverItIs) {
  const bool first_half_first = GetParam();
  Do("gzz_ruzazohouseext_cellarext");
  ASSERT_TRUE(IsOpen("zz_cellarext"));
  // Nothing reaches past the shut doors.
  Use("inv_tinopenerext", "obj_cellarext_use_tinopenerext");
  EXPECT_FALSE(IsDone("use_tinopenerext"));
  EXPECT_FALSE(CanPress("spr_cellarext_hairdryerext"));
  Use("inv_cellarsignext", "obj_cellarext_use_cellarsignext");
  EXPECT_TRUE(IsDone("use_cellarsignext"));
  EXPECT_FALSE(scene().Exists("spr_ruzazohouseext_cellarext_close"));
  EXPECT_TRUE(Shown("spr_ruzazohouseext_cellarext_open"));
  Do("spr_cellarext_hairdryerext");
  EXPECT_EQ(scene().Props("inv_hairdryermanualext_plus").res, kPlus);

  Drop("inv_tinopenerext", "obj_cellarext_use_tinopenerext");
  Do("spr_cellarext_nailsext");
  Use("inv_scissorsext", "obj_cellarext_use_scissorsext");
  Do("spr_cellarext_wheelext");
  EXPECT_FALSE(scene().Exists("spr_ruzazohouseext_cellarext_rule"));

  const Name first = first_half_first ? "alpinistfigurinepiece_4_1ext" : "alpinistfigurinepiece_4_2ext";
  const Name second = first_half_first ? "alpinistfigurinepiece_4_2ext" : "alpinistfigurinepiece_4_1ext";
  Use(Cat("inv_", first), "obj_cellarext_use_alpinistfigurinepiece_4");
  EXPECT_TRUE(IsDone(Cat("use_", first)));
  EXPECT_FALSE(CanPress("spr_cellarext_spikedbootsext")) << "one half leaves the box shut";
  EXPECT_TRUE(scene().Exists("obj_cellarext_use_alpinistfigurinepiece_4"));
  Reopen("gzz_ruzazohouseext_cellarext");
  EXPECT_FALSE(CanPress("spr_cellarext_spikedbootsext"));
  Use(Cat("inv_", second), "obj_cellarext_use_alpinistfigurinepiece_4");
  EXPECT_TRUE(CanPress("spr_cellarext_spikedbootsext"));
  Do("spr_cellarext_spikedbootsext");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf(
                               {"inv_hairdryerext", "inv_nailsext", "inv_wheelext", "inv_spikedbootsext"}));

  // Every event is done, and the piece keeps the gate until it is taken.
  EXPECT_TRUE(IsOpen("zz_cellarext"));
  Reopen("gzz_ruzazohouseext_cellarext");
  EXPECT_TRUE(Shown("anm_cellarext_open_cap"));
  EXPECT_FALSE(scene().Exists("spr_cellarext_spikedbootsext"));
  EXPECT_FALSE(scene().Exists("obj_cellarext_use_alpinistfigurinepiece_4"));
  Do("spr_cellarext_collect");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_ruzazohouseext_cellarext"));
}

INSTANTIATE_TEST_SUITE_P(EitherHalfFirst, RuzazoHouseCellar, testing::Bool());

TEST_F(RuzazoHouse, TheMegaphoneCallsTheCrowForTheSnowAndTheCrackerScaresItOffTheHandle) {
  // The old stump by the pond, where the crow will sit over the handle, opens the pond too.
  Press(Point{826, 492});
  Settle();
  ASSERT_TRUE(IsOpen("zz_frozenpondext"));
  Do("spr_frozenpondext_metalflowerext");
  Do("spr_frozenpondext_twigs23ext");
  EXPECT_EQ(Count("inv_twigs33ext"), "1");
  EXPECT_NE(scene().Props("inv_thinbroomext_plus").res, kPlus) << "two more twigs are to come";
  EXPECT_FALSE(scene().Exists("spr_ruzazohouseext_frozenpondext_itm"));

  // The crow sits tight until something loud comes; pressed first, it only caws.
  EXPECT_FALSE(CanPress("obj_frozenpondext_use_crackerext"));
  Use("inv_megaphoneext", "obj_frozenpondext_use_megaphoneext");
  EXPECT_TRUE(IsDone("use_megaphoneext"));
  EXPECT_TRUE(IsDone("get_snowext"));
  EXPECT_THAT(Inventory(), Contains("inv_snowext"));
  EXPECT_TRUE(Shown("vid_ruzazohouseext_frozenpondext"));
  Do("obj_frozenpondext_use_crackerext");
  EXPECT_FALSE(IsDone("use_crackerext"));
  EXPECT_TRUE(Shown("vid_frozenpondext_static"));
  EXPECT_FALSE(Shown("vid_frozenpondext_xx"));

  Reopen("gzz_ruzazohouseext_frozenpondext");
  EXPECT_TRUE(Shown("vid_frozenpondext_static"));
  EXPECT_TRUE(Shown("spr_frozenpondext_bird"));
  EXPECT_TRUE(Shown("spr_frozenpondext_handle_ice")) << "the handle is still iced to the stump";
  EXPECT_THAT(Inventory(), Contains("inv_snowext"));
  Use("inv_crackerext", "obj_frozenpondext_use_crackerext");
  EXPECT_TRUE(IsDone("get_fridgehandleext")) << "the handle falls straight to hand";
  EXPECT_THAT(Inventory(), Contains("inv_fridgehandleext"));
  EXPECT_FALSE(scene().Exists("vid_ruzazohouseext_frozenpondext"));
  EXPECT_FALSE(scene().Exists("spr_frozenpondext_handle_ice"));

  Use("inv_awlext", "obj_frozenpondext_use_awlext");
  Do("spr_frozenpondext_hairpinext");
  EXPECT_THAT(Inventory(), Contains("inv_hairpinext"));
  Reopen("gzz_ruzazohouseext_frozenpondext");
  EXPECT_TRUE(Shown("anm_frozenpondext_awl"));
  EXPECT_FALSE(scene().Exists("spr_frozenpondext_hairpinext"));
  Do("spr_frozenpondext_collect");
  EXPECT_FALSE(scene().Exists("gzz_ruzazohouseext_frozenpondext"));
}

TEST_F(RuzazoHouse, ThePondsTwigLightsTheBroomOnlyWithTheOtherTwoTaken) {
  MarkElsewhere("get_twigs13ext");
  MarkElsewhere("get_twigs33ext");
  Do("gzz_ruzazohouseext_frozenpondext");
  Do("spr_frozenpondext_twigs23ext");
  EXPECT_EQ(scene().Props("inv_thinbroomext_plus").res, kPlus);
}

TEST_F(RuzazoHouse, TheCrutchKnocksThePliersDownAndThePlankOpensTheWayToTheMine) {
  EXPECT_FALSE(CanPress("grm_ruzazohouseext_bythemineentranceext"));
  // Out of reach: they only swing, and hang there again.
  Do("obj_ruzazohouseext_use_crutchext");
  EXPECT_TRUE(Shown("spr_ruzazohouseext_nippers"));
  EXPECT_FALSE(Shown("anm_ruzazohouseext_az_xx"));

  // Not from inside a close-up.
  Do("gzz_ruzazohouseext_wellext");
  Use("inv_crutchext", "obj_ruzazohouseext_use_crutchext");
  Use("inv_plankext", "obj_ruzazohouseext_use_plankext");
  EXPECT_FALSE(IsDone("use_crutchext"));
  EXPECT_FALSE(IsDone("use_plankext"));
  Leave();

  Drop("inv_crutchext", "obj_ruzazohouseext_use_crutchext");
  EXPECT_TRUE(IsDone("get_pliersext")) << "the pliers fall straight to hand";
  EXPECT_THAT(Inventory(), Contains("inv_pliersext"));
  EXPECT_FALSE(scene().Exists("spr_ruzazohouseext_nippers"));
  EXPECT_FALSE(scene().Exists("gfx_ruzazohouseext_pliersext"));
  Drop("inv_plankext", "obj_ruzazohouseext_use_plankext");
  EXPECT_TRUE(CanPress("grm_ruzazohouseext_bythemineentranceext"));
  EXPECT_TRUE(Shown("anm_ruzazohouseext_az_logs"));

  Restart();
  Settle();
  EXPECT_TRUE(CanPress("grm_ruzazohouseext_bythemineentranceext"));
  EXPECT_TRUE(Shown("anm_ruzazohouseext_az_logs"));
  EXPECT_FALSE(scene().Exists("obj_ruzazohouseext_use_plankext"));
  EXPECT_FALSE(scene().Exists("spr_ruzazohouseext_pliersext"));
  EXPECT_THAT(Inventory(), Contains("inv_pliersext"));
}

}  // namespace
}  // namespace qm
