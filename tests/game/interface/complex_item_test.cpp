// The view of a complex item, and the complex items of chapter 1 played through in it.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"
#include "game/rules/item_views.h"

namespace qm {
namespace {

using testing::ElementsAre;

class ItemView : public RoomFixture {
 protected:
  ItemView() : RoomFixture({"rm_mastershouse"}) {}

  std::string OpenView() { return level().interface().GetCurrentInv(); }
};

TEST_F(ItemView, LeavesTheBarUsableAndHandsOverWhatIsLeftInItOnClosing) {
  for (const Name item : {"inv_toolboxplus", "inv_pen", "inv_flatkey"}) Bring(item);
  Do("inv_toolboxplus");
  Drop("inv_pen", "obj_toolboxplus_use_flatkey");
  EXPECT_EQ(OpenView(), "deploy_inv_toolboxplus");
  EXPECT_FALSE(CanPress("spr_toolboxplus_spreader"));

  Drop("inv_flatkey", "obj_toolboxplus_use_flatkey");
  Do("spr_int_deploy_inv_close");
  EXPECT_EQ(OpenView(), "");
  EXPECT_THAT(Inventory(), ElementsAre("inv_pen", "inv_spreader", "inv_sandpaper"));
}

TEST_F(ItemView, TakesNoPartBeforeItsTurn) {
  for (const Name item : {"inv_slingshotplus", "inv_pits"}) Bring(item);
  Do("inv_slingshotplus");
  Drop("inv_pits", "obj_slingshotplus_use_pits");
  EXPECT_FALSE(IsDone("use_pits"));
  EXPECT_TRUE(CanPress("inv_pits"));
}

// The blade is laid where it is drawn once fitted, beside the handle, and not only on the handle.
TEST_F(ItemView, TakesTheSawBladeWhereItGoes) {
  for (const Name item : {"inv_handsawhandleplus", "inv_handsawblade"}) Bring(item);
  Do("inv_handsawhandleplus");
  // The finished saw, still unseen, lies across the middle of the view; the blade's part of it is on the
  // left.
  const std::optional<Rect> saw = scene().FieldBounds("spr_handsawhandleplus_handsaw");
  ASSERT_TRUE(saw);
  ReachItem("inv_handsawblade");
  Drag("inv_handsawblade", Point{saw->Centre().x - 100, saw->Centre().y});
  Settle();
  EXPECT_TRUE(IsDone("use_handsawblade"));
}

// Dororu's casket shows, dashed, only what it takes next: the drop of glue on the broken stump, then the
// dancer's outline on the glued stump, and neither once she stands there, also after a reload. A dashed
// dancer over a dry stump had her carried there and silently refused. Until she stands, the keyhole's cover
// with her engraving is shut, since a key put there earlier is silently refused too.
class Casket : public RoomFixture {
 protected:
  // The yard gives the dancer, the master's house the casket and the glue.
  Casket() : RoomFixture({"rm_yard", "rm_mastershouse"}) {}
};

TEST_F(Casket, DrawsDashedOnlyWhatItTakesNext) {
  constexpr Name kCover = "spr_dororuscasketplus_keyhole_cover";
  const auto dashed = [&] {
    std::vector<std::string> shown;
    for (const Name part : std::initializer_list<Name>{"spr_dororuscasketplus_glue_outline",
                                                       "spr_dororuscasketplus_dancer_outline", kCover})
      if (scene().Exists(part) && scene().Props(part).alp > 0) shown.emplace_back(part);
    return shown;
  };
  // Taken as a player takes them, so that a reload gives them back.
  for (const Name take : {"get_dororuscasketplus", "get_glue", "get_ballerina"}) MarkElsewhere(take);
  Do("inv_dororuscasketplus");
  EXPECT_THAT(dashed(), ElementsAre("spr_dororuscasketplus_glue_outline", kCover));
  Drop("inv_glue", "obj_dororuscasketplus_use_glue");
  EXPECT_THAT(dashed(), ElementsAre("spr_dororuscasketplus_dancer_outline", kCover));
  Restart();
  Settle();
  ReachItem("inv_dororuscasketplus");
  Do("inv_dororuscasketplus");
  EXPECT_THAT(dashed(), ElementsAre("spr_dororuscasketplus_dancer_outline", kCover));
  Drop("inv_ballerina", "obj_dororuscasketplus_use_ballerina");
  EXPECT_THAT(dashed(), ElementsAre());
  Restart();
  Settle();
  ReachItem("inv_dororuscasketplus");
  Do("inv_dororuscasketplus");
  EXPECT_THAT(dashed(), ElementsAre());
}

// An item whose first part must go in before any other draws that part dashed where it goes, until it is in:
// the parts that come after it are silently refused.
TEST_F(ItemView, DrawsDashedThePartThatGoesInFirst) {
  struct FirstPart {
    Name item, outline, part, place;
  };
  for (const FirstPart& row : {
           FirstPart{"inv_slingshotplus", "spr_slingshotplus_band_outline", "inv_hair_binder",
                     "obj_slingshotplus_use_hair_binder"},
           FirstPart{"inv_handsawhandleplus", "spr_handsawhandleplus_blade_outline", "inv_handsawblade",
                     "obj_handsawhandleplus_use_handsawblade"},
       }) {
    SCOPED_TRACE(row.item);
    const auto dashed = [&] { return scene().Exists(row.outline) && scene().Props(row.outline).alp > 0; };
    for (const Name item : {row.item, row.part}) Bring(item);
    Do(row.item);
    EXPECT_TRUE(dashed());
    Drop(row.part, row.place);
    EXPECT_FALSE(dashed());
    Do("spr_int_deploy_inv_close");
  }
}

// Chapter 1's counters stop at the total beside them; chapter 2's keep counting.
TEST_F(ItemView, CountsPiecesUpToTheirTotal) {
  Bring("inv_mineral33");
  for (int piece = 0; piece < 4; ++piece) level().item_views().CountInv("inv_mineral33");
  EXPECT_EQ(scene().Props("txt_inv_mineral33_count").text, "3");
}

struct Recipe {
  std::string item;
  // "inv_<part>" is brought and dropped on its place; any other node is pressed.
  std::vector<std::string> moves;
  std::vector<std::string> left_in_bar;
};

const Recipe kRecipes[] = {
    {"toolboxplus",
     {"inv_flatkey", "spr_toolboxplus_spreader", "spr_toolboxplus_sandpaper"},
     {"inv_spreader", "inv_sandpaper"}},
    {"backpackplus",
     {"inv_earring", "spr_backpackplus_note", "spr_backpackplus_note_big", "spr_backpackplus_note_big2",
      "spr_backpackplus_wrench"},
     {"inv_wrench"}},
    // The finished saw goes into the bar at once.
    {"handsawhandleplus", {"inv_handsawblade", "inv_grindstone"}, {"inv_handsaw"}},
    {"dororuscasketplus",
     {"inv_glue", "inv_ballerina", "inv_windupkey", "obj_dororuscasketplus_clk_note",
      "obj_dororuscasketplus_clk_note1", "spr_dororuscasketplus_pincers",
      "spr_dororuscasketplus_photofragment23", "spr_dororuscasketplus_hair_binder"},
     {"inv_pincers", "inv_photofragment33", "inv_hair_binder"}},
    {"slingshotplus",
     {"inv_hair_binder", "inv_pits", "spr_slingshotplus_loadedslingshot"},
     {"inv_loadedslingshot"}},
    {"recipeplus",
     {"obj_recipeplus_clk_recipeplus", "inv_leaf", "inv_roots", "inv_fruit", "spr_recipeplus_shininglampset"},
     {"inv_shininglampset"}},
    {"emptyframeplus",
     {"inv_photofragment33", "obj_emptyframeplus_sqare_1_clk", "obj_emptyframeplus_sqare_1_clk",
      "obj_emptyframeplus_sqare_2_clk", "obj_emptyframeplus_sqare_3_clk", "obj_emptyframeplus_sqare_4_clk",
      "obj_emptyframeplus_sqare_4_clk", "obj_emptyframeplus_sqare_4_clk",
      "spr_emptyframeplus_stachcoordinates"},
     {"inv_stachcoordinates"}},
};

class EveryComplexItem : public ItemView, public testing::WithParamInterface<Recipe> {};

INSTANTIATE_TEST_SUITE_P(Chapter1, EveryComplexItem, testing::ValuesIn(kRecipes),
                         [](const auto& test) { return test.param.item; });

TEST_P(EveryComplexItem, GivesWayToItsResults) {
  const auto& [item, moves, left_in_bar] = GetParam();
  Bring("inv_" + item);
  Do("inv_" + item);
  for (const std::string& move : moves) {
    if (!move.starts_with("inv_")) {
      Do(move);
      continue;
    }
    if (move == "inv_photofragment33") {
      for (const int piece : {13, 23, 33}) level().common().SetEventDone(Cat("get_photofragment", piece));
    }
    Bring(move);
    Drop(move, Cat("obj_", item, "_use_", GetObjectName(move)));
  }
  EXPECT_EQ(OpenView(), "");
  EXPECT_EQ(Inventory(), left_in_bar);
}

}  // namespace
}  // namespace qm
