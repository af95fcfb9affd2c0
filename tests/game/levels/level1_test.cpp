// Awkward moments of chapter 1, each reached by walking the story up to it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "game/interface/int_blackbartext.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "platform/assets/assets.h"
#include "playtest/game/front_end.h"
#include "playtest/game/kiosk_solver.h"
#include "playtest/game/solvers.h"
#include "playtest/game/walker.h"

namespace qm {
namespace {

class Level1 : public testing::Test, public GamePlayer {
 protected:
  bool IsDone(Name event) { return level().common().IsEventDone(event); }
  void Do(Name node) {
    Press(node);
    walker_.PassOverlays();
  }
  void Continue() {
    Restart();
    ContinueGame(*this);
    walker_.PassOverlays();
  }

  Walker walker_{*this};
};

// The crater's scene of the white spark plays in the room, with a subtitle of its own: the room's remark that
// asks about the spark goes away as it begins, as it would for a film.
TEST_F(Level1, ARemarkGoesAwayAsAScriptedSceneBegins) {
  walker_.WalkUntil("see_intro");
  walker_.PassOverlays();
  IntBlackBarText& remark = *level().interface().Find(InterfaceWidget_BlackBarText);
  ASSERT_TRUE(remark.ShownBox());
  Press("obj_crater_clk_help");
  Wait(0.5);
  EXPECT_FALSE(remark.ShownBox());
}

// Closing the game at any moment of the cards that begin and end key tasks, and of the first tip.
class KeyTaskCards : public Level1 {
 protected:
  static constexpr Name kCard = "obj_int_dialog_task";

  std::string Header() { return scene().Props("txt_int_dialog_task_header").text; }
  std::string Written() { return scene().Props("txt_int_dialog_task_description").text; }
  void WaitForCard(Name state) {
    WaitUntil([&] { return Header() == Cat("str_dialog_task_header_", state) && CanPress(kCard); }, state,
              120);
  }
  // Reads the card to its end, and closes it.
  void Read() {
    Press(kCard);
    Settle();
    Press(kCard);
  }
  // Whose first entry closes the first task and announces the next.
  void ClimbDownToTheMainStreet() {
    walker_.WalkUntil("see_passage");
    FindSolver("win_climbdown")(*this);
  }
  void WaitForFirstTip() {
    WaitUntil([&] { return CanPress("obj_int_tutorial_buttons_left"); }, "the first tip", 10);
    EXPECT_EQ(scene().Props("txt_int_tutorial").text, "str_tutorial_page_1");
  }
  void Reload() {
    Restart();
    ContinueGame(*this);
  }
  // What the Task button shows.
  std::string TaskOnTheButton() {
    walker_.PassOverlays();
    Press("obj_int_button_task");
    WaitUntil([&] { return !Written().empty() && CanPress(kCard); }, "the current task");
    Press(kCard);
    return Written();
  }
  std::string TextOf(Name task) { return host().assets.LookupString(Cat("str_dialog_task_", task)); }
};

TEST_F(KeyTaskCards, AGameClosedWhileATaskIsClosedHasTheNextOnItsButton) {
  ClimbDownToTheMainStreet();
  WaitForCard("done_task");
  Reload();
  EXPECT_EQ(TaskOnTheButton(), TextOf("see_automaton"));
}

TEST_F(KeyTaskCards, AGameClosedWhileTheNextTaskIsAnnouncedHasItOnItsButton) {
  ClimbDownToTheMainStreet();
  WaitForCard("done_task");
  Read();
  WaitForCard("new_task");
  Reload();
  EXPECT_EQ(TaskOnTheButton(), TextOf("see_automaton"));
}

TEST_F(KeyTaskCards, AsksForAPressOnlyOnceItsTaskStandsWhole) {
  ClimbDownToTheMainStreet();
  WaitForCard("done_task");
  const auto asks = [&] { return scene().Props("txt_int_dialog_task_continue").alp > 0; };
  EXPECT_FALSE(asks()) << "half typed: " << Written();
  Press(kCard);
  EXPECT_EQ(Written(), TextOf("see_help"));
  EXPECT_TRUE(asks());
  Press(kCard);
  WaitForCard("new_task");
  EXPECT_NE(Written(), TextOf("see_automaton"));
  EXPECT_FALSE(asks());
  WaitUntil(asks, "the press asked for", 5);
  EXPECT_EQ(Written(), TextOf("see_automaton"));
}

TEST_F(KeyTaskCards, AGameClosedOnTheFirstTaskOrOnTheFirstTipAsksTheTipsQuestionAgain) {
  walker_.WalkUntil("see_intro");
  Press("obj_crater_clk_help");
  WaitForCard("new_task");
  Reload();
  WaitForFirstTip();

  Reload();
  WaitForFirstTip();
  Press("obj_int_tutorial_buttons_left");
  EXPECT_EQ(TaskOnTheButton(), TextOf("see_help"));
}

TEST_F(Level1, TheChapterOpensInTheDarkWithNoHudUntilItsFilmHasBeenSeen) {
  const auto hud_shown = [&] {
    const NodeProps* map = level().interface().WidgetGetParams(InterfaceWidget_BtnMap);
    const NodeProps* bar = level().interface().WidgetGetParams(InterfaceWidget_Inventory);
    return map->visible && map->alp > 0 && bar->visible && bar->alp > 0;
  };
  NewGame(*this);
  EXPECT_FALSE(hud_shown());
  walker_.WalkUntil("see_intro");
  Settle();
  EXPECT_TRUE(hud_shown());
}

// A player who opens the toolbox from the bar in the plane does not see the tip on it then, as it would come
// over its open view; once the toolbox is unlocked that tip is done with, and the one on the plane's search
// is shown.
TEST_F(Level1, TheTipOnThePlanesSearchFollowsTheSpreaderOnceTheToolboxHasBeenOpened) {
  walker_.WalkUntil("get_elf");
  Press("spr_plane_toolboxplus");
  WaitUntil([&] { return CanPress("obj_int_tutorial_buttons_left"); }, "the tip on leaving", 5);
  Press("obj_int_tutorial_buttons_left");
  Settle();
  Press("inv_toolboxplus");
  walker_.WalkUntil("get_sandpaper");
  Settle();
  Do("gzz_crater_plane");
  Press("inv_spreader");
  Press("obj_plane_use_spreader");
  WaitUntil([&] { return CanPress("obj_int_tutorial_buttons_left"); }, "a tip after the spreader", 15);
  Wait(1);
  EXPECT_EQ(scene().Props("txt_int_tutorial").text, "str_tutorial_page_8");
}

TEST_F(Level1, TheCarsSearchHoldsTheInputFromItsLastFindToItsWinAndStaysFound) {
  walker_.WalkUntil("use_pen");
  for (int object = 1; object <= 6; ++object) {
    Settle();
    Press(Cat("spr_car_ho_obj", object));
  }
  for (; !IsDone("win_car"); Step()) ASSERT_FALSE(CanPress(CloseButtonOf("zz_car")));

  Continue();
  Do("gzz_mainstreet_car");
  for (int object = 1; object <= 6; ++object) EXPECT_FALSE(scene().Exists(Cat("spr_car_ho_obj", object)));
}

TEST_F(Level1, SkippingTheKiosksLockHoldsTheInputUntilItIsWon) {
  walker_.WalkUntil("use_kiosklockpart");
  WaitUntil([&] { return level().interface().ButtonSkipGetTime() <= 0; });
  Press("obj_int_button_skip_button");
  for (; !IsDone("win_kiosk"); Step()) ASSERT_TRUE(level().interface().IsLocked());
}

TEST_F(Level1, TheKiosksLockIsWonEvenIfEachBlockIsLetGoWhileItSlides) {
  walker_.WalkUntil("use_kiosklockpart");
  SolveKiosk(*this, Release::kWhileSliding);
  EXPECT_TRUE(IsDone("win_kiosk"));
}

TEST_F(Level1, AGameClosedBeforeTheMagpieCameShowsItOnReturn) {
  walker_.WalkUntil("see_zozave1");
  level().common().Entry("see_bird").done = false;
  Continue();
  EXPECT_TRUE(IsDone("see_bird"));
}

TEST_F(Level1, AGameSavedBeforeTheLocketLandedFindsItLyingThere) {
  walker_.WalkUntil("use_grain");
  level().common().Entry("get_zozaveslocket").done = false;
  Continue();
  Do("gzz_yard_tree");
  Do("spr_tree_zozaveslocket");
  EXPECT_THAT(Inventory(), testing::Contains("inv_zozaveslocket"));
}

TEST_F(Level1, TheMopFallsClearOfTheBar) {
  walker_.WalkUntil("get_picklocks");
  Settle();
  const std::optional<Rect> bar = scene().FieldBounds("spr_int_inventory");
  ASSERT_TRUE(bar);
  const std::string mop = scene().GetNodeFamily("anm_cellar_use_mop").children.back();
  ASSERT_EQ(scene().Props(mop).res, scene().Props("spr_cellar_mop").res);
  Press("obj_cellar_clk_mop");
  double lowest = 0;
  while (scene().Exists(mop) && scene().IsShown(mop)) {
    if (const std::optional<Rect> drawn = scene().FieldBounds(mop))
      lowest = std::max(lowest, drawn->y + drawn->h);
    Step();
  }
  EXPECT_GT(lowest, 0);
  EXPECT_LT(lowest, bar->y);
}

TEST_F(Level1, DororuStandsWhereHerHintAndHerPressesAreOnceHerCellIsOpen) {
  walker_.WalkUntil("see_lattice");
  Settle();
  const auto depicted_at = [this](Point point) {
    const std::optional<Rect> figure = scene().FieldBounds("spr_cellar_dororu_go");
    return scene().IsShown("spr_cellar_dororu_go") && scene().Props("anm_cellar_dororu_go").alp == 1 &&
           figure && figure->Contains(point);
  };
  EXPECT_TRUE(depicted_at(scene().GetNodePosition("obj_cellar_clk_dlg_dororumg_hint")));
  EXPECT_TRUE(depicted_at(PointOn("obj_cellar_clk_dlg_dororumg")));

  walker_.WalkUntil("see_dororumg");
  Settle();
  EXPECT_TRUE(depicted_at(PointOn("obj_cellar_dororu_bbt")));
}

// Up close and from the yard alike, until grain tempts it away; a rebuilt game draws it the same.
TEST_F(Level1, TheMagpieSitsInTheTreeOnlyOnceItHasSnatchedTheLocket) {
  walker_.WalkUntil("win_escape");
  EXPECT_EQ(scene().Props("obj_yard_tree_magpie").alp, 0);
  Do("gzz_yard_tree");
  EXPECT_EQ(scene().Props("vid_tree_bird").alp, 0);
  Do("subroom_input");
  walker_.WalkUntil("see_bird");
  EXPECT_EQ(scene().Props("obj_yard_tree_magpie").alp, 1);
  Continue();
  EXPECT_EQ(scene().Props("obj_yard_tree_magpie").alp, 1);
  Do("gzz_yard_tree");
  EXPECT_EQ(scene().Props("vid_tree_bird").alp, 1);
  walker_.WalkUntil("use_grain");
  EXPECT_FALSE(scene().Exists("obj_yard_tree_magpie"));
  Continue();
  EXPECT_FALSE(scene().Exists("obj_yard_tree_magpie"));
}

TEST_F(Level1, TheYardShowsTheBramblesPulledAsideOnceTheGloveHasFreedTheSlingshot) {
  walker_.WalkUntil("win_escape");
  const double whole = scene().Props("spr_yard_bramble").pos_x;
  walker_.WalkUntil("use_gardenglove");
  EXPECT_LT(scene().Props("spr_yard_bramble").pos_x, whole);
  Continue();
  EXPECT_LT(scene().Props("spr_yard_bramble").pos_x, whole);
}

TEST_F(Level1, TheBarWaitsUnderTheHintsOfferToTravel) {
  walker_.WalkUntil("get_toolboxplus");
  Settle();
  level().interface().DialogHintShow("rm_mainstreet");
  Settle();
  EXPECT_FALSE(CanPress("inv_elf"));
  EXPECT_TRUE(CanPress("obj_int_button_map_button"));
  Do("obj_int_dialog_hint_close");
  EXPECT_TRUE(CanPress("inv_elf"));
}

TEST_F(Level1, TheMapCallsThePlacesWhatTheStoryCallsThem) {
  const auto lower = [this](Name id) {
    std::string text = host().assets.LookupString(id);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
  };
  const std::pair<Name, Name> told[]{{"pop_yard", "str_cellar_dororumg_1"},
                                     {"pop_mastershouse", "str_dialog_task_see_zozave1"}};
  for (const auto& [place, line] : told) EXPECT_THAT(lower(line), testing::HasSubstr(lower(place))) << place;
}

// A press takes the flint up without moving it, so it must look taken up where it lies.
// A loose thing that a press takes up grows a little while it rides on the pointer, and a drop where it does
// not belong puts it back as it lay.
void ExpectTakenUpAndPutBack(Level1& game, Name thing, Point elsewhere) {
  const Point home = game.scene().GetNodePosition(thing);
  const double lying = game.scene().Props(thing).scale_x;
  game.Press(thing);
  EXPECT_GT(game.scene().Props(thing).scale_x, lying) << thing;
  game.Press(elsewhere);
  game.Settle();
  EXPECT_EQ(game.scene().GetNodePosition(thing), home) << thing;
  EXPECT_EQ(game.scene().Props(thing).scale_x, lying) << thing;
}

TEST_F(Level1, TheFlintLooksTakenUpAndGoesBackAsItLayWhenItIsDroppedBesideTheTorch) {
  walker_.WalkUntil("use_mop");
  ExpectTakenUpAndPutBack(*this, "spr_cellar_flint", Point{800, 200});
  EXPECT_FALSE(IsDone("use_flint"));
}

// It sparkles as what is put in the bar does, so taking it up says that it is carried to the torch instead.
TEST_F(Level1, TheFlintTakenUpSaysThatItIsCarriedToTheTorch) {
  walker_.WalkUntil("use_mop");
  Settle();
  Press("spr_cellar_flint");
  WaitUntil([&] { return scene().Props("txt_int_blackbartext").text == "bbt_cellar_flint"; }, "its remark",
            2);
  Press("obj_cellar_use_flint");
  WaitUntil([&] { return IsDone("use_flint"); }, "the torch lit");
}

// The torch is lit where its flame will burn: a flint struck there, above the bare head, lights it.
TEST_F(Level1, TheFlintLightsTheTorchWhereItsFlameWillBurn) {
  walker_.WalkUntil("use_mop");
  Settle();
  const std::optional<Rect> flame = scene().FieldBounds("spr_cellar_torch_flame");
  ASSERT_TRUE(flame);
  Press("spr_cellar_flint");
  Press(Point{flame->x + flame->w / 2, flame->y + flame->h / 4});
  WaitUntil([&] { return IsDone("use_flint"); }, "the torch lit", 5);
}

TEST_F(Level1, TheCodeNoteLooksTakenUpAndGoesBackAsItLayWhenItIsDroppedBesideTheTablet) {
  walker_.WalkUntil("use_spreader");
  Settle();
  Do("gho_crater_inplane");
  Settle();
  walker_.PassOverlays();
  ExpectTakenUpAndPutBack(*this, "spr_inplane_note", Point{512, 120});
  EXPECT_FALSE(scene().Props("spr_inplane_tablet_mini_note_used").alp > 0);
}

// The star-stones and the photo's pieces show in the bar as those held, not all three from the first, also
// in a continued game.
TEST_F(Level1, TheBarShowsTheStarStonesAndPhotoPiecesHeldAndNoMore) {
  const struct {
    Name event;
    Name item;
    Name picture;
  } cases[] = {
      {"get_mineral13", "inv_mineral33", "held_stones_1"},
      {"get_mineral23", "inv_mineral33", "held_stones_12"},
      {"get_mineral33", "inv_mineral33", "held_stones_123"},
      {"get_photofragment13", "inv_photofragment33", "held_photo_pieces_1"},
      {"get_photofragment23", "inv_photofragment33", "held_photo_pieces_12"},
  };
  for (const auto& step : cases) {
    walker_.WalkUntil(step.event);
    Settle();
    const std::string picture = Cat("assets/levels/level1/level1_inv/", step.picture);
    EXPECT_EQ(scene().Props(step.item).res, picture) << step.event;
    Continue();
    EXPECT_EQ(scene().Props(step.item).res, picture) << step.event << ", continued";
  }
}

TEST_F(Level1, TheOutroLeadsIntoChapterTwoWhereContinueResumes) {
  walker_.WalkUntil("see_outro");
  WaitUntil([&] { return CurrentRoom() == "rm_nearmineentrance"; }, "chapter 2");
  EXPECT_EQ(level().request().level, LevelId::level2);
  Continue();
  EXPECT_EQ(level().request().level, LevelId::level2);
  EXPECT_EQ(CurrentRoom(), "rm_nearmineentrance");
}

}  // namespace
}  // namespace qm
