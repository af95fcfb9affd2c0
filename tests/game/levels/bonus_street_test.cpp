// The bonus chapter's street played by pointer: the barrier, the wired gate, the flower shop and its search,
// the hole in the road and the ruin of Lilly's house, with the game closed and continued where it matters.
#include <gmock/gmock.h>

#include <algorithm>

#include "game/levels/item_stand_ins.h"
#include "game/levels/room_fixture.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

// What other places of the chapter give and the street takes; their nodes stand in for those places' own
// until they are built. The thin broom's "+" is lit by the street's twigs.
constexpr Name kBroughtItems[] = {"inv_buttonext", "inv_metalflowerext", "inv_tongsext",
                                  "inv_workinghairdryerext", "inv_thinbroomext"};

void AddStandIns(Catalog& catalog) {
  AddItemStandIns(catalog, "levelext_inv_hub", {std::begin(kBroughtItems), std::end(kBroughtItems)},
                  {"inv_thinbroomext"});
}

constexpr Name kPlus = "assets/levels/common/common_res/plus";
constexpr Name kHum = "assets/levels/common/audio/levelext/aud_electr_env";
constexpr Name kWinMusic = "assets/levels/common/audio/aud_tention4_mus";
constexpr Name kSearchGate = "gzz_flowershopext_flowershopextzz";

class BonusStreet : public RoomFixture {
 protected:
  BonusStreet() : RoomFixture({"rm_standin", "rm_streetext"}, LevelId::levelext, AddStandIns, false) {
    // The main street's intro leaves its key task open.
    level().saved.profile_data.task_current = "see_intro4";
    WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the barrier's film");
    Do("obj_int_dialog_video_skip");
    barrier_remark_ = Remark();
    CloseTaskDialogs();
  }

  bool IsOn(Name node) {
    return scene().Exists(node) && scene().Props(node).input && scene().Props(node).active;
  }
  std::string OpenCloseUp() { return level().subroom().GetCurrentSubRoom(); }
  int Held(Name item) { return static_cast<int>(std::ranges::count(Inventory(), std::string(item))); }
  int Started(Name path) {
    const std::vector<SoundRequest> started = host().sound.TakeStarted();
    return static_cast<int>(std::ranges::count(started, std::string(path), &SoundRequest::path));
  }
  // An item that another place makes, with the event that gives it.
  void BringFrom(Name event, Name item) {
    level().common().SetEventDone(event);
    Bring(item);
  }
  void Use(Name item, Name place) { Drop(item, place); }

  // The shop as far as its first door: the blade found, the lianas cut, the horn taken, the chain pulled.
  void ClearTheDoor() {
    Do("gzz_streetext_lillyhousegateext");
    Do("spr_lillyhousegateext_brokenprunersext");
    Leave();
    Do("gzz_streetext_flowershopext");
    Do("spr_flowershopext_fileext");
    Do("spr_flowershopext_prunershalfext");
    BringFrom("get_prunersext", "inv_prunersext");
    Use("inv_prunersext", "obj_flowershopext_use_prunersext");
    Do("spr_flowershopext_gramophonehornext");
    Do("obj_flowershopext_clk_chestringext");
    Leave();
  }
  // The ring for the door, from under the drawer that the hooked liana fishes out of the hole.
  void FetchTheRing() {
    Do("gzz_streetext_holeincobblestoneroadext");
    BringFrom("get_lianawithhookext", "inv_lianawithhookext");
    Use("inv_lianawithhookext", "obj_holeincobblestoneroadext_use_lianawithhookext");
    Leave();
    Do("gzz_streetext_destroyedhouseext");
    Use("inv_naildrawerext", "obj_destroyedhouseext_use_naildrawerext");
    Leave();
  }
  void FitTheButton() {
    BringFrom("get_buttonext", "inv_buttonext");
    Use("inv_buttonext", "obj_flowershopext_use_buttonext");
  }
  void FitTheRing() { Use("inv_chestringext", "obj_flowershopext_use_chestringext"); }
  void OpenTheShop() {
    ClearTheDoor();
    FetchTheRing();
    Do("gzz_streetext_flowershopext");
    FitTheButton();
    FitTheRing();
  }
  std::string Found(int n) { return Cat("spr_flowershopextzz_ho_obj", n); }

  std::string barrier_remark_;
};

// The whole street in the order of the story, with the game closed and continued between the steps: after
// that the room looks as it did, and its close-ups are gone once everything in them is done.
TEST_F(BonusStreet, IsPlayedThroughInTheOrderOfTheStory) {
  OpenTheShop();
  Restart();
  Settle();
  Do("gzz_streetext_flowershopext");
  Do(kSearchGate);
  for (int n = 1; n <= 6; ++n) Do(Found(n));
  Do("obj_int_dialog_ho_button");
  Leave();
  Leave();
  Use("inv_rubberglovesext", "gzz_streetext_lillyhousegateext");
  Use("inv_rubberglovesext", "obj_lillyhousegateext_use_rubberglovesext");
  EXPECT_TRUE(IsOn("grm_streetext_lillyhouseext"));

  // What Vuviv's house and Ruzazo's give comes back here.
  Restart();
  Settle();
  BringFrom("get_tongsext", "inv_tongsext");
  Use("inv_tongsext", "gzz_streetext_holeincobblestoneroadext");
  Use("inv_tongsext", "obj_holeincobblestoneroadext_use_tongsext");
  EXPECT_FALSE(scene().Exists("gzz_streetext_holeincobblestoneroadext"));
  level().common().SetEventDone("get_drawersymbol_4_1ext");
  Use("inv_drawersymbol22ext", "gzz_streetext_destroyedhouseext");
  Use("inv_drawersymbol22ext", "obj_destroyedhouseext_use_drawersymbol_4");
  Do("spr_destroyedhouseext_destaplerext");
  Leave();
  BringFrom("get_metalflowerext", "inv_metalflowerext");
  Use("inv_metalflowerext", "gzz_streetext_flowershopext");
  Use("inv_metalflowerext", "obj_flowershopext_use_metalflowerext");
  Do("spr_flowershopext_twigs33ext");
  Do("spr_flowershopext_hairdryerboxsymbolext");
  EXPECT_FALSE(scene().Exists("gzz_streetext_flowershopext"));

  Restart();
  Settle();
  BringFrom("get_workinghairdryerext", "inv_workinghairdryerext");
  Use("inv_workinghairdryerext", "gzz_streetext_destroyedhouseext");
  Use("inv_workinghairdryerext", "obj_destroyedhouseext_use_workinghairdryerext");
  Do("spr_destroyedhouseext_tinopenerext");
  Do("spr_destroyedhouseext_soporificflowerext");
  Do("spr_destroyedhouseext_note");
  EXPECT_EQ(Remark(), "bbt_destroyedhouseext_note");
  Do("spr_destroyedhouseext_note_big");
  EXPECT_TRUE(scene().Exists("gzz_streetext_destroyedhouseext")) << "the puzzle piece still lies there";
  Do("spr_destroyedhouseext_collect");
  Do("spr_streetext_collect_morph_item");

  for (int entry = 0; entry < 2; ++entry) {
    for (const Name gate : {"gzz_streetext_lillyhousegateext", "gzz_streetext_flowershopext",
                            "gzz_streetext_holeincobblestoneroadext", "gzz_streetext_destroyedhouseext"})
      EXPECT_FALSE(scene().Exists(gate)) << gate;
    EXPECT_FALSE(scene().Exists("obj_streetext_morph"));
    EXPECT_TRUE(Shown("spr_streetext_flowershopext_door_1_open"));
    EXPECT_TRUE(IsOn("grm_streetext_lillyhouseext"));
    for (const Name item :
         {"inv_destaplerext", "inv_tinopenerext", "inv_soporificflowerext", "inv_twigs33ext",
          "inv_hairdryerboxsymbolext", "inv_gramophonehornext", "inv_fileext"})
      EXPECT_THAT(Inventory(), Contains(item)) << item;
    for (const Name item :
         {"inv_rubberglovesext", "inv_chestringext", "inv_naildrawerext", "inv_drawersymbol22ext"})
      EXPECT_THAT(Inventory(), Not(Contains(item))) << item;
    Restart();
    Settle();
  }
}

TEST_F(BonusStreet, TheBarrierPlaysOnceAndHandsTheKeyTaskOn) {
  EXPECT_TRUE(IsDone("see_barrier"));
  EXPECT_EQ(barrier_remark_, "bbt_streetext_see_barrier");
  EXPECT_EQ(level().saved.profile_data.task_current, "see_barrier");
  EXPECT_TRUE(scene().Props("obj_streetext_anim").active);
  EXPECT_THAT(Loops(), Not(Contains("assets/levels/common/audio/levelext/aud_street_obstacle")));

  Restart();
  Settle();
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
  EXPECT_TRUE(IsDone("opn_streetext"));
  EXPECT_THAT(Loops(), Contains("assets/levels/common/audio/levelext/aud_street_env"));
}

TEST_F(BonusStreet, TheGateHumsWhileInViewAndTheGlovesOpenTheWayOn) {
  Do("gzz_streetext_lillyhousegateext");
  EXPECT_THAT(Loops(), Contains(kHum));
  Do("obj_lillyhousegateext_use_rubberglovesext");
  EXPECT_EQ(Remark(), "bbt_lillyhousegateext_use_rubberglovesext");
  EXPECT_EQ(scene().Props("anm_lillyhousegateext_static").alp, 1) << "the wires are back at rest";
  Do("spr_lillyhousegateext_brokenprunersext");
  EXPECT_THAT(Inventory(), Contains("inv_brokenprunersext"));
  EXPECT_FALSE(scene().Props("inv_brokenprunersext").drag) << "it opens in its view";
  Leave();
  EXPECT_THAT(Loops(), Not(Contains(kHum)));
  EXPECT_FALSE(scene().Exists("spr_streetext_lillyhousegateext_scissors"));

  // The search's win gives the gloves; a drop on the gate opens it first.
  BringFrom("win_flowershopextzz", "inv_rubberglovesext");
  Use("inv_rubberglovesext", "gzz_streetext_lillyhousegateext");
  EXPECT_EQ(OpenCloseUp(), "zz_lillyhousegateext");
  EXPECT_THAT(Inventory(), Contains("inv_rubberglovesext"));
  Use("inv_rubberglovesext", "obj_lillyhousegateext_use_rubberglovesext");
  EXPECT_TRUE(IsDone("use_rubberglovesext"));
  // That was the gate's last step: it closes and its gate goes.
  EXPECT_EQ(OpenCloseUp(), "");
  EXPECT_FALSE(scene().Exists("gzz_streetext_lillyhousegateext"));
  for (int entry = 0; entry < 2; ++entry) {
    EXPECT_THAT(Inventory(), Not(Contains("inv_rubberglovesext")));
    EXPECT_TRUE(IsOn("grm_streetext_lillyhouseext"));
    EXPECT_TRUE(Shown("spr_streetext_lillyhousegateext_wires_after"));
    EXPECT_FALSE(scene().Exists("spr_streetext_lillyhousegateext_wires_before"));
    EXPECT_FALSE(scene().Exists("anm_streetext_zz_gate"));
    Restart();
    Settle();
  }
}

TEST_F(BonusStreet, TheLianasGoBeforeTheChainAndWhatTheyHidFliesIntoTheBar) {
  Do("gzz_streetext_flowershopext");
  EXPECT_FALSE(CanPress("obj_flowershopext_use_prunersext")) << "nothing to cut with yet";
  EXPECT_FALSE(CanPress("spr_flowershopext_gramophonehornext"));
  Do("spr_flowershopext_fileext");
  Do("spr_flowershopext_prunershalfext");
  EXPECT_EQ(scene().Props("inv_brokenprunersext_plus").res, kPlus);
  Do("obj_flowershopext_use_prunersext");
  EXPECT_EQ(Remark(), "bbt_flowershopext_use_prunersext");

  // The button does not go on a door still overgrown.
  BringFrom("get_buttonext", "inv_buttonext");
  Use("inv_buttonext", "obj_flowershopext_use_prunersext");
  EXPECT_FALSE(IsDone("use_buttonext"));
  // The pruners cut the lianas where they coil low by the step too, not only over the door.
  BringFrom("get_prunersext", "inv_prunersext");
  const Rect shop = Bounds("zz_flowershopext");
  ReachItem("inv_prunersext");
  Drag("inv_prunersext", Point{shop.x + (10.0 + 360) / 720 * shop.w, shop.y + (150.0 + 240) / 480 * shop.h});
  Settle();
  EXPECT_TRUE(IsDone("get_lianaext"));
  EXPECT_THAT(Inventory(), Contains("inv_lianaext"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_prunersext")));
  EXPECT_FALSE(scene().Exists("spr_flowershopext_lianaext"));
  // The chain can be pulled only once the horn caught in front of it is gone.
  const std::vector<QuestRow> rows = LevelExtQuest();
  const QuestRow& chain = *std::ranges::find(rows, "clk_chestringext", &QuestRow::event);
  EXPECT_FALSE(CanPress("obj_flowershopext_clk_chestringext"));
  EXPECT_FALSE(level().progress().IsOpenTask(chain));
  Do("spr_flowershopext_gramophonehornext");
  EXPECT_TRUE(level().progress().IsOpenTask(chain));

  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("spr_streetext_flowershopext_liana"));
  EXPECT_FALSE(scene().Exists("spr_streetext_flowershopext_file"));
  Do("gzz_streetext_flowershopext");
  EXPECT_FALSE(scene().Exists("anm_flowershopext_door_1_xx"));
  EXPECT_FALSE(Shown("anm_flowershopext_lianas_off"));
  EXPECT_TRUE(Shown("anm_flowershopext_door_1_open_xx"));
  EXPECT_THAT(Inventory(), Contains("inv_gramophonehornext"));
  EXPECT_TRUE(CanPress("obj_flowershopext_use_buttonext"));

  EXPECT_TRUE(Shown("spr_streetext_flowershopext_door_1_close"));
  // The padlock in the chain's middle pulls the chain, though the brass flower's place reaches down to it.
  const Rect door = Bounds("zz_flowershopext");
  Press(Point{door.x + (12.0 + 360) / 720 * door.w, door.y + (70.0 + 240) / 480 * door.h});
  Settle();
  EXPECT_TRUE(IsDone("clk_chestringext"));
  EXPECT_FALSE(scene().Exists("anm_flowershopext_door_1_open_xx"));
  EXPECT_TRUE(Shown("anm_flowershopext_anm_door_1_open_hh1"));
  // The lane behind the close-up no longer draws the chain on the door, only the ring it left; the snapped
  // chain lies on the mat, there as close up, so that what the pull did stays in sight.
  EXPECT_FALSE(Shown("spr_streetext_flowershopext_door_1_close"));
  EXPECT_TRUE(Shown("spr_streetext_flowershopext_door_1_ring"));
  EXPECT_TRUE(Shown("spr_streetext_flowershopext_chain_fallen"));
  EXPECT_TRUE(Shown("spr_flowershopext_chain_fallen"));
  // The hook only hangs from the empty socket.
  BringFrom("get_metalhookext", "inv_metalhookext");
  Use("inv_metalhookext", "obj_flowershopext_use_chestringext");
  EXPECT_EQ(Remark(), "bbt_flowershopex_use_metalhookext");
  EXPECT_THAT(Inventory(), Contains("inv_metalhookext"));
}

TEST_F(BonusStreet, TheRingComesFromUnderTheDrawerThatTheHookedLianaFishesUp) {
  Do("gzz_streetext_holeincobblestoneroadext");
  Do("obj_holeincobblestoneroadext_use_lianawithhookext");
  EXPECT_EQ(Remark(), "bbt_holeincobblestoneroadext_use_lianawithhookext");
  BringFrom("get_lianawithhookext", "inv_lianawithhookext");
  Use("inv_lianawithhookext", "obj_holeincobblestoneroadext_use_lianawithhookext");
  EXPECT_TRUE(IsDone("get_naildrawerext"));
  Leave();
  Do("gzz_streetext_destroyedhouseext");
  Use("inv_naildrawerext", "obj_destroyedhouseext_use_naildrawerext");
  EXPECT_TRUE(IsDone("get_chestringext"));
  EXPECT_THAT(Inventory(), Contains("inv_chestringext"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_naildrawerext")));

  Reopen("gzz_streetext_destroyedhouseext");
  EXPECT_FALSE(scene().Exists("spr_destroyedhouseext_chestringext"));
  EXPECT_FALSE(scene().Exists("anm_destroyedhouseext_nails_xx"));
  EXPECT_TRUE(Shown("anm_destroyedhouseext_nails"));
  EXPECT_THAT(Inventory(), Contains("inv_chestringext"));
}

// Either fitting may go on first; the door opens with the second, and the search behind it starts empty.
TEST_F(BonusStreet, TheButtonFirstLeavesTheDoorShutUntilTheRingIsOn) {
  ClearTheDoor();
  FetchTheRing();
  Do("gzz_streetext_flowershopext");
  // The ring's socket is on the door, but the gate wants the button in place first.
  Leave();
  Use("inv_chestringext", "gzz_streetext_flowershopext");
  EXPECT_EQ(OpenCloseUp(), "");
  Do("gzz_streetext_flowershopext");
  FitTheButton();
  EXPECT_TRUE(Shown("anm_flowershopext_anm_door_1_open1"));
  EXPECT_FALSE(IsOn(kSearchGate));
  // The remark says what the door still waits for, in the place of the one about the missing button.
  EXPECT_EQ(Remark(), "bbt_flowershopext_use_buttonext_first");
  Leave();
  EXPECT_TRUE(scene().Exists("spr_streetext_flowershopext_door_1_close"));

  Use("inv_chestringext", "gzz_streetext_flowershopext");
  EXPECT_EQ(OpenCloseUp(), "zz_flowershopext");
  FitTheRing();
  EXPECT_TRUE(IsDone("use_chestringext"));
  EXPECT_TRUE(Shown("anm_flowershopext_anm_door_1_open1_2"));
  EXPECT_FALSE(scene().Exists("anm_flowershopext_anm_door_1_open1"));
  EXPECT_TRUE(IsOn(kSearchGate));
  EXPECT_TRUE(level().common().IsEventStart("win_flowershopextzz"));
  Leave();
  EXPECT_TRUE(Shown("spr_streetext_flowershopext_door_1_open"));
  EXPECT_FALSE(scene().Exists("spr_streetext_flowershopext_door_1_close"));
}

// With the button fitted while the rusted chain still bars the door, the remark speaks of the chain first,
// since the ring's socket takes nothing until the chain is off.
TEST_F(BonusStreet, TheButtonBeforeTheChainSaysTheChainHasToComeOff) {
  Do("gzz_streetext_lillyhousegateext");
  Do("spr_lillyhousegateext_brokenprunersext");
  Leave();
  Do("gzz_streetext_flowershopext");
  Do("spr_flowershopext_prunershalfext");
  BringFrom("get_prunersext", "inv_prunersext");
  Use("inv_prunersext", "obj_flowershopext_use_prunersext");
  Do("spr_flowershopext_gramophonehornext");
  FitTheButton();
  EXPECT_EQ(Remark(), "bbt_flowershopext_use_buttonext_chain");
  Do("obj_flowershopext_clk_chestringext");
  EXPECT_TRUE(IsDone("clk_chestringext"));
  EXPECT_TRUE(IsOn("obj_flowershopext_use_chestringext"));
}

// The knocker's socket is not the brass flower: a press on it speaks of the flower's button only once the
// knocker hangs there and the press is a knock, also after a reload.
TEST_F(BonusStreet, TheKnockerSpeaksForTheFlowerOnlyOnceItHangs) {
  Do("gzz_streetext_flowershopext");
  const auto socket = [&] {
    const Rect shop = Bounds("zz_flowershopext");
    return Point{shop.x + (-64.0 + 360) / 720 * shop.w, shop.y + (-126.0 + 240) / 480 * shop.h};
  };
  Do("spr_flowershopext_prunershalfext");
  BringFrom("get_prunersext", "inv_prunersext");
  Use("inv_prunersext", "obj_flowershopext_use_prunersext");
  ASSERT_TRUE(CanPress("obj_flowershopext_use_buttonext"));
  Press(socket());
  Settle();
  EXPECT_NE(Remark(), "bbt_flowershopext_use_buttonext") << "the empty socket, under the chain";
  Do("spr_flowershopext_gramophonehornext");
  Do("obj_flowershopext_clk_chestringext");
  Leave();
  FetchTheRing();
  Do("gzz_streetext_flowershopext");
  FitTheRing();
  for (const bool reloaded : {false, true}) {
    if (reloaded) Reopen("gzz_streetext_flowershopext");
    Press(socket());
    Settle();
    EXPECT_EQ(Remark(), "bbt_flowershopext_use_buttonext") << "a knock, reloaded " << reloaded;
  }
}

// The shop's close-up shows its window with the cabinet's flower lock and the planter beside the door as
// well: a press on the lane's picture of either opens it.
TEST_F(BonusStreet, TheShopOpensFromTheCabinetAndThePlanterBesideItsDoor) {
  for (const Name part : {"spr_streetext_flowershopext_flower_lock", "spr_streetext_flowershopext_file"}) {
    Press(scene().GetNodePosition(part));
    Settle();
    EXPECT_EQ(OpenCloseUp(), "zz_flowershopext") << part;
    if (!OpenCloseUp().empty()) Leave();
  }
}

// The pruners caught at the gate's foot lie over the rim of the hole: a press on them opens the gate, where
// they are taken, and the hole still opens from its own glint.
TEST_F(BonusStreet, ThePrunersAtTheGatesFootOpenTheGateAndTheHoleItsOwnCloseUp) {
  const std::pair<Point, Name> presses[] = {
      {Point{765, 485}, "zz_lillyhousegateext"},
      {scene().GetNodePosition("spr_streetext_holeincobblestoneroadext_object"),
       "zz_holeincobblestoneroadext"},
  };
  for (const auto& [point, close_up] : presses) {
    Press(point);
    Settle();
    EXPECT_EQ(OpenCloseUp(), close_up) << point.x << " " << point.y;
    if (!OpenCloseUp().empty()) Leave();
  }
}

// The socket's dashed ring shows where the ring goes: wherever on it the ring is let go, the socket takes it.
TEST_F(BonusStreet, TheRingIsTakenAnywhereOnItsDashedOutline) {
  ClearTheDoor();
  FetchTheRing();
  Do("gzz_streetext_flowershopext");
  const auto on_shop = [&](double x, double y) {
    const Rect shop = Bounds("zz_flowershopext");
    return Point{shop.x + (x + 360) / 720 * shop.w, shop.y + (y + 240) / 480 * shop.h};
  };
  // The dashed ring, of radius 20 round (-64, -100): its top, sides and foot.
  const Point outline[] = {on_shop(-64, -120), on_shop(-84, -100), on_shop(-44, -100), on_shop(-64, -80)};
  for (const Point& at : outline)
    EXPECT_EQ(scene().NodeAt(at), "obj_flowershopext_use_chestringext") << at.x << ", " << at.y;
  ReachItem("inv_chestringext");
  Drag("inv_chestringext", outline[3]);
  Settle();
  EXPECT_TRUE(IsDone("use_chestringext")) << "let go on the ring's foot";
}

TEST_F(BonusStreet, TheRingFirstGivesTheSameOpenDoorAfterAReload) {
  ClearTheDoor();
  FetchTheRing();
  Do("gzz_streetext_flowershopext");
  FitTheRing();
  EXPECT_TRUE(Shown("anm_flowershopext_anm_door_1_open1_hh_new_ring"));
  EXPECT_FALSE(IsOn(kSearchGate));
  FitTheButton();
  EXPECT_TRUE(IsOn(kSearchGate));

  Reopen("gzz_streetext_flowershopext");
  EXPECT_TRUE(Shown("anm_flowershopext_anm_door_1_open1_2"));
  for (const Name gone : {"anm_flowershopext_anm_door_1_open1",
                          "anm_flowershopext_anm_door_1_open1_hh_new_ring", "spr_flowershopext_buttonext1",
                          "obj_flowershopext_use_buttonext", "obj_flowershopext_use_chestringext"})
    EXPECT_FALSE(scene().Exists(gone)) << gone;
  EXPECT_TRUE(IsOn(kSearchGate));
  Leave();
  EXPECT_TRUE(Shown("spr_streetext_flowershopext_door_1_open"));
  EXPECT_TRUE(Shown("spr_streetext_flowershopext_amulet_2"));
}

// Every name in the shop's list, "Seed Packet" and "Plant Mister" the longest, stands within the panel's
// inner border.
TEST_F(BonusStreet, TheSearchsNamesStayWithinTheirPanel) {
  OpenTheShop();
  Do(kSearchGate);
  const std::optional<Rect> panel = scene().FieldBounds("grd_int_taskminipanel");
  ASSERT_TRUE(panel);
  constexpr double kBorder = 16;  // From the panel's edge to its inner border.
  for (int n = 1; n <= 6; ++n) {
    const std::string row = Cat("txt_int_taskminipanel_task_", n);
    const std::optional<Rect> name = scene().FieldBounds(row);
    ASSERT_TRUE(name) << row;
    EXPECT_GE(name->x, panel->x + kBorder) << row;
    EXPECT_LE(name->x + name->w, panel->x + panel->w - kBorder) << row;
  }
}

// However often the shop is opened, the search's win is answered once: one pair of gloves, one piece of
// music, and the gate behind the door gone.
TEST_F(BonusStreet, TheSearchKeepsItsFindsAndPaysOutOnce) {
  OpenTheShop();
  // The hint leads to the shop first, and inside it to the door.
  EXPECT_EQ(level().hints().Find("win_flowershopextzz")->zz_gate, "gzz_streetext_flowershopext");
  EXPECT_EQ(level().hints().Find("win_flowershopextzz")->subzz_gate, kSearchGate);
  Do(kSearchGate);
  for (const int n : {3, 5}) Do(Found(n));
  Reopen("gzz_streetext_flowershopext");
  Do(kSearchGate);
  for (const int n : {3, 5}) EXPECT_FALSE(scene().Exists(Found(n))) << n;
  for (const int n : {1, 2, 4, 6}) EXPECT_TRUE(CanPress(Found(n))) << n;
  EXPECT_EQ(MiniPanelPlace(), (Point{-446, -40}));
  host().bus.BusSend(Event_DialogHo_Hide{.ho_name = "zz_balcony"});
  Settle();
  EXPECT_FALSE(IsDone("win_flowershopextzz"));

  for (int opening = 0; opening < 3; ++opening) {
    Leave();
    Leave();
    Do("gzz_streetext_flowershopext");
    Do(kSearchGate);
  }
  for (const int n : {1, 2, 4, 6}) Do(Found(n));
  EXPECT_TRUE(IsDone("win_flowershopextzz"));
  // The dialog shows the gloves in its middle before they are taken.
  constexpr Name kReward = "spr_flowershopextzz_win";
  EXPECT_TRUE(scene().IsShown(kReward));
  EXPECT_EQ(Alpha(kReward), 1);
  EXPECT_EQ(scene().GetNodePosition(kReward), scene().GetNodePosition("obj_int_dialog_ho"));
  Started(kWinMusic);
  Do("obj_int_dialog_ho_button");
  EXPECT_EQ(Held("inv_rubberglovesext"), 1);
  EXPECT_EQ(Started(kWinMusic), 1);
  EXPECT_FALSE(scene().Exists(kSearchGate));

  Restart();
  Settle();
  EXPECT_EQ(Held("inv_rubberglovesext"), 1);
  Do("gzz_streetext_flowershopext");
  EXPECT_FALSE(scene().Exists(kSearchGate));
}

TEST_F(BonusStreet, TheDrawerSymbolAndTheHairDryerOpenTheChestsOfTheRuin) {
  Do("gzz_streetext_holeincobblestoneroadext");
  Do("obj_holeincobblestoneroadext_use_tongsext");
  EXPECT_EQ(Remark(), "bbt_holeincobblestoneroadext_use_tongsext");
  BringFrom("get_tongsext", "inv_tongsext");
  Use("inv_tongsext", "obj_holeincobblestoneroadext_use_tongsext");
  EXPECT_TRUE(IsDone("get_drawersymbol_4_2ext"));
  EXPECT_EQ(scene().Props("txt_inv_drawersymbol22ext_count").text, "1");
  Leave();
  EXPECT_FALSE(scene().Exists("spr_streetext_holeincobblestoneroadext_object"));

  // With its other half still at Vuviv's house the symbol opens only the way in.
  Use("inv_drawersymbol22ext", "gzz_streetext_destroyedhouseext");
  EXPECT_EQ(OpenCloseUp(), "zz_destroyedhouseext");
  Use("inv_drawersymbol22ext", "obj_destroyedhouseext_use_drawersymbol_4");
  EXPECT_FALSE(IsDone("use_drawersymbol_4_2ext"));
  level().common().SetEventDone("get_drawersymbol_4_1ext");
  Use("inv_drawersymbol22ext", "obj_destroyedhouseext_use_drawersymbol_4");
  EXPECT_TRUE(IsDone("use_drawersymbol_4_2ext"));
  Do("spr_destroyedhouseext_destaplerext");

  EXPECT_FALSE(CanPress("spr_destroyedhouseext_note"));
  BringFrom("get_workinghairdryerext", "inv_workinghairdryerext");
  Use("inv_workinghairdryerext", "obj_destroyedhouseext_use_workinghairdryerext");
  EXPECT_TRUE(IsDone("use_workinghairdryerext"));
  EXPECT_TRUE(CanPress("spr_destroyedhouseext_note"));
  Do("spr_destroyedhouseext_tinopenerext");
  Do("spr_destroyedhouseext_soporificflowerext");
  EXPECT_FALSE(CanPress("spr_destroyedhouseext_chestringext")) << "it lies behind the shelf still";

  Reopen("gzz_streetext_destroyedhouseext");
  EXPECT_TRUE(Shown("anm_destroyedhouseext_box_1_open"));
  EXPECT_TRUE(Shown("anm_destroyedhouseext_box_2_open"));
  EXPECT_FALSE(scene().Exists("vid_destroyedhouseext_destroyedhouseext"));
  EXPECT_TRUE(CanPress("spr_destroyedhouseext_note"));
  EXPECT_THAT(Inventory(), Contains("inv_tinopenerext"));
}

// The ruin's gate waits for its puzzle piece too, and the piece taken last closes it.
TEST_F(BonusStreet, TheRuinsGateGoesWithItsLastStepOrItsPiece) {
  for (const Name event :
       {"use_naildrawerext", "get_chestringext", "use_drawersymbol_4_2ext", "get_destaplerext",
        "use_workinghairdryerext", "get_tinopenerext", "get_soporificflowerext"})
    level().common().SetEventDone(event);
  Restart();
  Settle();
  Do("gzz_streetext_destroyedhouseext");
  Do("spr_destroyedhouseext_collect");
  EXPECT_TRUE(IsDone("get_collect2_obj_26"));
  EXPECT_EQ(OpenCloseUp(), "");
  EXPECT_FALSE(scene().Exists("gzz_streetext_destroyedhouseext"));
}

// A note still zoomed when the ruin is left must not keep every later drop from counting.
TEST_F(BonusStreet, LeavingTheRuinWithANoteOpenClosesIt) {
  Do("gzz_streetext_destroyedhouseext");
  Do("spr_destroyedhouseext_paper");
  EXPECT_EQ(Remark(), "bbt_destroyedhouseext_paper");
  EXPECT_EQ(scene().Props("spr_destroyedhouseext_paper_big").alp, 1);
  Leave();
  EXPECT_EQ(scene().Props("spr_destroyedhouseext_paper_big").alp, 0);

  Do("gzz_streetext_holeincobblestoneroadext");
  BringFrom("get_tongsext", "inv_tongsext");
  Use("inv_tongsext", "obj_holeincobblestoneroadext_use_tongsext");
  EXPECT_TRUE(IsDone("use_tongsext"));
}

// The metal flower opens the cabinet, whose things are out of sight until then; its twigs light the broom's
// "+" only once the other two are taken.
TEST_F(BonusStreet, TheCabinetsTwigsLightTheBroomOnlyWithTheOtherTwo) {
  Do("gzz_streetext_flowershopext");
  Do("obj_flowershopext_use_metalflowerext");
  EXPECT_EQ(Remark(), "bbt_flowershopext_use_metalflowerext");
  EXPECT_FALSE(CanPress("spr_flowershopext_twigs33ext"));
  for (const char* kept : {"spr_flowershopext_twigs33ext", "spr_flowershopext_hairdryerboxsymbolext"})
    EXPECT_FALSE(Shown(kept)) << kept;
  BringFrom("get_metalflowerext", "inv_metalflowerext");
  Use("inv_metalflowerext", "obj_flowershopext_use_metalflowerext");
  EXPECT_TRUE(IsDone("use_metalflowerext"));
  for (const char* freed : {"spr_flowershopext_twigs33ext", "spr_flowershopext_hairdryerboxsymbolext"})
    EXPECT_TRUE(Shown(freed)) << freed;
  Do("spr_flowershopext_twigs33ext");
  Do("spr_flowershopext_hairdryerboxsymbolext");
  EXPECT_EQ(scene().Props("txt_inv_twigs33ext_count").text, "1");
  EXPECT_NE(scene().Props("inv_thinbroomext_plus").res, kPlus);

  Restart();
  Settle();
  EXPECT_NE(scene().Props("inv_thinbroomext_plus").res, kPlus);
  level().common().SetEventDone("get_twigs13ext");
  level().common().SetEventDone("get_twigs23ext");
  Restart();
  Settle();
  EXPECT_EQ(scene().Props("inv_thinbroomext_plus").res, kPlus);
  Do("gzz_streetext_flowershopext");
  EXPECT_TRUE(Shown("anm_flowershopext_door_2_open"));
  EXPECT_FALSE(scene().Exists("spr_flowershopext_twigs33ext"));
}

}  // namespace
}  // namespace qm
