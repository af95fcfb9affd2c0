// Vuviv's garden: the rules of its two puzzles, and the room played by pointer.
#include <gmock/gmock.h>

#include "game/levels/level1/rm_lillyshouse/fruit_heap.h"
#include "game/levels/level1/rm_lillyshouse/symbol_wheels.h"
#include "game/levels/room_fixture.h"
#include "game/written_record.h"
#include "playtest/game/lillyshouse_solvers.h"

namespace qm {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

// The layers are listed from the bottom, so fruit 0 lies under fruits 1 and 2. Sorting 2 alone
// leaves 0 covered by 1, and a sorted fruit cannot be taken again.
TEST(FruitHeap, ALayerIsFreedOnlyOnceAllAboveItIsSorted) {
  FruitHeap heap({1, 2, 2});
  heap.Sort(2);
  EXPECT_FALSE(heap.CanTake(0));
  EXPECT_FALSE(heap.CanTake(2));
  heap.Sort(1);
  EXPECT_TRUE(heap.CanTake(0));
  EXPECT_FALSE(heap.IsSolved());
  heap.Sort(0);
  EXPECT_TRUE(heap.IsSolved());
}

TEST(FruitHeap, StartsAfreshFromWhatNoUnfinishedGameLeaves) {
  // Besides the lists of the wrong length, {1, 1, 0} has the bottom fruit sorted while fruit 2
  // still lies on it, which no order of play allows, and {1, 1, 1} is a finished heap. Each gives
  // an unsorted heap rather than a partly restored one.
  for (const auto& saved : std::vector<std::vector<int>>{{}, {0, 1}, {1, 1, 0}, {1, 1, 1}, {0, 0, 1, 1}}) {
    FruitHeap heap({1, 2, 2});
    heap.Resume(saved);
    EXPECT_THAT(heap.Sorted(), testing::ElementsAre(0, 0, 0)) << testing::PrintToString(saved);
  }
}

TEST(SymbolWheels, OpenAfterSevenTurnsAndAreRestoredOnlyFromTheirOwnSymbols) {
  SymbolWheels wheels;
  for (const int wheel : {3, 1, 3, 1, 3}) wheels.Turn(wheel);
  // Wheel 3 has had three turns, wheel 1 two and wheel 2 none. Wheels 1 and 2 still need one turn
  // each, and the higher number is the one named.
  EXPECT_EQ(wheels.LastWrongWheel(), 2);

  SymbolWheels::Cycles cycles = wheels.ToCycles();
  SymbolWheels restored = SymbolWheels::FromCycles(cycles).value();
  for (const int wheel : {2, 1}) restored.Turn(wheel);
  EXPECT_EQ(restored.LastWrongWheel(), std::nullopt);

  // Swapping two neighbours keeps the symbols but breaks their order round the wheel, so no number
  // of turns could have led there.
  std::swap(cycles[0][1], cycles[0][2]);
  EXPECT_FALSE(SymbolWheels::FromCycles(cycles));
  // Three wheels of five have the right shape but hold foreign symbols; the next line has the
  // wrong shape.
  EXPECT_FALSE(SymbolWheels::FromCycles(SymbolWheels::Cycles(3, std::vector<int>(5, 9))));
  EXPECT_FALSE(SymbolWheels::FromCycles({{1, 2, 3}}));
}

class LillysHouse : public RoomFixture {
 protected:
  LillysHouse() : RoomFixture({"rm_street", "rm_lillyshouse"}) {}

  void Leave() {
    Press(Point{20, 400});
    Settle();
  }
  // Serves both conversations, so each must have exactly three lines; the number of task cards
  // after them may vary.
  void TalkToTheEnd() {
    for (int line = 1; line <= 3; ++line) Do("obj_int_dialog_character_input");
    while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  }
  // Ends with the greenhouse close-up open, so callers can move fruit at once.
  void SetUpTheCrates() {
    Do("gzz_lillyshouse_chest");
    Do("spr_chest_crate_2");
    Leave();
    // One crate of the two is not enough: the close-up stays shut, and the fence's gate is pressed
    // next without leaving anything.
    Drop("inv_crate22", "gzz_lillyshouse_greenhouse");
    Do("gzz_lillyshouse_fence");
    // The watering pot has to be taken before this crate can be reached.
    EXPECT_FALSE(CanPress("spr_fence_crate_1"));
    Do("spr_fence_wateringpot");
    Do("spr_fence_crate_1");
    Leave();
    Drop("inv_crate22", "gzz_lillyshouse_greenhouse");
    EXPECT_FALSE(CanPress("spr_greenhouse_fruit_1_2"));
    // The heap's top fruit is lit as the one to take only once the crates stand ready.
    EXPECT_LT(scene().Props("spr_greenhouse_fruit_1_2").color_r, 1);
    Drop("inv_crate22", "obj_greenhouse_use_crate");
    EXPECT_EQ(scene().Props("spr_greenhouse_fruit_1_2").color_r, 1);
  }
};

// The room's greenhouse shows the same heap, crates and fruit as its close-up.
TEST_F(LillysHouse, AHalfSortedHeapResumesWithTheSameFruitInTheCratesAndTheRoomShowsIt) {
  EXPECT_TRUE(Shown("spr_lillyshouse_greenhouse_heap"));
  EXPECT_FALSE(Shown("spr_lillyshouse_greenhouse_crates"));
  SetUpTheCrates();
  // The first number in a fruit's name is its crate. Crate 2 refuses fruit 1_2, which is therefore
  // still in the heap for the next drop.
  Drop("spr_greenhouse_fruit_1_2", "obj_greenhouse_use_fruit_2");
  Drop("spr_greenhouse_fruit_1_2", "obj_greenhouse_use_fruit_1");
  Drop("spr_greenhouse_fruit_2_1", "obj_greenhouse_use_fruit_2");
  Reopen("gzz_lillyshouse_greenhouse");
  EXPECT_EQ(scene().Props("spr_greenhouse_fruit_2_1_use").alp, 1);
  EXPECT_FALSE(CanPress("spr_greenhouse_fruit_2_1"));
  EXPECT_TRUE(CanPress("spr_greenhouse_fruit_1_1"));
  EXPECT_TRUE(Shown("spr_lillyshouse_greenhouse_heap"));
  EXPECT_TRUE(Shown("spr_lillyshouse_greenhouse_crates"));
  EXPECT_FALSE(Shown("spr_lillyshouse_greenhouse_sorted"));

  SolveGreenhouse(*this);
  Reopen("gzz_lillyshouse_greenhouse");
  EXPECT_FALSE(Shown("spr_lillyshouse_greenhouse_heap"));
  EXPECT_TRUE(Shown("spr_lillyshouse_greenhouse_sorted"));
  EXPECT_TRUE(Shown("spr_lillyshouse_greenhouse_fruit"));
  Do("spr_greenhouse_fruit");
  EXPECT_FALSE(Shown("spr_lillyshouse_greenhouse_fruit"));
  Do("spr_greenhouse_hose");
  // The gate goes only now that both the fruit and the hose are taken.
  EXPECT_FALSE(scene().Exists("gzz_lillyshouse_greenhouse"));
}

TEST_F(LillysHouse, TheHeapCanBeResetAndSkipped) {
  SetUpTheCrates();
  Drop("spr_greenhouse_fruit_1_2", "obj_greenhouse_use_fruit_1");
  Do("obj_int_button_reset_impl");
  EXPECT_TRUE(CanPress("spr_greenhouse_fruit_1_2"));
  Wait(120);  // The skip button recharges.
  Do("obj_int_button_skip_impl");
  EXPECT_TRUE(CanPress("spr_greenhouse_fruit"));
}

TEST_F(LillysHouse, TheMoonvineGivesItsLeafAndTheMownChestItsTools) {
  Do("gzz_lillyshouse_fence");
  Do("obj_fence_use_plant");
  Bring("inv_plant");
  Drop("inv_plant", "obj_fence_use_plant");
  Reopen("gzz_lillyshouse_fence");
  Do("obj_fence_clk_leaf");
  Do("spr_fence_collect");

  Reopen("gzz_lillyshouse_chest");
  // Reads the written record anew at each call, so it shows what a saved game would hold and not
  // just what the scene draws.
  const auto wheels = [&] { return WrittenEntry(Record(), "win_chest").at("state"); };
  EXPECT_EQ(wheels(), nlohmann::json({{1, 2, 3, 5, 7}, {3, 2, 4, 8, 6}, {1, 2, 4, 9, 5}}));
  Do("obj_chest_use_wateringpotwithfuel");
  Bring("inv_wateringpotwithfuel");
  Drop("inv_wateringpotwithfuel", "obj_chest_use_wateringpotwithfuel");
  EXPECT_FALSE(CanPress("obj_chest_clk_1"));
  Do("obj_chest_clk_trimmer");
  Do("obj_chest_clk_2");
  Reopen("gzz_lillyshouse_chest");
  EXPECT_THAT(scene().Props("spr_chest_icon_2_1").res, testing::EndsWith("runner_2"));
  // A turn moves the wheel's first symbol to its end: {3, 2, 4, 8, 6} becomes {2, 4, 8, 6, 3},
  // hence symbol 2 in the first place above.
  EXPECT_EQ(wheels().at(1), nlohmann::json({2, 4, 8, 6, 3}));
  SolveChest(*this);
  Do("spr_chest_shovel");
  Reopen("gzz_lillyshouse_chest");
  Do("spr_chest_nippers");
  // The match is exact, so the used plant and the fuelled watering pot must be gone too.
  EXPECT_THAT(Inventory(), UnorderedElementsAre("inv_leaf", "inv_shovel", "inv_nippers"));
}

TEST_F(LillysHouse, AGameClosedDuringTheSecondConversationBeginsItAgain) {
  Do("obj_lillyshouse_clk_dlg_vuviv1");
  TalkToTheEnd();
  EXPECT_THAT(Inventory(), UnorderedElementsAre("inv_ironflower", "inv_recipeplus"));
  Bring("inv_object");
  Drop("inv_object", "obj_lillyshouse_use_object");
  Restart();
  Settle();
  // Nothing is clicked or dropped after the restart: the conversation has to start by itself, from
  // its first line, or the object already given would be lost without its reward.
  TalkToTheEnd();
  EXPECT_THAT(Inventory(), Contains("inv_chemical"));
  EXPECT_FALSE(scene().Exists("grm_street_yard"));
}

}  // namespace
}  // namespace qm
