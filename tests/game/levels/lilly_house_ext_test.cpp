// Vuviv's grounds in winter played by pointer: the zoom onto the attic, the hole in the fence, the
// greenhouse, the cart, the steps' gate and the frozen attic with its still, with the game closed and
// continued where it matters.
#include <gmock/gmock.h>

#include "game/levels/bare_room.h"
#include "game/levels/item_stand_ins.h"
#include "game/levels/room_fixture.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

constexpr Name kRoom = "rm_lillyhouseext";
constexpr Name kTake = "assets/levels/common/audio/aud_get_inv_sfx";
constexpr Name kPlus = "assets/levels/common/common_res/plus";

// The steps mini-game, as a bare place.
void AddStandIns(Catalog& catalog) {
  StockBonusItems(catalog, kItemsForVuvivsGrounds);
  if (!catalog.places.contains("mg_stepsext")) AddBarePlace(catalog, "mg_stepsext", "level2/mg_engraving");
}

class LillyHouseExt : public RoomFixture {
 protected:
  explicit LillyHouseExt(bool settled = true)
      : RoomFixture({"mg_stepsext", std::string(kRoom)}, LevelId::levelext, AddStandIns, settled) {}

  int Started(Name sound) {
    const auto started = host().sound.TakeStarted();
    return static_cast<int>(std::ranges::count(started, std::string(sound), &SoundRequest::path));
  }
  void SkipTheZoom() {
    if (CanPress("obj_int_dialog_video_skip")) Do("obj_int_dialog_video_skip");
    CloseTaskDialogs();
  }
  void WinTheSteps() {
    Do("gmg_lillyhouseext_stepsext");
    ASSERT_EQ(CurrentRoom(), "mg_stepsext");
    level().common().SetEventDone("win_stepsext");
    level().common().CallEventHandler("win_stepsext", "mg_stepsext");
    level().common().GotoRoom(kRoom);
    Settle();
  }
  void OpenTheCart() {
    Do("gzz_lillyhouseext_cartext");
    Use("inv_destaplerext", "obj_cartext_use_destaplerext");
  }
  void SweepTheAttic() {
    Use("inv_broomext", "gzz_lillyhouseext_frozenatticext");
    Drop("inv_broomext", "obj_frozenatticext_use_broomext");
  }
};

class LillyHouseExtArrival : public LillyHouseExt {
 protected:
  LillyHouseExtArrival() : LillyHouseExt(/*settled=*/false) {
    level().saved.profile_data.task_current = "see_barrier";
  }
};

TEST_F(LillyHouseExtArrival, TheRoomLeansInOnTheAtticOnceAndASkipPutsItAtRest) {
  WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the zoom onto the attic");
  Wait(0.8);
  EXPECT_GT(scene().Props(kRoom).scale_x, 1.05);
  host().sound.TakeStarted();
  Do("obj_int_dialog_video_skip");
  EXPECT_EQ(scene().Props(kRoom).scale_x, 1);
  EXPECT_EQ(scene().Props(kRoom).pos_y, 0);
  EXPECT_EQ(Remark(), "bbt_lillyhouse_zoom");
  EXPECT_TRUE(IsDone("see_zoomcherdak") && IsDone("opn_lillyhouseext"));
  CloseTaskDialogs();
  EXPECT_EQ(Task(), "opn_lillyhouseext");
  // The zoom's own end, had it come, starts nothing more.
  Wait(3);
  EXPECT_EQ(scene().Props(kRoom).scale_x, 1);
  EXPECT_EQ(Started("assets/levels/common/audio/aud_danger1_mus"), 1);
  EXPECT_FALSE(CanPress("obj_int_dialog_task"));

  Restart();
  Settle();
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
  EXPECT_EQ(Task(), "opn_lillyhouseext");
  EXPECT_THAT(ContentFaults(), testing::IsEmpty());
}

TEST_F(LillyHouseExt, EveryUsePlaceSaysWhatItWantsBeforeItsItemComes) {
  SkipTheZoom();
  WinTheSteps();
  OpenTheCart();
  CloseUp();
  struct Case {
    std::string gate, place, remark;
  };
  for (const auto& [gate, place, remark] :
       std::vector<Case>{{"gzz_lillyhouseext_holeinfenceext", "obj_holeinfenceext_use_shovelext",
                          "bbt_holeinfenceext_use_shovelext"},
                         {"gzz_lillyhouseext_greenhouseext", "obj_greenhouseext_use_coinext",
                          "bbt_greenhouseext_use_coinext"},
                         {"gzz_lillyhouseext_greenhouseext", "obj_greenhouseext_use_repairsymbolext",
                          "bbt_greenhouseext_use_repairsymbolext"},
                         {"gzz_lillyhouseext_cartext", "obj_cartext_use_hairdryerboxsymbolext",
                          "bbt_cartext_use_hairdryerboxsymbolext"},
                         {"gzz_lillyhouseext_frozenatticext", "obj_frozenatticext_use_broomext",
                          "bbt_frozenatticext_use_broomext"}}) {
    Do(gate);
    Do(place);
    EXPECT_EQ(Remark(), remark) << place;
    CloseUp();
  }
  EXPECT_THAT(ContentFaults(), testing::IsEmpty());
}

TEST_F(LillyHouseExt, RefusesTheJackBeforeTheBroomAndTheStillBeforeTheScrewdriver) {
  SkipTheZoom();
  WinTheSteps();
  // The jack opens the attic from the room, but does nothing inside before the rubbish is swept.
  Use("inv_jackext", "gzz_lillyhouseext_frozenatticext");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_frozenatticext");
  EXPECT_FALSE(CanPress("obj_frozenatticext_use_jackext"));
  Drop("inv_jackext", "obj_frozenatticext_use_jackext");
  EXPECT_FALSE(IsDone("use_jackext"));
  EXPECT_THAT(Inventory(), Contains("inv_jackext"));
  CloseUp();

  // The snow neither goes in nor opens the attic while the screwdriver is not taken.
  Bring("inv_snowext");
  Drop("inv_snowext", "gzz_lillyhouseext_frozenatticext");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_THAT(Inventory(), Contains("inv_snowext"));

  // The cart's symbol lock waits for the lid: neither its gate nor its place take the symbol.
  Bring("inv_hairdryerboxsymbolext");
  Drop("inv_hairdryerboxsymbolext", "gzz_lillyhouseext_cartext");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  Do("gzz_lillyhouseext_cartext");
  EXPECT_FALSE(CanPress("obj_cartext_use_hairdryerboxsymbolext"));
}

TEST_F(LillyHouseExt, PairedPickupsGiveBothWithTheirOwnSounds) {
  SkipTheZoom();
  WinTheSteps();
  Do("gzz_lillyhouseext_frozenatticext");
  host().sound.TakeStarted();
  Do("spr_frozenatticext_laceext");
  EXPECT_TRUE(IsDone("get_laceext") && IsDone("get_registerkeyext"));
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_laceext", "inv_registerkeyext"}));
  EXPECT_EQ(Started(kTake), 1) << "the lace is heard as part of the key";
  CloseUp();

  SweepTheAttic();
  Use("inv_jackext", "obj_frozenatticext_use_jackext");
  ASSERT_TRUE(IsDone("use_jackext"));
  host().sound.TakeStarted();
  Do("spr_frozenatticext_bucketwishholesext");
  EXPECT_TRUE(IsDone("get_bucketwishholesext") && IsDone("get_crossdiverext"));
  EXPECT_EQ(Started(kTake), 2);
  for (const Name place : {"obj_frozenatticext_use_snowext", "obj_frozenatticext_use_fishext",
                           "obj_frozenatticext_use_soporificflowerext"}) {
    EXPECT_TRUE(CanPress(place)) << place;
  }
}

TEST_F(LillyHouseExt, TheCoinsHeatSlidesTheCapOffAndTheShovelComesByItself) {
  SkipTheZoom();
  Bring("inv_coinext");
  Drop("inv_coinext", "gzz_lillyhouseext_greenhouseext");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_greenhouseext");
  Drag("inv_coinext", "obj_greenhouseext_use_coinext");
  Wait(3.45);
  EXPECT_EQ(scene().Props("spr_greenhouseext_cap").alp, 1);
  Wait(0.4);
  EXPECT_LT(scene().Props("spr_greenhouseext_cap").alp, 0.05);
  Settle();
  EXPECT_TRUE(IsDone("use_coinext") && IsDone("get_shovelext"));
  EXPECT_THAT(Inventory(), Contains("inv_shovelext"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_coinext")));
}

// The three twigs and the two drawer-symbol halves come from several rooms in any order.
TEST_F(LillyHouseExt, PiecesCountInOneSlotAndLightTheirBadgeOnlyWhenComplete) {
  SkipTheZoom();
  Do("gzz_lillyhouseext_greenhouseext");
  Do("spr_greenhouseext_thinbroomext");
  EXPECT_FALSE(scene().Props("inv_thinbroomext").drag);
  CloseUp();
  level().common().SetEventDone("get_twigs23ext");
  Do("gzz_lillyhouseext_cartext");
  Do("spr_cartext_twigs13ext");
  EXPECT_EQ(Count("inv_twigs33ext"), "1");
  EXPECT_NE(scene().Props("inv_thinbroomext_plus").res, kPlus) << "a twig is still missing";
  Do("spr_cartext_drawersymbol_4_1ext");
  EXPECT_EQ(scene().Props("inv_drawersymbol22ext").res,
            "assets/levels/levelext/rm_streetext/zz_holeincobblestoneroadext/inv/inv_drawersymbol_4_2ext");

  // With the street's twig and half taken before, a reload puts both together.
  level().common().SetEventDone("get_twigs33ext");
  level().common().SetEventDone("get_drawersymbol_4_2ext");
  Restart();
  Settle();
  EXPECT_EQ(Count("inv_twigs33ext"), "1");
  EXPECT_EQ(scene().Props("inv_thinbroomext_plus").res, kPlus);
  EXPECT_EQ(scene().Props("inv_drawersymbol22ext").res,
            "assets/levels/levelext/rm_lillyhouseext/zz_cartext/inv/inv_drawersymbol_4_22ext");
}

// Every step by pointer in the story's order, with the game closed and continued where it matters.
TEST_F(LillyHouseExt, IsPlayedThroughAndLooksTheSameAfterEachReload) {
  SkipTheZoom();
  EXPECT_FALSE(CanPress("gzz_lillyhouseext_frozenatticext"));
  EXPECT_FALSE(CanPress("grm_lillyhouseext_ruzazohouseext"));

  // The hole in the fence: the tongs lie free.
  Do("gzz_lillyhouseext_holeinfenceext");
  EXPECT_FALSE(CanPress("spr_holeinfenceext_shortplankext"));
  Do("spr_holeinfenceext_tongsext");
  CloseUp();

  // The cart: the symbol half and the twig lie free; the destapler opens the crate.
  Do("gzz_lillyhouseext_cartext");
  Do("spr_cartext_drawersymbol_4_1ext");
  Do("spr_cartext_twigs13ext");
  EXPECT_FALSE(CanPress("spr_cartext_disksawext"));
  // The cart in the garden shows no more than its close-up: the saw and the leaflet lie shut away.
  EXPECT_FALSE(Shown("spr_lillyhouseext_cartext_saw"));
  EXPECT_FALSE(Shown("spr_lillyhouseext_cartext_paper"));
  Use("inv_destaplerext", "obj_cartext_use_destaplerext");
  EXPECT_TRUE(IsDone("use_destaplerext"));
  EXPECT_TRUE(Shown("spr_lillyhouseext_cartext_saw"));
  Reopen("gzz_lillyhouseext_cartext");
  EXPECT_FALSE(scene().Exists("anm_cartext_xx_over"));
  EXPECT_EQ(scene().Props("anm_cartext_open_over").alp, 1);
  EXPECT_EQ(scene().Props("spr_lillyhouseext_cartext_open").alp, 1);
  Do("spr_cartext_disksawext");
  EXPECT_THAT(Inventory(), Contains("inv_disksawext"));
  CloseUp();

  // The steps' mini-game opens the attic.
  WinTheSteps();
  EXPECT_FALSE(scene().Exists("gmg_lillyhouseext_stepsext"));
  EXPECT_TRUE(CanPress("gzz_lillyhouseext_frozenatticext"));
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("gzz_lillyhouseext_frozenatticext"));
  EXPECT_EQ(scene().Props("spr_lillyhouseext_mg_win").alp, 1);

  // The attic: key and lace, the broom, the plank piece, the jack, the screwdriver and the bucket.
  Do("gzz_lillyhouseext_frozenatticext");
  Do("spr_frozenatticext_registerkeyext");
  CloseUp();
  SweepTheAttic();
  EXPECT_TRUE(IsDone("use_broomext"));
  Do("spr_frozenatticext_planrpiece_4_2ext");
  EXPECT_EQ(Count("inv_planrpiece_4_1ext"), "1");
  Use("inv_jackext", "obj_frozenatticext_use_jackext");
  Reopen("gzz_lillyhouseext_frozenatticext");
  EXPECT_FALSE(scene().Exists("anm_frozenatticext_beam_xx"));
  EXPECT_EQ(scene().Props("anm_frozenatticext_pump").alp, 1);
  EXPECT_EQ(scene().Props("spr_lillyhouseext_frozenatticext_beam_1").alp, 1);
  Do("spr_frozenatticext_crossdiverext");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_crossdiverext", "inv_bucketwishholesext"}));
  CloseUp();

  // The greenhouse: the thin broom and piece 27; the coin, the shovel, the repair symbol, the solvent.
  Do("gzz_lillyhouseext_greenhouseext");
  Do("spr_greenhouseext_thinbroomext");
  Use("inv_coinext", "obj_greenhouseext_use_coinext");
  EXPECT_THAT(Inventory(), Contains("inv_shovelext"));
  Use("inv_repairsymbolext", "obj_greenhouseext_use_repairsymbolext");
  Do("spr_greenhouseext_solventext");
  EXPECT_TRUE(scene().Exists("gzz_lillyhouseext_greenhouseext")) << "piece 27 still lies there";
  Do("spr_greenhouseext_collect");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_lillyhouseext_greenhouseext"));

  // The shovel clears the drift: the way on opens and glows, and the plank lay under the snow.
  Do("gzz_lillyhouseext_holeinfenceext");
  Drop("inv_shovelext", "obj_holeinfenceext_use_shovelext");
  EXPECT_TRUE(IsDone("use_shovelext"));
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("grm_lillyhouseext_ruzazohouseext"));
  EXPECT_EQ(scene().Props("spr_lillyhouseext_holeinfenceext_drift_after").alp, 1);
  EXPECT_FALSE(scene().Exists("spr_lillyhouseext_holeinfenceext_drift"));
  Do("gzz_lillyhouseext_holeinfenceext");
  Do("spr_holeinfenceext_shortplankext");
  EXPECT_FALSE(scene().Props("inv_shortplankext").drag);
  EXPECT_FALSE(scene().Exists("gzz_lillyhouseext_holeinfenceext"));

  // Back in the cart, the symbol opens the small box, and the manual lies in it.
  Do("gzz_lillyhouseext_cartext");
  Use("inv_hairdryerboxsymbolext", "obj_cartext_use_hairdryerboxsymbolext");
  EXPECT_TRUE(Shown("spr_lillyhouseext_cartext_paper"));
  Do("spr_cartext_hairdryermanualext");
  EXPECT_FALSE(Shown("spr_lillyhouseext_cartext_paper"));
  EXPECT_FALSE(scene().Props("inv_hairdryermanualext").drag);
  EXPECT_FALSE(scene().Exists("gzz_lillyhouseext_cartext"));

  // The still: the fish first, so the glow waits for the mixer; then the flower and the snow.
  Do("gzz_lillyhouseext_frozenatticext");
  Use("inv_fishext", "obj_frozenatticext_use_fishext");
  Use("inv_soporificflowerext", "obj_frozenatticext_use_soporificflowerext");
  EXPECT_FALSE(CanPress("obj_frozenatticext_clk_mixer"));
  Use("inv_snowext", "obj_frozenatticext_use_snowext");
  EXPECT_EQ(scene().Props("spr_lillyhouseext_frozenatticext_green").alp, 1);
  Reopen("gzz_lillyhouseext_frozenatticext");
  EXPECT_TRUE(CanPress("obj_frozenatticext_clk_mixer"));
  EXPECT_FALSE(CanPress("spr_frozenatticext_soporificfishext"));
  Do("obj_frozenatticext_clk_mixer");
  EXPECT_TRUE(IsDone("clk_mixer"));
  Do("spr_frozenatticext_soporificfishext");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_lillyhouseext_frozenatticext"));

  // What is left after a reload: the items that go on, and no close-up to open.
  Restart();
  Settle();
  for (const Name item : {"inv_tongsext", "inv_disksawext", "inv_registerkeyext", "inv_laceext",
                          "inv_crossdiverext", "inv_bucketwishholesext", "inv_thinbroomext", "inv_solventext",
                          "inv_shortplankext", "inv_hairdryermanualext", "inv_soporificfishext"}) {
    EXPECT_THAT(Inventory(), Contains(item));
  }
  for (const Name item : {"inv_shovelext", "inv_coinext", "inv_broomext", "inv_jackext", "inv_snowext"})
    EXPECT_THAT(Inventory(), Not(Contains(item)));
  for (const Name gate : {"gzz_lillyhouseext_frozenatticext", "gzz_lillyhouseext_greenhouseext",
                          "gzz_lillyhouseext_holeinfenceext", "gzz_lillyhouseext_cartext"})
    EXPECT_FALSE(scene().Exists(gate)) << gate;
  EXPECT_EQ(scene().Props("spr_lillyhouseext_frozenatticext_green").alp, 1);
  EXPECT_TRUE(CanPress("grm_lillyhouseext_ruzazohouseext"));
  EXPECT_THAT(ContentFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace qm
