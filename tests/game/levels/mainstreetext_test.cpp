// The bonus chapter's main street played by pointer: its opening film, the five close-ups, the tracing gate,
// the zoom onto the street and the ending, with the game closed and continued where it matters.
#include <gmock/gmock.h>

#include "game/levels/bare_room.h"
#include "game/levels/item_stand_ins.h"
#include "game/levels/room_fixture.h"
#include "game/rewards/notifier_plates.h"

namespace qm {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

// What the main street is given by places that are not part of these tests. They lie in the bar's hub as
// their own places will put them there.
constexpr Name kItemsFromElsewhere[] = {"inv_fileext",        "inv_crossdiverext",
                                        "inv_gearkeyext",     "inv_gramophonehornext",
                                        "inv_registerkeyext", "inv_adjusteddeviceext"};

// The scenes that the main street opens, as bare places; the first also stocks the items above.
void AddStandIns(Catalog& catalog) {
  AddBarePlace(catalog, "ho_inthetownhallext", "level2/ho_truck", [](Scene& scene) {
    for (const Name item : kItemsFromElsewhere) AddStandInItem(scene, std::string(item), "levelext_inv_hub");
  });
  AddBarePlace(catalog, "mg_tracingext", "level2/mg_controlpanel");
}

constexpr Name kRoom = "rm_mainstreetext";
constexpr Name kDetectorLoop = "assets/levels/common/audio/levelext/aud_detector_zz_env";

class MainStreetExt : public RoomFixture {
 protected:
  explicit MainStreetExt(bool settled = true)
      : RoomFixture({"ho_inthetownhallext", "mg_tracingext", std::string(kRoom)}, LevelId::levelext,
                    AddStandIns, settled) {}

  bool FilmShows() { return CanPress("obj_int_dialog_video_skip"); }
  void Drop(Name item, Name place) {
    if (std::ranges::count(kItemsFromElsewhere, item) != 0 && std::ranges::count(Inventory(), item) == 0)
      Bring(item);
    RoomFixture::Drop(item, place);
  }
  void Reload() {
    Restart();
    Settle();
  }
  void WinScene(Name place, Name event) {
    ASSERT_EQ(CurrentRoom(), place);
    level().common().SetEventDone(event);
    level().common().CallEventHandler(event, place);
    level().common().GotoRoom(std::string(kRoom));
    Settle();
  }
  void SeeTheIntro() {
    if (FilmShows()) Do("obj_int_dialog_video_skip");
    CloseTaskDialogs();
  }
  // A point of the open close-up, given in its own drawing's units (720 x 520 about its centre).
  Point InCloseUp(Name close_up, double x, double y) {
    const Rect frame = Bounds(close_up);
    return {frame.x + (x + 360) / 720 * frame.w, frame.y + (y + 260) / 520 * frame.h};
  }
  void DropAt(Name item, Point point) {
    ReachItem(item);
    Drag(item, point);
    Settle();
  }
  // Everything of the shade but the device, whose use ends the chapter; the map too, unless not asked.
  void ClearTheShade(bool take_map = true) {
    Do("gzz_mainstreetext_giftshopext");
    Do("spr_giftshopext_lighterext");
    Drop("inv_gearkeyext", "obj_giftshopext_use_gearkeyext");
    Do("spr_giftshopext_shawlext");
    CloseUp();
    Do("gzz_mainstreetext_shadeext");
    Drop("inv_shawlext", "obj_shadeext_use_shawlext");
    Do("obj_shadeext_clk_detectorext");
    Do("spr_shadeext_detectorext");
    Do("spr_shadeext_tablet");
    if (take_map) Do("spr_shadeext_tablet_big");
  }
};

class MainStreetExtOpening : public MainStreetExt {
 protected:
  MainStreetExtOpening() : MainStreetExt(false) { Step(); }
};

TEST_F(MainStreetExtOpening, BeginsInTheDarkWithItsFilmAndHandsOnItsFirstTask) {
  EXPECT_TRUE(IsDone("beg_levelext") && IsDone("opn_mainstreetext"));
  EXPECT_EQ(scene().Props(kRoom).color_r, 0);
  WaitUntil([&] { return FilmShows(); }, "the opening film");
  EXPECT_EQ(scene().Props("int_button_map").alp, 0);

  // Broken off, the film comes again on a dark street.
  Restart();
  EXPECT_FALSE(IsDone("see_intro4"));
  WaitUntil([&] { return FilmShows(); }, "the opening film again");
  EXPECT_EQ(scene().Props(kRoom).color_r, 0);

  Do("obj_int_dialog_video_skip");
  EXPECT_TRUE(IsDone("see_intro4"));
  EXPECT_EQ(scene().Props(kRoom).color_r, 1);
  EXPECT_TRUE(scene().Props("obj_mainstreetext_anim").active);
  EXPECT_EQ(Remark(), "bbt_mainstreetext_see_intro4");
  EXPECT_EQ(Record().task_current, "see_intro4");
  CloseTaskDialogs();
  // The map has not been found yet, so its button is neither seen nor pressable.
  EXPECT_FALSE(CanPress("obj_int_button_map_button"));
  EXPECT_FALSE(CanPress("obj_int_button_map_2_button"));

  Reload();
  EXPECT_FALSE(FilmShows());
  EXPECT_EQ(scene().Props(kRoom).color_r, 1);
  EXPECT_FALSE(CanPress("obj_int_button_map_button"));
}

// The reward counters come in at the right, clear of the middle of the gift shop's window, and not down over
// the hint lantern and the lock beside it.
TEST_F(MainStreetExt, TheRewardCountersComeInClearOfTheShopAndOfTheHintLantern) {
  SeeTheIntro();
  for (const bool wide : {true, false}) {
    host().display.ApplyWideLayout(wide);
    Settle();
    level().interface().ShowPieceNotifier(1);
    level().interface().ShowMorphNotifier(1);
    Wait(2);
    const Point shop = DrawnBox(scene(), "gzz_mainstreetext_giftshopext")->Centre();
    for (const Name panel : {"spr_int_button_collectibles2_back", "spr_int_button_morph_back"}) {
      const Rect plate = NotifierPlate(Bounds(panel));
      EXPECT_FALSE(plate.Contains(shop)) << panel << (wide ? " (wide)" : " (narrow)");
      for (const Name button : {"int_button_hint", "int_button_lock"}) {
        EXPECT_TRUE(Apart(plate, *DrawnBox(scene(), std::string(button))))
            << panel << " over " << button << (wide ? " (wide)" : " (narrow)");
      }
    }
    Wait(10);
  }
}

TEST_F(MainStreetExt, EveryUsePlaceSaysWhatItWantsBeforeItsItemComes) {
  SeeTheIntro();
  Do("gzz_mainstreetext_giftshopext");
  Drop("inv_gearkeyext", "obj_giftshopext_use_gearkeyext");
  CloseUp();
  struct Case {
    std::string gate, place, remark;
  };
  for (const auto& [gate, place, remark] : std::vector<Case>{
           {"gzz_mainstreetext_fallenstatueext", "obj_fallenstatueext_use_fileext",
            "bbt_fallenstatueext_use_fileext"},
           {"gzz_mainstreetext_fallenstatueext", "obj_fallenstatueext_use_crossdiverext",
            "bbt_fallenstatueext_use_crossdiverext"},
           {"gzz_mainstreetext_giftshopext", "obj_giftshopext_use_gramophonehornext",
            "bbt_giftshopext_use_gramophonehornext"},
           {"gzz_mainstreetext_giftshopext", "obj_giftshopext_use_registerkeyext",
            "bbt_giftshopext_use_registerkeyext"},
           {"gzz_mainstreetext_townhallext", "obj_townhallext_use_propext", "bbt_townhallext_use_propext"},
           {"gzz_mainstreetext_iceobstructionext", "obj_iceobstructionext_use_lighterext_1",
            "bbt_iceobstructionext_use_lighterext_1"}}) {
    Do(gate);
    Do(place);
    EXPECT_EQ(Remark(), remark) << place;
    CloseUp();
  }
  // The till's rattle leaves its drawer where it was.
  EXPECT_EQ(scene().Props("anm_giftshopext_xx_doorcash_machine").frame, 0);
  EXPECT_THAT(ContentFaults(), testing::IsEmpty());
}

TEST_F(MainStreetExt, TheGiftShopOpensInTurnAndKeepsItsGateForThePuzzlePiece) {
  SeeTheIntro();
  // Before the cupboard is open, the horn is refused on the gramophone, but opens the shop from the street.
  Drop("inv_gramophonehornext", "gzz_mainstreetext_giftshopext");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_giftshopext");
  DropAt("inv_gramophonehornext", InCloseUp("zz_giftshopext", 170, -150));
  EXPECT_FALSE(IsDone("use_gramophonehornext"));
  EXPECT_THAT(Inventory(), Contains("inv_gramophonehornext"));
  // The gramophone and the till stand in a glass case on the cupboard's lock: a press on either says so.
  for (const Point point : {InCloseUp("zz_giftshopext", 170, -150), InCloseUp("zz_giftshopext", 210, 20)}) {
    Press(point);
    Settle();
    EXPECT_EQ(Remark(), "bbt_giftshopext_use_gearkeyext");
  }

  Drop("inv_gearkeyext", "obj_giftshopext_use_gearkeyext");
  EXPECT_EQ(scene().Props("spr_mainstreetext_giftshopext_open").alp, 1);
  Reload();
  EXPECT_EQ(scene().Props("spr_mainstreetext_giftshopext_open").alp, 1);
  EXPECT_FALSE(scene().Exists("spr_mainstreetext_giftshopext_close"));
  Do("gzz_mainstreetext_giftshopext");
  EXPECT_TRUE(IsOn("spr_giftshopext_shawlext"));
  EXPECT_EQ(scene().Props("anm_giftshopext_door_op").alp, 1);

  for (const Name take :
       {"spr_giftshopext_lighterext", "spr_giftshopext_shawlext", "spr_giftshopext_hairsprayext"})
    Do(take);
  Drop("inv_gramophonehornext", "obj_giftshopext_use_gramophonehornext");
  Do("spr_giftshopext_buttonext");
  EXPECT_EQ(Remark(), "bbt_giftshopext_get_buttonext") << "the button is named for the door it belongs to";
  Drop("inv_registerkeyext", "obj_giftshopext_use_registerkeyext");
  Do("spr_giftshopext_coinext");
  Do("spr_giftshopext_cellarsignext");
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_lighterext", "inv_shawlext", "inv_hairsprayext",
                                         "inv_buttonext", "inv_coinext", "inv_cellarsignext"}));
  // Everything is done, but the piece still lies there.
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_giftshopext");
  Do("spr_giftshopext_collect");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("gzz_mainstreetext_giftshopext"));
  Reload();
  EXPECT_EQ(scene().Props("spr_mainstreetext_giftshopext_op_box").alp, 1);
  EXPECT_FALSE(scene().Exists("spr_mainstreetext_giftshopext_lighter"));
}

TEST_F(MainStreetExt, TheStatueGivesItsHookScrewAndMegaphone) {
  SeeTheIntro();
  Do("gzz_mainstreetext_fallenstatueext");
  Do("spr_fallenstatueext_propext");
  Drop("inv_fileext", "obj_fallenstatueext_use_fileext");
  EXPECT_TRUE(IsDone("get_screwext") && IsDone("get_metalhookext"));
  EXPECT_EQ(scene().Props("inv_lianaext_plus").res, "assets/levels/common/common_res/plus");
  Drop("inv_crossdiverext", "obj_fallenstatueext_use_crossdiverext");
  EXPECT_THAT(Inventory(),
              IsSupersetOf({"inv_propext", "inv_screwext", "inv_metalhookext", "inv_megaphoneext"}));
  EXPECT_THAT(Inventory(), Not(Contains("inv_fileext")));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  Reload();
  EXPECT_FALSE(scene().Exists("gzz_mainstreetext_fallenstatueext"));
  EXPECT_FALSE(scene().Exists("spr_mainstreetext_fallenstatueext_hook"));
  EXPECT_THAT(Inventory(),
              IsSupersetOf({"inv_propext", "inv_screwext", "inv_metalhookext", "inv_megaphoneext"}));

  // The prop holds the town hall's door open on the scene inside.
  Do("gzz_mainstreetext_townhallext");
  Drop("inv_propext", "obj_townhallext_use_propext");
  EXPECT_TRUE(CanPress("gho_mainstreetext_inthetownhallext"));
  Reload();
  EXPECT_TRUE(CanPress("gho_mainstreetext_inthetownhallext"));
  EXPECT_EQ(scene().Props("spr_mainstreetext_townhallext_open").alp, 1);
  Do("gho_mainstreetext_inthetownhallext");
  WinScene("ho_inthetownhallext", "win_inthetownhallext");
  EXPECT_FALSE(scene().Exists("gho_mainstreetext_inthetownhallext"));
}

// The lighter, the spray and the second flame are taken anywhere on the pillar of ice, not only on a spot of
// it.
TEST_F(MainStreetExt, TheIceTakesItsToolsAnywhereOnThePillar) {
  SeeTheIntro();
  Do("gzz_mainstreetext_giftshopext");
  Do("spr_giftshopext_lighterext");
  Drop("inv_gearkeyext", "obj_giftshopext_use_gearkeyext");
  Do("spr_giftshopext_hairsprayext");
  CloseUp();
  Do("gzz_mainstreetext_iceobstructionext");
  constexpr Name kIce = "zz_iceobstructionext";
  DropAt("inv_lighterext", InCloseUp(kIce, -110, 160));
  EXPECT_TRUE(IsDone("use_lighterext_1")) << "the lighter held to the pillar's lower left";
  DropAt("inv_hairsprayext", InCloseUp(kIce, 115, 160));
  EXPECT_TRUE(IsDone("use_hairsprayext")) << "the spray on the pillar's lower right";
  DropAt("inv_lighterext", InCloseUp(kIce, -95, -200));
  EXPECT_TRUE(IsDone("use_lighterext_2")) << "the flame held to the pillar's upper left";
}

TEST_F(MainStreetExt, TheIceGivesWayInOrderAndTheTracingOpensTheStreet) {
  SeeTheIntro();
  Do("gzz_mainstreetext_giftshopext");
  Do("spr_giftshopext_lighterext");
  Drop("inv_gearkeyext", "obj_giftshopext_use_gearkeyext");
  Do("spr_giftshopext_hairsprayext");
  CloseUp();
  // The hairspray is no use on the ice, nor opens it, before the first flame.
  Drop("inv_hairsprayext", "gzz_mainstreetext_iceobstructionext");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  Drop("inv_lighterext", "gzz_mainstreetext_iceobstructionext");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_iceobstructionext");
  EXPECT_FALSE(Shown("spr_iceobstructionext_villaincrystalext"))
      << "the crystal lies in the ice, not on the snow";
  Drop("inv_lighterext", "obj_iceobstructionext_use_lighterext_1");
  EXPECT_THAT(Inventory(), IsSupersetOf({"inv_lighterext", "inv_villaincrystalext"}));
  EXPECT_TRUE(Shown("spr_mainstreetext_iceobstructionext_pit"))
      << "the street's pillar shows the crystal's pit";
  EXPECT_EQ(scene().Props("inv_detectorext_plus").res, "assets/levels/common/common_res/plus");
  // What the flame leaves says that the rest of the ice wants a bigger fire.
  EXPECT_EQ(Remark(), "bbt_iceobstructionext_get_villaincrystalext");
  Drop("inv_hairsprayext", "obj_iceobstructionext_use_hairsprayext");

  // The lighter is spent on the burning ice; what is left of it comes once the fire has died.
  ReachItem("inv_lighterext");
  Drag("inv_lighterext", "obj_iceobstructionext_use_lighterext_2");
  Wait(0.5);
  EXPECT_THAT(Inventory(), Not(Contains("inv_lighterext")));
  EXPECT_THAT(Inventory(), Not(Contains("inv_brokenlighterext")));
  Settle();
  EXPECT_THAT(Inventory(), Contains("inv_brokenlighterext"));
  EXPECT_FALSE(scene().Props("inv_brokenlighterext").drag);
  // The hollow is not yet a way through, and the remark says why.
  EXPECT_EQ(Remark(), "bbt_iceobstructionext_use_lighterext_2");
  Reload();
  EXPECT_THAT(Inventory(), Contains("inv_brokenlighterext"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_lighterext")));
  EXPECT_FALSE(scene().Exists("spr_mainstreetext_iceobstructionext_over_ice"));
  EXPECT_FALSE(scene().Exists("spr_mainstreetext_iceobstructionext_pit"))
      << "melted through, the pit is gone";

  // Carried, the tuned detector shows in the street; used, it leads into the tracing.
  level().common().SetEventDone("get_adjusteddetectorext");
  Bring("inv_adjusteddetectorext");
  Do("gzz_mainstreetext_iceobstructionext");
  // The ice stays melted through, as the street shows it, when its close-up opens again.
  EXPECT_TRUE(Shown("spr_iceobstructionext_thaw"));
  EXPECT_TRUE(IsOn("obj_iceobstructionext_use_adjusteddetectorext"));
  Drop("inv_adjusteddetectorext", "obj_iceobstructionext_use_adjusteddetectorext");
  EXPECT_FALSE(scene().Exists("gzz_mainstreetext_iceobstructionext"));
  EXPECT_EQ(CurrentRoom(), "mg_tracingext");
  WinScene("mg_tracingext", "win_tracingext");

  // Back from it, the street leans in once on the way that has opened.
  EXPECT_TRUE(IsDone("see_zoom_on_street"));
  EXPECT_EQ(Remark(), "bbt_mainstreetext_zoom_on_street");
  EXPECT_EQ(scene().Props(kRoom).scale_x, 1);
  EXPECT_TRUE(CanPress("grm_mainstreetext_streetext"));
  EXPECT_FALSE(scene().Exists("gmg_mainstreetext_tracingext"));
  EXPECT_FALSE(scene().Exists("spr_mainstreetext_iceobstructionext_ice"));
  Reload();
  EXPECT_TRUE(CanPress("grm_mainstreetext_streetext"));
  EXPECT_EQ(scene().Props(kRoom).scale_x, 1);
}

TEST_F(MainStreetExt, TheShadeHumsUntilTheDetectorIsOutAndTheMapGoesOntoItsButton) {
  SeeTheIntro();
  Do("gzz_mainstreetext_giftshopext");
  Drop("inv_gearkeyext", "obj_giftshopext_use_gearkeyext");
  Do("spr_giftshopext_shawlext");
  CloseUp();
  Drop("inv_shawlext", "gzz_mainstreetext_shadeext");
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_shadeext");
  // The draught that the guide and the shawl speak of blows in through the gap until the shawl stops it.
  EXPECT_TRUE(Shown("anm_shadeext_draught"));
  Drop("inv_shawlext", "obj_shadeext_use_shawlext");
  EXPECT_FALSE(Shown("anm_shadeext_draught"));
  EXPECT_THAT(Loops(), Contains(kDetectorLoop));
  // The hum is also said, for a player who hears nothing.
  EXPECT_EQ(Remark(), "bbt_shadeext_use_shawlext");
  CloseUp();
  EXPECT_THAT(Loops(), Not(Contains(kDetectorLoop)));
  EXPECT_EQ(scene().Props("spr_shadeext_plaid").alp, 1);
  Reload();
  Do("gzz_mainstreetext_shadeext");
  EXPECT_FALSE(Shown("anm_shadeext_draught"));
  EXPECT_THAT(Loops(), Contains(kDetectorLoop));
  EXPECT_TRUE(CanPress("obj_shadeext_clk_detectorext"));
  Do("obj_shadeext_clk_detectorext");
  EXPECT_EQ(Remark(), "bbt_shadeext_get_detectorext");
  Do("spr_shadeext_detectorext");
  EXPECT_THAT(Loops(), Not(Contains(kDetectorLoop)));
  EXPECT_FALSE(scene().Props("inv_detectorext").drag);

  Do("spr_shadeext_tablet");
  EXPECT_TRUE(CanPress("spr_shadeext_tablet_big"));
  EXPECT_EQ(Remark(), "bbt_shadeext_clk_mapext") << "the map held up says that it is to be taken";
  EXPECT_FALSE(CanPress("obj_int_button_map_2_button"));
  Do("spr_shadeext_tablet_big");
  EXPECT_TRUE(IsDone("get_mapext"));
  EXPECT_FALSE(scene().Exists("spr_shadeext_tablet_big"));
  EXPECT_TRUE(CanPress("obj_int_button_map_2_button"));
  Reload();
  EXPECT_TRUE(CanPress("obj_int_button_map_2_button"));
  EXPECT_FALSE(CanPress("obj_int_button_map_button"));

  // Emptied, the stall rests and sparkles no more until the tuned device is there to set in it.
  EXPECT_FALSE(CanPress("gzz_mainstreetext_shadeext"));
  EXPECT_FALSE(scene().Props("gzz_mainstreetext_shadeext").active);
  level().common().SetEventDone("get_adjusteddeviceext");
  Reload();
  Bring("inv_adjusteddeviceext");
  EXPECT_TRUE(CanPress("gzz_mainstreetext_shadeext"));
  EXPECT_TRUE(scene().Props("gzz_mainstreetext_shadeext").active);
  Drop("inv_adjusteddeviceext", "gzz_mainstreetext_shadeext");
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "zz_shadeext");
  EXPECT_GT(scene().Props("anm_shadeext_shard").alp, 0) << "the shard glows where the device is to be set";
}

TEST_F(MainStreetExt, TheDeviceEndsTheChapterWithItsFilmAndTheCredits) {
  SeeTheIntro();
  ClearTheShade();
  Bring("inv_adjusteddeviceext");
  ReachItem("inv_adjusteddeviceext");
  Drag("inv_adjusteddeviceext", "obj_shadeext_use_adjusteddeviceext");
  // The device was the close-up's last event: it closes by itself, and the ending follows.
  WaitUntil([&] { return FilmShows(); }, "the ending");
  EXPECT_FALSE(scene().Exists("gzz_mainstreetext_shadeext"));
  Press("obj_int_dialog_video_skip");
  WaitUntil([&] { return CurrentRoom() == "rm_credits"; }, "the credits");
  EXPECT_TRUE(IsDone("see_outro4"));
}

// The ending starts only when the shade closes; a game closed before that, during the film or during the
// credits used to come back in a street with nothing left to do.
TEST_F(MainStreetExt, AGameClosedOnTheWayToTheEndComesBackToIt) {
  SeeTheIntro();
  ClearTheShade(/*take_map=*/false);  // One thing of the shade is left to do, so it stays open.
  Drop("inv_adjusteddeviceext", "obj_shadeext_use_adjusteddeviceext");
  ASSERT_TRUE(IsDone("use_adjusteddeviceext"));
  ASSERT_EQ(level().subroom().GetCurrentSubRoom(), "zz_shadeext");
  EXPECT_FALSE(scene().Exists("anm_shadeext_shard")) << "the device stands where the shard lay";

  Restart();
  WaitUntil([&] { return FilmShows(); }, "the ending after a reload");
  Restart();
  WaitUntil([&] { return FilmShows(); }, "the ending after closing during it");
  Press("obj_int_dialog_video_skip");
  WaitUntil([&] { return CurrentRoom() == "rm_credits"; }, "the credits");
  ASSERT_TRUE(IsDone("see_outro4"));

  Restart();
  WaitUntil([&] { return CurrentRoom() == "rm_credits"; }, "the credits after closing during them");
}

}  // namespace
}  // namespace qm
