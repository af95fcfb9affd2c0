// The mine's entrance played by pointer: the chapter's start, the squad, the truck, the track and the cart,
// the rockfall and the memory wall, with what a reload keeps of each.
#include <gmock/gmock.h>

#include "game/levels/room_fixture.h"
#include "playtest/game/memorywall_solver.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Each test starts past the intro: the constructor waits until see_intro2 is done and presses the
// task dialog away. A test that needs the intro still running has to use
// NearMineEntranceFirstEntry instead.
class NearMineEntrance : public RoomFixture {
 protected:
  NearMineEntrance() : RoomFixture({"rm_nearmineentrance"}, LevelId::level2) { PassScene("see_intro2"); }

  // The wait comes first because the task dialog is looked for after the scene has ended and
  // settled. The loop presses for as long as the dialog can be pressed, so it copes with none, one
  // or several.
  void PassScene(Name event) {
    WaitUntil([&] { return IsDone(event); }, event);
    Settle();
    while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  }
  // Presses through the talk until see_squad1 is recorded, without counting the lines, so a longer
  // or shorter talk needs no change here. The tests that use the truck, the track or the debris
  // call this first.
  void Talk() {
    Do("obj_nearmineentrance_clk_dlg_squad1");
    while (!IsDone("see_squad1")) Do("obj_int_dialog_character_input");
    Settle();
  }
  // What a player can tell about a node: whether it is there, how opaque it is, which frame it
  // shows and whether it takes a press. The defaulted comparison is exact on the doubles too, so a
  // reload has to restore the very same values.
  struct Look {
    bool exists;
    double alp;
    double frame;
    bool pressable;
    friend bool operator==(const Look&, const Look&) = default;
  };
  // A missing node gets one fixed look, all zeros and not pressable, so a node that was gone
  // before a reload matches when it is still gone after it. Existence is tested before the
  // properties are read.
  Look LookOf(Name node) {
    if (!scene().Exists(node)) return {false, 0, 0, false};
    return {true, scene().Props(node).alp, scene().Props(node).frame, CanPress(node)};
  }
  // The close-up is opened again after a restart, with the same items at hand and the same look.
  void ReopenAndCompare(Name gate, const std::vector<std::string>& nodes) {
    // The looks and the items are copied before Reopen, since afterwards the earlier scene can no
    // longer be asked. The items are compared in any order, the looks node by node, and a mismatch
    // prints the node's name.
    std::vector<Look> before;
    before.reserve(nodes.size());
    for (const std::string& node : nodes) before.push_back(LookOf(node));
    const std::vector<std::string> items = Inventory();
    Reopen(gate);
    EXPECT_THAT(Inventory(), testing::UnorderedElementsAreArray(items));
    for (std::size_t n = 0; n < nodes.size(); ++n) EXPECT_TRUE(LookOf(nodes[n]) == before[n]) << nodes[n];
  }
  // The closing button carries the name of the open close-up at its end, so this works while one
  // is open and has to be called before a gate in the room behind it is pressed.
  void CloseUp() { Do(Cat("pnt_int_frame_subroom_rgt_top_", level().subroom().GetCurrentSubRoom())); }
  // The lookup throws when the wall has no entry in the current set, so the close-up must have
  // been opened once before this is called.
  const Fields& Wall() { return Record().CurrentSet().entries.at("win_memorywall").fields; }
};

TEST_F(NearMineEntrance, TheChapterBeginsWithItsThreeItemsOnceAndTheIntroOpensTheFirstTask) {
  EXPECT_THAT(Inventory(), ElementsAre("inv_elf2", "inv_ironcapsule2", "inv_cutters2"));
  EXPECT_FALSE(scene().Props("inv_ironcapsule2").drag);
  EXPECT_EQ(Record().task_current, "see_intro2");
  EXPECT_EQ(scene().Props("rm_nearmineentrance").color_r, 1);
  // After the restart the same three items in the same order show that the chapter's start does
  // not hand them out again, and the missing skip button shows that the intro is not played twice.
  Restart();
  Settle();
  EXPECT_THAT(Inventory(), ElementsAre("inv_elf2", "inv_ironcapsule2", "inv_cutters2"));
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
}

class NearMineEntranceFirstEntry : public RoomFixture {
 protected:
  // With settled false the body starts while the intro may still be playing, which is what lets
  // the test reach the skip button.
  NearMineEntranceFirstEntry()
      : RoomFixture({"rm_nearmineentrance"}, LevelId::level2, {}, /*settled=*/false) {}
};

TEST_F(NearMineEntranceFirstEntry, SkippingTheIntroEndsItAsWatchingItDoes) {
  WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the intro");
  Do("obj_int_dialog_video_skip");
  while (CanPress("obj_int_dialog_task")) Do("obj_int_dialog_task");
  // The first checks are those the watched intro meets in the test above: the event, the current
  // task and the room at full red. The squad must also be ready to talk to.
  EXPECT_TRUE(IsDone("see_intro2"));
  EXPECT_EQ(Record().task_current, "see_intro2");
  EXPECT_EQ(scene().Props("rm_nearmineentrance").color_r, 1);
  EXPECT_TRUE(scene().Props("obj_nearmineentrance_anim").active);
  EXPECT_TRUE(CanPress("obj_nearmineentrance_clk_dlg_squad1"));
}

TEST_F(NearMineEntrance, PimGivesTheLampAndTheTruckOpensWithTheCutters) {
  Talk();
  EXPECT_THAT(Inventory(), testing::Contains("inv_shininglamp"));
  EXPECT_FALSE(scene().Exists("anm_nearmineentrance_people"));
  EXPECT_EQ(scene().Props("anm_nearmineentrance_people_small").alp, 1);

  Do("gzz_nearmineentrance_minertruck");
  // A press without an item brings up the black bar with the text named after the target. The bar
  // is pressed away before the next step.
  Do("obj_minertruck_use_cutters2");
  EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_minertruck_use_cutters2");
  Do("obj_int_blackbartext_transpanent");

  Do("spr_minertruck_bolts15");
  EXPECT_EQ(scene().Props("txt_inv_bolts55_count").text, "1");
  Do("spr_minertruck_adjustablewrench");
  // The reload comes with the bolt and the wrench taken and the chain still uncut. The count stays
  // at 1 afterwards, so the bolt is neither lost nor counted twice.
  ReopenAndCompare(
      "gzz_nearmineentrance_minertruck",
      {"spr_minertruck_bolts15", "spr_minertruck_adjustablewrench", "obj_minertruck_use_cutters2"});
  EXPECT_EQ(scene().Props("txt_inv_bolts55_count").text, "1");
  Drop("inv_cutters2", "obj_minertruck_use_cutters2");
  Drop("inv_shininglamp", "obj_minertruck_use_shininglamp");
  EXPECT_FALSE(scene().Exists("gzz_nearmineentrance_minertruck"));
  EXPECT_TRUE(CanPress("gho_nearmineentrance_intruck"));
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("gho_nearmineentrance_intruck"));
  // The cutters and the lamp were used up on the truck, which leaves the two items from the start
  // and the two picked up here.
  EXPECT_THAT(Inventory(),
              UnorderedElementsAre("inv_elf2", "inv_ironcapsule2", "inv_bolts55", "inv_adjustablewrench"));

  // The scene in the truck is played elsewhere; its win is marked as the scene would mark it.
  level().common().SetEventDone("win_intruck");
  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("gho_nearmineentrance_intruck"));
}

// The bolt and the wrench lie on the chain: until both are taken the cutters do nothing, and go back.
TEST_F(NearMineEntrance, TheCuttersWaitForTheBoltAndTheWrenchOnTheChain) {
  Talk();
  Drop("inv_cutters2", "gzz_nearmineentrance_minertruck");
  ASSERT_TRUE(IsOpen("zz_minertruck"));
  // Three drops are made: with both things on the chain, with the bolt alone left, and with the
  // chain clear. The empty name marks the last round, and the loop breaks before the checks that
  // nothing happened, because that drop is meant to work.
  for (const Name take : {"spr_minertruck_adjustablewrench", "spr_minertruck_bolts15", ""}) {
    Drop("inv_cutters2", "obj_minertruck_use_cutters2");
    if (take.empty()) break;
    EXPECT_FALSE(IsDone("use_cutters2")) << "before " << take;
    EXPECT_THAT(Inventory(), testing::Contains("inv_cutters2"));
    Do(take);
  }
  EXPECT_TRUE(IsDone("use_cutters2"));
  EXPECT_THAT(Inventory(), testing::Not(testing::Contains("inv_cutters2")));
}

TEST_F(NearMineEntrance, TheMendedTrackRunsTheCartOnceAndLooksMendedAfterAReload) {
  Talk();
  Do("gzz_nearmineentrance_debris");
  Do("obj_debris_clk_debris_1");
  Do("spr_debris_sledgehammer");
  CloseUp();
  Do("gzz_nearmineentrance_railtracks");
  Drop("inv_sledgehammer", "obj_railtracks_use_sledgehammer");
  ReopenAndCompare("gzz_nearmineentrance_railtracks",
                   {"anm_railtracks_xx_1", "anm_railtracks_xx_2", "obj_railtracks_use_nuts"});
  // No step of this test picks up the nuts, so they go on through Use, while the sledgehammer and
  // the wrench are taken by hand and put on with Drop.
  Use("inv_nuts", "obj_railtracks_use_nuts");
  CloseUp();
  Do("gzz_nearmineentrance_minertruck");
  Do("spr_minertruck_adjustablewrench");
  CloseUp();
  Do("gzz_nearmineentrance_railtracks");
  Drop("inv_adjustablewrench", "obj_railtracks_use_adjustablewrench");
  // The cart waits for the close-up to be closed, even though the track is already mended. The
  // reload below therefore happens with the cart's run still to come.
  EXPECT_FALSE(IsDone("see_cart"));
  const std::vector<std::string> mended{"vid_railtracks_use_wrench", "spr_railtracks_bolt_1",
                                        "spr_railtracks_bolt_2"};
  // The frame is compared with itself, so this checks the other three parts of the look: the node
  // exists, is fully opaque and takes no press.
  for (const std::string& node : mended)
    EXPECT_TRUE(LookOf(node) == (Look{true, 1, scene().Props(node).frame, false})) << node;
  ReopenAndCompare("gzz_nearmineentrance_railtracks", mended);
  EXPECT_FALSE(scene().Exists("anm_railtracks_xx_3"));
  EXPECT_EQ(scene().Props("spr_nearmineentrance_railtracks_rail_norm").alp, 1);

  CloseUp();
  WaitUntil([&] { return IsDone("see_cart"); }, "the cart");
  Settle();
  EXPECT_TRUE(CanPress("grm_nearmineentrance_minerlane"));
  Do("gzz_nearmineentrance_railtracks");
  Do("spr_railtracks_brokenlever");
  EXPECT_FALSE(scene().Exists("gzz_nearmineentrance_railtracks"));
  // The place where the cart stopped is noted before the restart. Afterwards the cart must stand
  // at that same point with the input free, so its run is shown as finished and not played again.
  const Point cart =
      scene().GetNodePosition(scene().GetNodeFamily("anm_nearmineentrance_cart").children.at(0));
  Restart();
  Settle();
  EXPECT_TRUE(InputIsFree());
  EXPECT_TRUE(CanPress("grm_nearmineentrance_minerlane"));
  EXPECT_EQ(scene().GetNodePosition(scene().GetNodeFamily("anm_nearmineentrance_cart").children.at(0)), cart);
}

TEST_F(NearMineEntrance, NibFetchesTheHandleFromUnderTheBlanketAndComesBack) {
  Talk();
  Do("gzz_nearmineentrance_debris");
  // The elf is refused while the blanket's place is still empty of the blanket item, and dropped
  // on the closed gate he does not open the close-up either. The blanket, dropped on the same gate
  // below, is then put on its own place.
  Drop("inv_elf2", "obj_debris_use_blanket");
  EXPECT_FALSE(IsDone("use_elf_2_1"));
  CloseUp();
  Drop("inv_elf2", "gzz_nearmineentrance_debris");
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "");
  Bring("inv_blanket");
  Drop("inv_blanket", "gzz_nearmineentrance_debris");
  Drop("inv_blanket", "obj_debris_use_blanket");
  ReopenAndCompare("gzz_nearmineentrance_debris", {"anm_debris_plaid", "obj_debris_use_elf2"});
  Drop("inv_elf2", "obj_debris_use_elf2");
  EXPECT_TRUE(IsDone("get_filehandle"));
  // The elf is lent, not used up: he is back in the inventory together with the handle, and a
  // restart keeps both.
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_elf2", "inv_filehandle"}));
  Restart();
  Settle();
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_elf2", "inv_filehandle"}));
}

// Each press turns a tile a quarter turn clockwise; upright is 0.
TEST_F(NearMineEntrance, TheMemoryWallIsSavedFromItsFirstLookAndOpensWhenItsTilesStandUpright) {
  // Reads the saved tiles, not the drawn ones: five numbers from 0 to 3. A press adds one and
  // wraps, so tile 1 goes from 3 to 0 with one press and tile 2 from 1 to 3 with two.
  const auto tiles = [&] { return Wall().Ints("state", 0, 3, 5); };
  const auto press = [&](int tile, int times) {
    for (int n = 0; n < times; ++n) Do(Cat("spr_memorywall_mmg_tile_", tile));
  };
  Do("gzz_nearmineentrance_memorywall");
  EXPECT_EQ(tiles(), (std::vector<int>{3, 1, 0, 2, 3}));
  // Until both geometric parts are in, the tiles take no press and there is no skip button,
  // although the start state is already saved.
  EXPECT_FALSE(CanPress("spr_memorywall_mmg_tile_3"));
  EXPECT_FALSE(CanPress("obj_int_button_skip_button"));
  Do("spr_memorywall_ipbrokenumbrella");
  EXPECT_FALSE(scene().Props("inv_brokenumbrella").drag);
  Use("inv_geometricpart2", "obj_memorywall_use_geometricpart2");
  ReopenAndCompare("gzz_nearmineentrance_memorywall", {"spr_memorywall_part_2", "obj_memorywall_mmg"});
  Use("inv_geometricpart1", "obj_memorywall_use_geometricpart1");
  EXPECT_TRUE(CanPress("obj_int_button_skip_button"));

  press(3, 4);  // Round to where it was.
  EXPECT_EQ(tiles(), (std::vector<int>{3, 1, 0, 2, 3}));
  press(1, 1);
  press(2, 2);
  // The angle reached by turning is kept to compare with the angle rebuilt from the saved number.
  // They must agree exactly, so a turn may leave no remainder behind.
  const double turned = scene().Props("spr_memorywall_mmg_tile_2").ang;
  ReopenAndCompare("gzz_nearmineentrance_memorywall", {"obj_memorywall_mmg"});
  EXPECT_EQ(tiles(), (std::vector<int>{0, 3, 0, 2, 3}));
  EXPECT_DOUBLE_EQ(scene().Props("spr_memorywall_mmg_tile_2").ang, turned);
  Do("obj_int_button_reset_impl");
  EXPECT_EQ(tiles(), (std::vector<int>{3, 1, 0, 2, 3}));
  // Reset returns to the start state, not to upright. The drawn angle is the state times -1.57, so
  // tile 1 at state 3 stands at -4.71.
  EXPECT_DOUBLE_EQ(scene().Props("spr_memorywall_mmg_tile_1").ang, 3 * -1.57);

  // The fewest presses from the start: tile 3 already stands upright.
  press(1, 1);
  // Tile 2 starts at 1 and needs three presses: 2, 3, 0. Tile 4 needs two from 2, and tile 5 one
  // from 3, so the seventh press of all is the one that wins.
  press(2, 3);
  press(4, 2);
  EXPECT_FALSE(IsDone("win_memorywall"));
  press(5, 1);
  EXPECT_TRUE(IsDone("win_memorywall"));
  EXPECT_FALSE(scene().Exists("obj_memorywall_mmg"));
  EXPECT_FALSE(CanPress("obj_int_button_skip_button"));
  EXPECT_TRUE(CanPress("spr_memorywall_nameplate"));
  ReopenAndCompare("gzz_nearmineentrance_memorywall", {"anm_memorywall_open_2", "spr_memorywall_nameplate"});
}

TEST_F(NearMineEntrance, SkippingTheWallTurnsEveryTileOnToUprightBeforeItOpens) {
  Do("gzz_nearmineentrance_memorywall");
  Use("inv_geometricpart1", "obj_memorywall_use_geometricpart1");
  Use("inv_geometricpart2", "obj_memorywall_use_geometricpart2");
  // The skip button has to finish its countdown before a press on it counts.
  WaitUntil([&] { return level().interface().ButtonSkipGetTime() <= 0; });
  // Press leaves the animation running, so the state between the turning and the opening can be
  // looked at.
  Press("obj_int_button_skip_button");
  // The tile three quarters away takes the longest: 0.7065 s. The wall opens 0.3 s after that at the latest.
  Wait(0.9);
  EXPECT_FALSE(IsDone("win_memorywall"));
  EXPECT_FALSE(CanPress("spr_memorywall_mmg_tile_3"));
  // Upright is reached at four quarters of -1.57, which is -6.28, and not by going back to 0: tile
  // 1 goes on from -4.71 in the direction a press would turn it.
  for (int tile = 1; tile <= 5; ++tile)
    EXPECT_DOUBLE_EQ(scene().Props(Cat("spr_memorywall_mmg_tile_", tile)).ang, -6.28) << tile;
  EXPECT_EQ(scene().Props("obj_memorywall_mmg").scale_x, 1);
  WaitUntil([&] { return IsDone("win_memorywall"); }, "the wall to open");
  Settle();
  EXPECT_TRUE(CanPress("spr_memorywall_nameplate"));
}

// Brought back from the lane and the mail office: whatever order its things are taken in, the wall's gate
// stays until all of them and the puzzle piece are.
TEST_F(NearMineEntrance, TheMemoryWallKeepsItsGateUntilEverythingInItAndItsPieceAreTaken) {
  Talk();
  Do("gzz_nearmineentrance_memorywall");
  Do("spr_memorywall_collect");
  Do("spr_memorywall_button13");
  EXPECT_EQ(scene().Props("txt_inv_button33_count").text, "1");
  Use("inv_reward", "obj_memorywall_use_reward");
  Do("spr_memorywall_qksign1");
  EXPECT_EQ(scene().Props("txt_inv_qksign2_count").text, "1");
  Use("inv_geometricpart1", "obj_memorywall_use_geometricpart1");
  Use("inv_geometricpart2", "obj_memorywall_use_geometricpart2");
  // One press takes tile 1 from 3 to 0, so the solver below starts from a reloaded state that is
  // not the start state.
  Do("spr_memorywall_mmg_tile_1");
  Reopen("gzz_nearmineentrance_memorywall");  // Half solved.
  SolveMemoryWall(*this);
  Do("spr_memorywall_nameplate");
  // With the nameplate gone the umbrella is the last thing left, and the gate must still be there
  // to reach it, also after a reload.
  ASSERT_TRUE(CanPress("spr_memorywall_ipbrokenumbrella"));
  ReopenAndCompare("gzz_nearmineentrance_memorywall", {"anm_memorywall_open_1", "anm_memorywall_open_2",
                                                       "spr_memorywall_qksign1", "spr_memorywall_collect"});
  EXPECT_EQ(scene().Props("txt_inv_qksign2_count").text, "1");
  // Taking the last thing closes the close-up by itself and removes the gate, and both caps are
  // then drawn open in the room.
  Do("spr_memorywall_ipbrokenumbrella");
  EXPECT_EQ(level().subroom().GetCurrentSubRoom(), "");
  EXPECT_FALSE(scene().Exists("gzz_nearmineentrance_memorywall"));
  EXPECT_EQ(scene().Props("spr_nearmineentrance_memorywall_cap_1_open").alp, 1);
  EXPECT_EQ(scene().Props("spr_nearmineentrance_memorywall_cap_2_open").alp, 1);
}

TEST_F(NearMineEntrance, AWallSavedOutOfShapeStartsAfresh) {
  // One fault each: too few tiles, a value above 3, a value below 0, and text where numbers
  // belong.
  const std::vector<Fields::Value> unsound{std::vector<int>{0, 0, 0}, std::vector<int>{0, 4, 0, 0, 0},
                                           std::vector<int>{0, -1, 0, 0, 0}, std::string("0 0 0 0 0")};
  // Opened once first so that the wall has an entry to spoil. Each round then overwrites the state
  // and reopens, and both the saved numbers and the drawn angle must be those of the start, the
  // sound tiles of the spoilt state included.
  Do("gzz_nearmineentrance_memorywall");
  for (const Fields::Value& state : unsound) {
    level().common().Entry("win_memorywall").fields.Set("state", state);
    Reopen("gzz_nearmineentrance_memorywall");
    EXPECT_EQ(Wall().Ints("state", 0, 3, 5), (std::vector<int>{3, 1, 0, 2, 3}));
    EXPECT_DOUBLE_EQ(scene().Props("spr_memorywall_mmg_tile_4").ang, 2 * -1.57);
  }
}

}  // namespace
}  // namespace qm
