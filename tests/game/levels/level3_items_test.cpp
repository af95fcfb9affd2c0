// Chapter 3's complex items played by pointer in their views, with the game closed and continued between the
// steps: the four put together from parts, the kaleidoscope and its memory, the metal detector's screen, the
// basket's box of balls and Fenn's device.
#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "game/levels/complex_item_fixture.h"
#include "game/rules/audio.h"
#include "game/rules/game_modes.h"
#include "game/rules/item_views.h"
#include "game/rules/mini_games.h"
#include "game/written_record.h"
#include "playtest/game/item_puzzle_solvers.h"

namespace qm {
namespace {

using testing::ElementsAre;

constexpr Name kPlus = "assets/levels/common/common_res/plus";
constexpr Name kNoPlus = "assets/levels/common/common_res/plus_noact";

class Level3Items : public ComplexItemFixture {
 protected:
  Level3Items() : ComplexItemFixture(LevelId::level3) {}
};

const Gift kBasket{"get_fishermanbasket", "inv_fishermanbasket", "get_burnerhandle"};
const Gift kAmulet{"get_fishamulet", "inv_fishamulet", "use_fishamulet"};
const Gift kDetector{"win_instoragecloset", "inv_brokenmetaldetector", "get_metaldetector"};
const std::vector<Gift> kBatteries{{"get_battery12", "inv_battery22", "use_battery22"},
                                   {"get_battery22", "inv_battery22", "use_battery22"}};

const Recipe kRecipes[] = {
    {"burnerbase",
     {{"get_burnerbase", "inv_burnerbase", "get_burner"},
      {"get_burnertop", "inv_burnertop", "use_burnertop"},
      {"get_burnerhandle", "inv_burnerhandle", "use_burnerhandle"}},
     {"inv_burnerhandle", "inv_burnertop", "spr_burnerbase_burner"},
     {"inv_burner"}},
    {"pickaxehead",
     {{"get_pickaxehead", "inv_pickaxehead", "get_pickaxe"},
      {"get_pickaxehandle", "inv_pickaxehandle", "use_pickaxehandle"}},
     {"inv_pickaxehandle", "spr_pickaxehead_pickaxe"},
     {"inv_pickaxe"}},
    {"hookofgrapplinghook",
     {{"get_hookofgrapplinghook", "inv_hookofgrapplinghook", "get_grapplinghook"},
      {"get_rope3", "inv_rope3", "use_rope3"}},
     {"inv_rope3", "spr_hookofgrapplinghook_grapplinghook"},
     {"inv_grapplinghook"}},
    {"devisebase",
     {{"beg_level3", "inv_devisebase", "get_stoppsychicdevice"},
      {"beg_level3", "inv_devicebasepart3", "use_devicebasepart3"},
      {"get_plate", "inv_plate", "use_plate"},
      {"get_deviceswitch", "inv_deviceswitch", "use_deviceswitch"}},
     {"inv_plate", "inv_deviceswitch", "inv_devicebasepart3", "spr_devisebase_stoppsychicdevice"},
     {"inv_stoppsychicdevice"}},
    // The memory plays as the tube goes in, and the shards come out at its end.
    {"kaleidoscope",
     {{"get_kaleidoscope", "inv_kaleidoscope", "get_coloredshards"},
      {"get_lens_3_2", "inv_lens_3_2", "use_lens_3_2"},
      {"get_lens_3_1", "inv_lens_3_1", "use_lens_3_1"},
      {"get_glasstube", "inv_glasstube", "use_glasstube"}},
     {"inv_lens_3_2", "inv_lens_3_1", "inv_glasstube"},
     {"inv_coloredshards"}},
};

class EveryChapter3Item : public Level3Items, public testing::WithParamInterface<Recipe> {};

INSTANTIATE_TEST_SUITE_P(Chapter3, EveryChapter3Item, testing::ValuesIn(kRecipes),
                         [](const auto& test) { return test.param.item; });

TEST_P(EveryChapter3Item, GivesWayToItsResultsAndLooksTheSameAfterEachContinue) { PlayThrough(GetParam()); }

struct Refusal {
  std::string item;
  std::string place;
  std::string remark;
  std::string opened_by;  // A press that makes the place live.
};

const Refusal kRefusals[] = {
    {"fishermanbasket", "obj_fishermanbasket_use_fishamulet", "bbt_fishermanbasket_use_fishamulet"},
    {"burnerbase", "obj_burnerbase_use_burnertop", "bbt_burnerbase_use_burnertop"},
    {"burnerbase", "obj_burnerbase_use_burnerhandle", "bbt_burnerbase_use_burnerhandle"},
    {"pickaxehead", "obj_pickaxehead_use_pickaxehandle", "bbt_pickaxehead_use_pickaxehandle"},
    {"hookofgrapplinghook", "obj_hookofgrapplinghook_use_rope3", "bbt_hookofgrapplinghook_use_rope3"},
    {"kaleidoscope", "obj_kaleidoscope_use_lens_3_1", "bbt_kaleidoscope_use_lens_3_1"},
    {"kaleidoscope", "obj_kaleidoscope_use_lens_3_2", "bbt_kaleidoscope_use_lens_3_2"},
    {"brokenmetaldetector", "obj_brokenmetaldetector_use_battery22", "bbt_brokenmetaldetector_use_battery22",
     "obj_brokenmetaldetector_clk_cap"},
    {"devisebase", "obj_devisebase_use_devicebasepart3", "bbt_devisebase_use_devicebasepart"},
    {"devisebase", "obj_devisebase_use_plate", "bbt_devisebase_use_plate"},
    {"devisebase", "obj_devisebase_use_deviceswitch", "bbt_devisebase_use_deviceswitch"},
};

class EveryChapter3Refusal : public Level3Items, public testing::WithParamInterface<Refusal> {};

INSTANTIATE_TEST_SUITE_P(Chapter3, EveryChapter3Refusal, testing::ValuesIn(kRefusals),
                         [](const auto& test) { return GetObjectName(test.param.place); });

// A press on a place before its part says what is missing, moves for a moment and leaves the view as it was.
TEST_P(EveryChapter3Refusal, SaysWhatIsMissingEachTimeAndKeepsTheViewAsItWas) {
  const auto& [item, place, remark, opened_by] = GetParam();
  Bring("inv_" + item);
  Open("inv_" + item);
  if (!opened_by.empty()) Do(opened_by);
  PressRefusedTwice(item, place, remark);
}

// The burner's two parts go on in either order; the picture in the bar shows which is on, and the "+" goes
// dark while the other part is still to be found, in the bar and in the view alike.
class BurnerOrder : public Level3Items, public testing::WithParamInterface<std::pair<Gift, std::string>> {};

INSTANTIATE_TEST_SUITE_P(Chapter3, BurnerOrder,
                         testing::Values(std::pair{Gift{"get_burnerhandle", "inv_burnerhandle",
                                                        "use_burnerhandle"},
                                                   std::string("inv_burnerbase3")},
                                         std::pair{Gift{"get_burnertop", "inv_burnertop", "use_burnertop"},
                                                   std::string("inv_burnerbase2")}),
                         [](const auto& test) { return GetObjectName(test.param.first.item); });

TEST_P(BurnerOrder, ShowsWhichPartIsOnAndGivesNothingHalfDone) {
  const auto& [first, picture] = GetParam();
  Give({{"get_burnerbase", "inv_burnerbase", "get_burner"}, first});
  scene().SetSceneProps("inv_burnerbase_plus", {prop::res = std::string(kPlus)});
  Open("inv_burnerbase");
  EXPECT_EQ(scene().Props("spr_burnerbase_plus").res, kPlus);
  Drop(first.item, Cat("obj_burnerbase_use_", GetObjectName(first.item)));
  EXPECT_EQ(Picture("inv_burnerbase"), Cat("assets/levels/level3/level3_inv/", picture));
  EXPECT_EQ(Badge("inv_burnerbase"), kNoPlus);
  EXPECT_EQ(scene().Props("spr_burnerbase_plus").res, kNoPlus) << "the view's plus still promised a part";
  EXPECT_FALSE(CanPress("spr_burnerbase_burner"));
  Close();
  EXPECT_THAT(Inventory(), ElementsAre("inv_burnerbase")) << "half a burner was handed over";
}

// Each part goes on when it is dropped where a player would drop it: on the can itself.
TEST_P(BurnerOrder, GoesOnWhenDroppedOnTheMiddleOfTheCan) {
  const auto& [part, picture] = GetParam();
  Give({{"get_burnerbase", "inv_burnerbase", "get_burner"}, part});
  Open("inv_burnerbase");
  const Rect can = Bounds("spr_burnerbase_can");
  ReachItem(part.item);
  Drag(part.item, Point{can.x + can.w / 2, can.y + can.h / 2});
  Settle();
  EXPECT_EQ(Picture("inv_burnerbase"), Cat("assets/levels/level3/level3_inv/", picture));
}

// Fenn's device in the bar shows what of it is in, part by part, as its view does, whatever the order.
TEST_F(Level3Items, TheDeviceBaseInTheBarShowsEachPartThatIsIn) {
  Give({{"beg_level3", "inv_devisebase", "get_stoppsychicdevice"},
        {"beg_level3", "inv_devicebasepart3", "use_devicebasepart3"},
        {"get_plate", "inv_plate", "use_plate"},
        {"get_deviceswitch", "inv_deviceswitch", "use_deviceswitch"}});
  Open("inv_devisebase");
  const std::pair<Name, Name> steps[] = {{"inv_deviceswitch", "inv_devisebase_s"},
                                         {"inv_devicebasepart3", "inv_devisebase_fs"},
                                         {"inv_plate", "inv_stoppsychicdevice"}};
  for (const auto& [part, picture] : steps) {
    Drop(part, Cat("obj_devisebase_use_", GetObjectName(part)));
    EXPECT_EQ(Picture("inv_devisebase"), Cat("assets/levels/level3/level3_inv/", picture)) << part;
  }
}

// A part laid anywhere on the view goes to its own place in it, as a player lays a part on the thing it
// belongs to; laid beside the view, on the dimmed room, it is not taken.
TEST_F(Level3Items, APartLaidAnywhereOnTheViewGoesToItsPlace) {
  Give({{"beg_level3", "inv_devisebase", "get_stoppsychicdevice"},
        {"beg_level3", "inv_devicebasepart3", "use_devicebasepart3"},
        {"get_plate", "inv_plate", "use_plate"}});
  Open("inv_devisebase");
  const auto lay = [this](Name part, Point at) {
    ReachItem(part);
    Drag(part, at);
    Settle();
  };
  const Rect mat = *scene().FieldBounds("spr_int_deploy_inv_back");
  lay("inv_devicebasepart3", Point{mat.x - 40, 300});
  EXPECT_FALSE(IsDone("use_devicebasepart3"));
  ASSERT_EQ(OpenView(), "deploy_inv_devisebase");

  // The foot, laid where the plate goes, goes in under the base; the plate, laid on the switch's place.
  lay("inv_devicebasepart3", scene().FieldBounds("obj_devisebase_use_plate")->Centre());
  EXPECT_TRUE(IsDone("use_devicebasepart3"));
  EXPECT_FALSE(IsDone("use_plate"));
  lay("inv_plate", scene().FieldBounds("obj_devisebase_use_deviceswitch")->Centre());
  EXPECT_TRUE(IsDone("use_plate"));
}

// In the custom mode the plus marks follow its switch, also that of the view on screen; the sparkles have no
// switch there, and are off.
TEST_F(Level3Items, TheCustomModeTakesThePlusMarksAndTheSparklesAway) {
  Give(kDetector);
  Open("inv_brokenmetaldetector");
  ProfileData& record = level().saved.profile_data;
  record.gamemode = GameMode::custom;
  record.gamemode_custom.plus_inv = false;
  record.gamemode_custom.sparkle_area = true;
  level().game_modes().UpdateGameMode();
  for (const Name plus : {"spr_brokenmetaldetector_plus", "spr_kaleidoscope_plus", "spr_devisebase_plus"}) {
    EXPECT_FALSE(scene().Props(plus).visible) << plus;
  }
  EXPECT_EQ(scene().Props("gfx_pickaxehead_pickaxe").res, "assets/levels/common/fx/sparkle_empty");

  record.gamemode = GameMode::hardcore;
  level().game_modes().UpdateGameMode();
  EXPECT_TRUE(scene().Props("spr_brokenmetaldetector_plus").visible);
  EXPECT_EQ(scene().Props("gfx_pickaxehead_pickaxe").res, "assets/levels/common/fx/sparkle_effect");
}

// The kaleidoscope

const std::vector<Gift> kScope{{"get_kaleidoscope", "inv_kaleidoscope", "get_coloredshards"},
                               {"get_lens_3_1", "inv_lens_3_1", "use_lens_3_1"},
                               {"get_lens_3_2", "inv_lens_3_2", "use_lens_3_2"},
                               {"get_glasstube", "inv_glasstube", "use_glasstube"}};

// Either lens may go in first; the tube only once both are in, and then both lenses show, as they would after
// a continue.
class LensOrder : public Level3Items, public testing::WithParamInterface<std::vector<std::string>> {};

INSTANTIATE_TEST_SUITE_P(Chapter3, LensOrder,
                         testing::Values(std::vector<std::string>{"lens_3_1", "lens_3_2"},
                                         std::vector<std::string>{"lens_3_2", "lens_3_1"}),
                         [](const auto& test) { return test.param[0]; });

TEST_P(LensOrder, TheTubeGoesInOnlyAfterBothLenses) {
  {
    const std::vector<std::string>& lenses = GetParam();
    Give(kScope);
    Open("inv_kaleidoscope");
    Drop("inv_glasstube", "obj_kaleidoscope_use_glasstube");
    EXPECT_FALSE(IsDone("use_glasstube"));
    Drop("inv_" + lenses[0], "obj_kaleidoscope_use_" + lenses[0]);
    EXPECT_FALSE(CanPress("obj_kaleidoscope_use_glasstube"));
    EXPECT_EQ(scene().Props("spr_kaleidoscope_star_3").alp, 0)
        << "the window twinkles before it takes the tube";
    Drop("inv_" + lenses[1], "obj_kaleidoscope_use_" + lenses[1]);
    EXPECT_TRUE(IsDone("use_lens_3_1") && IsDone("use_lens_3_2"));
    EXPECT_TRUE(CanPress("obj_kaleidoscope_use_glasstube"));
    EXPECT_EQ(scene().Props("spr_kaleidoscope_star_3").alp, 1);
    for (const Name still : {"spr_kaleidoscope_lense_one", "spr_kaleidoscope_lense_two"}) {
      EXPECT_EQ(scene().Props(still).alp, 1) << still;
    }
    EXPECT_FALSE(scene().Exists("spr_kaleidoscope_star_1") || scene().Exists("spr_kaleidoscope_star_2"));
    const auto look = Look("deploy_inv_kaleidoscope");
    Continue();
    Open("inv_kaleidoscope");
    EXPECT_EQ(Look("deploy_inv_kaleidoscope"), look);
  }
}

class Kaleidoscope : public Level3Items {
 protected:
  // Up to the moment the memory starts.
  void PutTheTubeIn() {
    Give(kScope);
    Open("inv_kaleidoscope");
    Drop("inv_lens_3_1", "obj_kaleidoscope_use_lens_3_1");
    Drop("inv_lens_3_2", "obj_kaleidoscope_use_lens_3_2");
    Drag("inv_glasstube", "obj_kaleidoscope_use_glasstube");
    WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the memory");
  }
  std::vector<std::string> Ambience() {
    std::vector<std::string> loops;
    for (const SoundRequest& loop : host().sound.Loops()) {
      if (loop.category == SoundCategory::env) loops.push_back(loop.path);
    }
    return loops;
  }
  void ExpectShardsGivenOnce() {
    EXPECT_TRUE(IsDone("see_flashback_ruzazo"));
    EXPECT_THAT(Inventory(), ElementsAre("inv_coloredshards"));
    EXPECT_EQ(OpenView(), "");
    for (int shard = 1; shard <= 19; ++shard)
      EXPECT_FALSE(scene().Exists(Cat("spr_kaleidoscope_coloredshards_", shard)));
    EXPECT_FALSE(scene().Exists("gfx_kaleidoscope_coloredshards"));
  }
};

// The memory stops the room's ambience; its end gives the room back its own loops, not another place's.
TEST_F(Kaleidoscope, TheRoomsOwnAmbienceComesBackAfterTheMemory) {
  level().audio().EnvPlay({"common/audio/level2/aud_backyard_env"});
  PutTheTubeIn();
  EXPECT_THAT(Ambience(), ElementsAre());
  Settle();
  ExpectShardsGivenOnce();
  EXPECT_THAT(Ambience(), ElementsAre("assets/levels/common/audio/level2/aud_backyard_env"));
}

TEST_F(Kaleidoscope, SkippingTheMemoryBreaksTheTubeAndGivesTheShardsOnce) {
  level().audio().EnvPlay({"common/audio/level2/aud_backyard_env"});
  PutTheTubeIn();
  Press("obj_int_dialog_video_skip");
  Settle();
  ExpectShardsGivenOnce();
  EXPECT_THAT(Ambience(), ElementsAre("assets/levels/common/audio/level2/aud_backyard_env"));
  Continue();
  EXPECT_THAT(Inventory(), ElementsAre("inv_coloredshards"));
}

TEST_F(Kaleidoscope, TheMemoryHoldsEachOfItsLinesLongEnoughToRead) {
  const std::vector<FilmLine> lines = WatchFilm([&] { PutTheTubeIn(); });
  EXPECT_EQ(lines.size(), 3);
  ExpectReadable(lines);
}

// A game closed between the tube and the end of the memory shows the memory as the kaleidoscope opens.
TEST_F(Kaleidoscope, AMemoryLeftUnseenPlaysWhenTheItemIsOpenedAgain) {
  PutTheTubeIn();
  Continue();
  EXPECT_FALSE(IsDone("see_flashback_ruzazo"));
  EXPECT_THAT(Inventory(), ElementsAre("inv_kaleidoscope"));
  Press("inv_kaleidoscope");
  WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the memory again");
  Settle();
  ExpectShardsGivenOnce();
}

// The metal detector

class MetalDetector : public Level3Items {
 protected:
  std::string Cell(int row, int column) {
    return Cat("obj_brokenmetaldetector_mmg_square_", row, "_", column);
  }
  bool IsDark(int row, int column) {
    return scene().Props(Cat("spr_brokenmetaldetector_mmg_", row, "_", column, "_push")).alp > 0.5;
  }
  int DarkCells() {
    int dark = 0;
    for (int row = 1; row <= 10; ++row) {
      for (int column = 1; column <= 10; ++column) dark += IsDark(row, column);
    }
    return dark;
  }
  // Up to the screen that lights.
  void PutTheBatteriesIn() {
    Give(kDetector);
    Give(kBatteries);
    Open("inv_brokenmetaldetector");
    Do("obj_brokenmetaldetector_clk_cap");
    Drop("inv_battery22", "obj_brokenmetaldetector_use_battery22");
    ASSERT_TRUE(IsDone("use_battery22"));
  }
};

TEST_F(MetalDetector, PlaysThroughByPointerAndComesBackAsLeft) {
  // The three rooms where it is used are elsewhere.
  for (const Name place :
       {"obj_river_use_metaldetector", "obj_cemetery_use_metaldetector", "obj_ironzoo_use_metaldetector"}) {
    scene().CreateSceneNode(place, NodeKind::obj);
    scene().SetSceneProps(place, {prop::input = false});
  }
  Give(kDetector);
  Give(kBatteries[0]);
  Open("inv_brokenmetaldetector");
  EXPECT_FALSE(CanPress("obj_brokenmetaldetector_use_battery22"))
      << "the battery case is open before its cover";
  Do("obj_brokenmetaldetector_clk_cap");
  EXPECT_EQ(Badge("inv_brokenmetaldetector"), kNoPlus) << "the second battery is still to be found";
  Drop("inv_battery22", "obj_brokenmetaldetector_use_battery22");
  EXPECT_FALSE(IsDone("use_battery22")) << "one battery went in";

  Give(kBatteries[1]);
  EXPECT_EQ(Counter("inv_battery22"), "2");
  Drop("inv_battery22", "obj_brokenmetaldetector_use_battery22");
  ASSERT_TRUE(IsDone("use_battery22"));
  EXPECT_EQ(level().mini_games().current_mg(), "brokenmetaldetector");
  EXPECT_EQ(DarkCells(), 11);
  EXPECT_FALSE(CanPress(Cell(4, 1)));
  EXPECT_FALSE(CanPress(Cell(7, 5)));

  // A second press clears the cell again; whatever is left is kept over a continue.
  Do(Cell(1, 1));
  Do(Cell(1, 1));
  EXPECT_FALSE(IsDark(1, 1));
  Do(Cell(2, 2));
  const auto look = Look("deploy_inv_brokenmetaldetector");
  Continue();
  Open("inv_brokenmetaldetector");
  EXPECT_EQ(Look("deploy_inv_brokenmetaldetector"), look);
  EXPECT_EQ(level().mini_games().current_mg(), "brokenmetaldetector");

  SolveMetalDetector(*this);
  EXPECT_TRUE(IsDone("win_brokenmetaldetector"));
  EXPECT_TRUE(CanPress("spr_brokenmetaldetector_metaldetector"));
  EXPECT_TRUE(scene().Props("gfx_brokenmetaldetector_metaldetector").visible);
  // Closing the view hands the repaired detector over too, and wakes its places in the three rooms, which
  // are elsewhere.
  for (const Name place :
       {"obj_river_use_metaldetector", "obj_cemetery_use_metaldetector", "obj_ironzoo_use_metaldetector"}) {
    scene().CreateSceneNode(place, NodeKind::obj);
    scene().SetSceneProps(place, {prop::input = false});
  }
  Close();
  EXPECT_THAT(Inventory(), ElementsAre("inv_metaldetector"));
  for (const Name place :
       {"obj_river_use_metaldetector", "obj_cemetery_use_metaldetector", "obj_ironzoo_use_metaldetector"}) {
    EXPECT_TRUE(scene().Props(place).input) << place;
  }
  Continue();
  EXPECT_THAT(Inventory(), ElementsAre("inv_metaldetector"));
}

TEST_F(MetalDetector, SkipShowsTheFigureAndWinsAMomentLater) {
  PutTheBatteriesIn();
  level().interface().ButtonSkipReload(0);
  Press("obj_int_button_skip_impl");
  Wait(1);
  EXPECT_EQ(DarkCells(), 44);
  EXPECT_FALSE(IsDone("win_brokenmetaldetector"));
  Wait(3.5);
  Settle();
  EXPECT_TRUE(IsDone("win_brokenmetaldetector"));
  Do("spr_brokenmetaldetector_metaldetector");
  EXPECT_THAT(Inventory(), ElementsAre("inv_metaldetector"));
}

TEST_F(MetalDetector, ResetKeepsOnlyTheGivenCells) {
  PutTheBatteriesIn();
  Do(Cell(1, 1));
  Do(Cell(10, 10));
  Do("obj_int_button_reset_impl");
  EXPECT_EQ(DarkCells(), 11);
  Continue();
  Open("inv_brokenmetaldetector");
  EXPECT_EQ(DarkCells(), 11);
}

TEST_F(MetalDetector, AnUnsoundSavedScreenStartsAfresh) {
  PutTheBatteriesIn();
  Do(Cell(1, 1));
  level()
      .common()
      .Entry("win_brokenmetaldetector")
      .fields.Set("state", Fields::Rows(10, std::vector<int>(9, 1)));
  Continue();
  Open("inv_brokenmetaldetector");
  EXPECT_EQ(DarkCells(), 11);
  SolveMetalDetector(*this);
  EXPECT_TRUE(IsDone("win_brokenmetaldetector"));
}

// The basket

class Basket : public Level3Items {
 protected:
  void PlaceTheAmulet() {
    Give({kBasket, kAmulet});
    Open("inv_fishermanbasket");
    Drop("inv_fishamulet", "obj_fishermanbasket_use_fishamulet");
    ASSERT_TRUE(IsDone("use_fishamulet"));
  }
  // The board's angle, a whole turn being no change.
  long Angle() {
    return std::lround(std::remainder(scene().Props("spr_fishermanbasket_mmg_back").ang, 6.28) * 100);
  }
  Point Ball(int ball) {
    const NodeProps& props = scene().Props(Cat("spr_fishermanbasket_mmg_ball_", ball));
    return {props.pos_x, props.pos_y};
  }
};

TEST_F(Basket, PlaysThroughByPointerAndComesBackAsLeft) {
  Give({kBasket, kAmulet});
  Open("inv_fishermanbasket");
  EXPECT_FALSE(CanPress("spr_fishermanbasket_arrow_left")) << "the box turns under its plate";
  Drop("inv_fishamulet", "obj_fishermanbasket_use_fishamulet");
  ASSERT_TRUE(IsDone("use_fishamulet"));
  EXPECT_EQ(Picture("inv_fishermanbasket"), "assets/levels/level3/level3_inv/inv_invfishermanbasket2");
  EXPECT_EQ(level().mini_games().current_mg(), "fishermanbasket");
  EXPECT_TRUE(CanPress("spr_fishermanbasket_arrow_left"));

  // From the start a turn to the left drops ball 3 two cells along the board's second row.
  Do("spr_fishermanbasket_arrow_left");
  EXPECT_EQ(Angle(), -157);
  EXPECT_NEAR(Ball(3).x, -16.6, 0.01);
  EXPECT_NEAR(Ball(3).y, -55.8, 0.01);
  Do("spr_fishermanbasket_arrow_right");
  Do("spr_fishermanbasket_arrow_right");
  const auto look = Look("deploy_inv_fishermanbasket");
  Continue();
  Open("inv_fishermanbasket");
  EXPECT_EQ(Look("deploy_inv_fishermanbasket"), look);
  EXPECT_EQ(level().mini_games().current_mg(), "fishermanbasket");

  SolveFishermanBasket(*this);
  EXPECT_TRUE(IsDone("win_fishermanbasket"));
  EXPECT_EQ(Picture("inv_fishermanbasket"), "assets/levels/level3/level3_inv/inv_invfishermanbasket_op");
  const auto won = Look("deploy_inv_fishermanbasket");
  Continue();
  Open("inv_fishermanbasket");
  EXPECT_EQ(Look("deploy_inv_fishermanbasket"), won);
  EXPECT_NE(level().mini_games().current_mg(), "fishermanbasket");

  // Closing the open basket hands over the burner's handle, and the burner base can take it.
  Close();
  EXPECT_THAT(Inventory(), ElementsAre("inv_burnerhandle"));
  EXPECT_EQ(Badge("inv_burnerbase"), kPlus);
}

TEST_F(Basket, SkipOpensTheBasketWhereverTheBallsAre) {
  PlaceTheAmulet();
  Do("spr_fishermanbasket_arrow_right");
  level().interface().ButtonSkipReload(0);
  Do("obj_int_button_skip_impl");
  EXPECT_TRUE(IsDone("win_fishermanbasket"));
  EXPECT_FALSE(scene().Exists("obj_fishermanbasket_mmg"));
  Do("spr_fishermanbasket_burnerhandle");
  EXPECT_THAT(Inventory(), ElementsAre("inv_burnerhandle"));
}

TEST_F(Basket, ResetPutsTheBallsBackAndStaysSoOverAContinue) {
  PlaceTheAmulet();
  const auto start = Look("deploy_inv_fishermanbasket");
  Do("spr_fishermanbasket_arrow_left");
  Do("spr_fishermanbasket_arrow_left");
  Do("obj_int_button_reset_impl");
  EXPECT_EQ(Look("deploy_inv_fishermanbasket"), start);
  Continue();
  Open("inv_fishermanbasket");
  EXPECT_EQ(Look("deploy_inv_fishermanbasket"), start);
}

// The saved box keeps, beside its turn and its cells, where on the board each cell now lies; a box saved
// without them is taken up as well.
TEST_F(Basket, IsSavedWithTheCentreOfEveryCellAndTakenUpWithoutThem) {
  PlaceTheAmulet();
  Do("spr_fishermanbasket_arrow_left");
  Do("spr_fishermanbasket_arrow_left");
  const nlohmann::json state = WrittenEntry(Record(), "win_fishermanbasket").at("state");
  EXPECT_EQ(state.at("ang"), 3);
  const nlohmann::json& coord = state.at("coord");
  ASSERT_EQ(coord.size(), 6U);
  for (std::size_t i = 0; i < 6; ++i) {
    ASSERT_EQ(coord[i].size(), 6U);
    for (std::size_t j = 0; j < 6; ++j) {
      ASSERT_EQ(coord[i][j].size(), 2U);
      const int cell = state.at("array")[i][j];
      if (cell <= 0) continue;
      EXPECT_NEAR(coord[i][j].at("x").get<double>(), Ball(cell).x, 0.01) << "ball " << cell;
      EXPECT_NEAR(coord[i][j].at("y").get<double>(), Ball(cell).y, 0.01) << "ball " << cell;
    }
  }
  // The board stands on its head: its bottom right cell is now at the top left.
  EXPECT_NEAR(coord[0][0].at("x").get<double>(), 98, 0.01);
  EXPECT_NEAR(coord[0][0].at("y").get<double>(), 97, 0.01);

  const auto look = Look("deploy_inv_fishermanbasket");
  Continue();
  EXPECT_EQ(WrittenEntry(Record(), "win_fishermanbasket").at("state").at("coord"), coord);
  level().common().Entry("win_fishermanbasket").fields.Record("state").Erase("coord");
  Continue();
  EXPECT_EQ(WrittenEntry(Record(), "win_fishermanbasket").at("state").at("coord"), coord);
  Open("inv_fishermanbasket");
  EXPECT_EQ(Look("deploy_inv_fishermanbasket"), look);
}

// A saved box with a ball twice, or walls where its turn puts none, starts afresh.
TEST_F(Basket, AnUnsoundSavedBoxStartsAfresh) {
  PlaceTheAmulet();
  const auto start = Look("deploy_inv_fishermanbasket");
  Do("spr_fishermanbasket_arrow_left");
  Fields state;
  state.Set("ang", 2);
  state.Set("array", Fields::Rows(6, std::vector<int>{-1, 4, 4, 0, 0, -1}));
  level().common().Entry("win_fishermanbasket").fields.Set("state", state);
  Continue();
  Open("inv_fishermanbasket");
  EXPECT_EQ(Look("deploy_inv_fishermanbasket"), start);
  SolveFishermanBasket(*this);
  EXPECT_TRUE(IsDone("win_fishermanbasket"));
}

}  // namespace
}  // namespace qm
