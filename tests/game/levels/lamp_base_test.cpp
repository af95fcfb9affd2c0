// The lamp base, brewed by pointer at Vuviv's workbench.
#include <algorithm>

#include "game/levels/drawn_pictures.h"
#include "game/levels/room_fixture.h"
#include "playtest/game/lampbase_solver.h"

namespace qm {
namespace {

std::string Bench(Name kind, Name part) { return Cat(kind, "_makingshininglampbase_", part); }

class LampBase : public RoomFixture {
 protected:
  LampBase() : RoomFixture({"rm_lillyshouse", "mg_makingshininglampbase"}) {
    Bring("inv_shininglampset");
    Drop("inv_shininglampset", Bench("obj", "use_shininglampset"));
  }

  void AddIngredients() {
    Drop(Bench("spr", "grass"), Bench("obj", "use_mortar"));
    for (const Name cut : {"fruit", "root"}) Drop(Bench("spr", cut), Bench("obj", "use_cutting"));
  }
  void Pour(int jar) { Drop(Bench("anm", Cat("bank", jar)), Bench("obj", "use_mortar")); }
  int StepsDone() {
    return level().common().Entry("win_makingshininglampbase").fields.Int("current", 0, 5).value();
  }
};

class BareBench : public RoomFixture {
 protected:
  BareBench() : RoomFixture({"rm_lillyshouse", "mg_makingshininglampbase"}) {}
  bool ShowsThePlattersPlace() {
    return std::ranges::any_of(DrawnPictures(scene()),
                               [](const std::string& res) { return res.ends_with("platter_wanted"); });
  }
};

// The empty table shows, dashed, where the lamp set is to be laid out, until it is: it said nothing of it.
TEST_F(BareBench, ShowsWhereTheLampSetGoesUntilItIsLaidOut) {
  EXPECT_TRUE(ShowsThePlattersPlace());
  Bring("inv_shininglampset");
  Drop("inv_shininglampset", Bench("obj", "use_shininglampset"));
  ASSERT_TRUE(IsDone("use_shininglampset"));
  EXPECT_FALSE(ShowsThePlattersPlace());
}

// The set is taken wherever it is laid on the table, on the empty basket at its side too, which it was not.
TEST_F(BareBench, TakesTheLampSetOnTheTablesBasket) {
  Bring("inv_shininglampset");
  ReachItem("inv_shininglampset");
  Drag("inv_shininglampset", Point{-80, 340});
  Settle();
  EXPECT_TRUE(IsDone("use_shininglampset"));
}

TEST_F(LampBase, AWrongOrEarlyJarSpoilsTheBrewAndAMisplacedIngredientDoesNot) {
  Drop(Bench("spr", "root"), Bench("obj", "use_cutting"));
  Drop(Bench("spr", "fruit"), Bench("obj", "use_mortar"));
  Drop(Bench("spr", "grass"), Bench("obj", "use_cutting"));
  EXPECT_EQ(StepsDone(), 1);
  Pour(1);
  EXPECT_EQ(StepsDone(), 0);
  AddIngredients();
  EXPECT_EQ(StepsDone(), 3);
  Pour(3);
  for (const Name act : {"root_cutting", "use_bank3", "explosion"})
    EXPECT_EQ(scene().Props(Bench("anm", act)).alp, 0) << act;
  EXPECT_EQ(StepsDone(), 0);
}

TEST_F(LampBase, IsTakenUpAgainAfterARestartWonAndTaken) {
  AddIngredients();
  Pour(1);
  Restart();
  Settle();
  Pour(2);  // Too late to do harm.
  EXPECT_EQ(StepsDone(), 4);
  SolveLampBase(*this);
  Restart();
  Settle();
  Do(Bench("obj", "get_object"));
  EXPECT_EQ(Inventory(), std::vector<std::string>{"inv_object"});
  EXPECT_EQ(CurrentRoom(), "rm_lillyshouse");
}

TEST_F(LampBase, IsTakenUpAgainAfterLeavingAndCanBeResetAndSkipped) {
  AddIngredients();
  level().common().SetEventDone("see_neighbor");
  Do("grm_makingshininglampbase_lillyshouse");
  level().common().GotoRoom("mg_makingshininglampbase");
  Settle();
  EXPECT_EQ(StepsDone(), 3);
  Do("obj_int_button_reset_impl");
  EXPECT_EQ(StepsDone(), 0);
  level().interface().ButtonSkipReload(0);
  Do("obj_int_button_skip_button");
  Do(Bench("obj", "get_object"));
  EXPECT_EQ(Inventory(), std::vector<std::string>{"inv_object"});
}

// The recipe opens with a remark about it. Just below the paper its caption would cross the Leave sign, and
// above it the remark's bar would hide it: so it stands below, beside the sign, where it can be read.
TEST_F(LampBase, TheOpenRecipeSaysHowItIsPutAwayClearOfTheRemarkAndTheWayOut) {
  Do(Bench("spr", "note"));
  Settle();
  const Rect line = *scene().FieldBounds(Bench("spr", "note_big_caption"));
  const Rect bar = *DrawnBox(scene(), "obj_int_blackbartext");
  const Rect sign = *DrawnBox(scene(), "grm_makingshininglampbase_lillyshouse", /*faded_too=*/false);
  EXPECT_GE(line.y, bar.y + bar.h);
  EXPECT_LE(line.x + line.w, sign.x) << "beside the Leave sign";
  EXPECT_GE(line.x, 0);
  EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_makingshininglampbase_note");
}

TEST_F(LampBase, ReplayBeginsWithTheTableLaid) {
  level().saved.profile_data.Set(SetId::scr).common.currentroom = "mg_makingshininglampbase_scr";
  level().common().LevelSwitch(LevelId::levelscr);
  SolveLampBase(*this);
  EXPECT_TRUE(Record().Set(SetId::scr).Find("win_makingshininglampbase_scr")->done);
  EXPECT_FALSE(Record().Set(SetId::std).Find("win_makingshininglampbase")->done);
}

}  // namespace
}  // namespace qm
