// The mineral factory played by pointer: the lift's arrival, the stores, the furnace, the press and its
// engraving, the hatch, and what a reload keeps of each.
#include <gmock/gmock.h>

#include <map>

#include "game/levels/room_fixture.h"
#include "game/shared/interface/interface.h"
#include "playtest/game/engraving_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

// Plays the factory through the scene as a player would, by pressing nodes and dragging items, and
// reads the results from the event records, the inventory and the nodes' properties. The lift's
// arrival and its task dialogs come before free play, so every test but the first two begins with
// PassTheLift. The helpers that use an item leave their close-up open, and the caller goes on
// inside it or calls Leave. Progress builds up within a test, so the order of its steps matters.
class MineralFactory : public RoomFixture {
 protected:
  MineralFactory() : RoomFixture({"mg_engraving", "rm_mineralfactory"}, LevelId::level2) {}

  // The wait is for the event, and Settle then lets what follows it come to rest, so that the task
  // dialogs are up when they are closed.
  void PassTheLift() {
    WaitUntil([&] { return IsDone("see_lift"); }, "see_lift");
    Settle();
    CloseTaskDialogs();
  }
  // Presses a fixed point by the left edge, beside the close-up, which shuts it. This needs no
  // close button's name, but it does need a close-up to be open: with none, the press lands in the
  // room itself.
  void Leave() {
    Press(Point{20, 400});
    Settle();
  }
  // A drop on a place that is not yet switched on, where the pointer cannot pick it out.
  void DropOver(Name item, Name place) {
    // Aims at the place's position, not at its name, because a switched-off place cannot be hit as
    // a node. Tests then look in the inventory to see whether the item was refused.
    Drag(item, scene().GetNodePosition(place));
    Settle();
  }
  // Another room's event, as the progress that it leaves behind.
  void Mark(Name event) {
    // The event is recorded as done before its handler runs, so a handler that looks at the record
    // finds it there. Writing the record alone would leave the open room unaware of the change,
    // such as a badge that should light.
    level().common().SetEventDone(event);
    level().common().CallEventHandler(event);
    Settle();
  }

  // What a player sees of a place and can press in it. Glows, sparkles and the morphing object change by
  // themselves, so they are left out.
  using Look = std::map<std::string, bool>;
  // Maps the name of each visible node under the root to whether it can be pressed. A node that
  // has vanished has no entry, while one that shows but takes no press has false, so comparing two
  // maps catches both kinds of difference.
  Look LookOf(Name root) {
    Look look;
    // A std::function, because the lambda has to call itself by name for the children.
    const std::function<void(const std::string&)> visit = [&](const std::string& node) {
      // A hidden node ends the walk here, so its children are left out with it. Only an alpha of
      // exactly 0 counts as hidden; a half-faded node is still in the look.
      if (!scene().IsShown(node) || scene().Props(node).alp == 0 || node.ends_with("_morph")) return;
      // Unlike the return above, this leaves out the node alone: the children of a skipped "#" or
      // "gfx_" node are still visited.
      if (!node.starts_with("#") && !node.starts_with("gfx_") && !node.ends_with("_focus"))
        look[node] = CanPress(node);
      for (const std::string& child : scene().GetNodeFamily(node).children) visit(child);
    };
    visit(std::string(root));
    return look;
  }
  // Leaves the close-up of this gate; after a reload the room and the close-up look the same.
  void ExpectTheSameAfterAReload(Name gate) {
    // Each GetObjectName takes off one leading part of the name: "gzz_mineralfactory_storage"
    // becomes "mineralfactory_storage", then "storage", which gives "zz_storage".
    const std::string close_up = Cat("zz_", GetObjectName(GetObjectName(gate)));
    // The close-up has to be read while it is still open, and the room after leaving it, so that
    // both room looks are taken with no close-up over them.
    const Look inside = LookOf(close_up);
    Leave();
    const Look room = LookOf("rm_mineralfactory");
    Restart();
    Settle();
    EXPECT_EQ(LookOf("rm_mineralfactory"), room);
    // A finished place has lost its gate, so there is nothing to open and the room's look is the
    // whole check. Otherwise the close-up is open again on return, and callers carry on in it or
    // leave it.
    if (!scene().Exists(gate)) return;
    Do(gate);
    EXPECT_EQ(LookOf(close_up), inside) << close_up;
  }

  void LightTheStores() {
    Do("gzz_mineralfactory_storage");
    Use("inv_uvlamp", "obj_storage_use_uvlamp");
  }
  // Goes through three places, since the cast needs the stone form from the third drawer and the
  // gold from the machine. It ends with the furnace's close-up open and the ring cast.
  void CastTheRing() {
    Do("gzz_mineralfactory_storage");
    Use("inv_uvlamp", "obj_storage_use_uvlamp");
    for (const int drawer : {1, 2, 3}) Do(Cat("obj_storage_clk_storage_", drawer));
    Do("spr_storage_stoneform");
    Leave();
    Do("gzz_mineralfactory_machine");
    Do("spr_machine_gold13");
    Leave();
    Do("gzz_mineralfactory_boilerroom");
    Drop("inv_stoneform", "obj_boilerroom_use_stoneform");
    // Two of the three pieces come from other rooms. Mark supplies their events, and the item is
    // brought once for each of them.
    for (const Name piece : {"get_gold23", "get_gold33"}) Mark(piece);
    Bring("inv_gold33");
    Bring("inv_gold33");
    Drop("inv_gold33", "obj_boilerroom_use_gold33");
  }
  // Plugs the cable that the template and the ring wait for. The machine's close-up stays open,
  // and callers use it without pressing the gate again.
  void WireThePress() {
    Do("gzz_mineralfactory_machine");
    Use("inv_generator", "obj_machine_use_generator");
    Do("obj_machine_clk_wire1");
  }
};

// The way back takes presses on its arrow, not on the floor a little beside it.
TEST_F(MineralFactory, TheWayBackTakesNoPressBesideItsArrow) {
  CloseTaskDialogs();
  const Point arrow = scene().GetNodePosition("grm_mineralfactory_minerlane");
  // Makes sure that the point really hits the arrow. Otherwise the press 60 units to its right
  // could pass for the wrong reason.
  ASSERT_EQ(scene().NodeAt(arrow), "grm_mineralfactory_minerlane");
  Press(arrow + Point{60, 0});
  Settle();
  EXPECT_EQ(CurrentRoom(), "rm_mineralfactory");
}

TEST_F(MineralFactory, TheLiftComesDownOnceAndASkipEndsItAtOnce) {
  EXPECT_TRUE(IsDone("see_lift"));
  EXPECT_FALSE(scene().Exists("anm_mineralfactory_lift"));
  CloseTaskDialogs();
  EXPECT_EQ(Record().task_current, "see_lift");

  // A game closed before the lift was down sees it again, and may skip it.
  level().saved.profile_data.CurrentSet().entries["see_lift"].done = 0;
  Restart();
  // Waits for the button and does not settle first, because the next checks need the lift still on
  // its way down.
  WaitUntil([&] { return CanPress("obj_int_dialog_video_skip"); }, "the skip button");
  ASSERT_TRUE(scene().Exists("anm_mineralfactory_lift"));
  // The elevator's gate is closed while the lift is moving, and the skip has to open it just as a
  // full arrival does.
  EXPECT_FALSE(CanPress("gzz_mineralfactory_elevator"));
  Do("obj_int_dialog_video_skip");
  CloseTaskDialogs();
  EXPECT_TRUE(IsDone("see_lift"));
  EXPECT_FALSE(scene().Exists("anm_mineralfactory_lift"));
  EXPECT_TRUE(CanPress("gzz_mineralfactory_elevator"));

  // A skipped arrival must be kept like a watched one, so this second reload shows no lift.
  Restart();
  Settle();
  EXPECT_FALSE(scene().Exists("anm_mineralfactory_lift"));
  EXPECT_TRUE(CanPress("gzz_mineralfactory_elevator"));
}

TEST_F(MineralFactory, TheStoresOpenStepByStepInTheLampsLightAndKeepTheirLookAfterAReload) {
  PassTheLift();
  Do("gzz_mineralfactory_storage");
  EXPECT_FALSE(CanPress("obj_storage_clk_storage_1"));
  Bring("inv_solvent");
  DropOver("inv_solvent", "obj_storage_use_solvent");  // Too early: it stays in the bar.
  EXPECT_THAT(Inventory(), Contains("inv_solvent"));
  Use("inv_uvlamp", "obj_storage_use_uvlamp");
  EXPECT_FALSE(scene().Exists("spr_mineralfactory_storage_dark"));
  Do("obj_storage_clk_storage_1");
  // The drawers open in order: with the first one open, the third still refuses a press until the
  // second has been opened.
  EXPECT_FALSE(CanPress("obj_storage_clk_storage_3"));
  Do("obj_storage_clk_storage_2");

  Reopen("gzz_mineralfactory_storage");
  EXPECT_FALSE(scene().Exists("anm_storage_lamp_dark"));
  // The reload puts the disk's animation straight at frame 500 and does not start it from the
  // beginning.
  EXPECT_EQ(scene().Props("anm_storage_disk_2").frame, 500);
  Do("spr_storage_floppydisk");
  Do("obj_storage_clk_storage_3");
  Do("spr_storage_stoneform");

  Bring("inv_workertoken");
  DropOver("inv_workertoken", "obj_storage_use_workertoken");  // Before the solvent: refused.
  EXPECT_THAT(Inventory(), Contains("inv_workertoken"));
  Use("inv_solvent", "obj_storage_use_solvent");
  Drop("inv_workertoken", "obj_storage_use_workertoken");
  Do("spr_storage_ipscrewgun");
  Reopen("gzz_mineralfactory_storage");
  // The solvent and the token have both been used, so the right side stands open after the reload,
  // with the mop still to take. Taking the mop removes the gate.
  EXPECT_EQ(Alpha("anm_storage_right_open"), 1);
  Do("spr_storage_windowmop");
  EXPECT_FALSE(scene().Exists("gzz_mineralfactory_storage"));
  EXPECT_THAT(Inventory(),
              testing::IsSupersetOf({"inv_floppydisk", "inv_stoneform", "inv_screwgun", "inv_windowmop"}));
  // The find called ipscrewgun arrives in the bar as inv_screwgun, and in this state it cannot be
  // dragged onto anything.
  EXPECT_FALSE(scene().Props("inv_screwgun").drag);
}

TEST_F(MineralFactory, TheGoldIsCastOnlyWhenAllThreePiecesAreInAndTheRingComesWithoutAPress) {
  PassTheLift();
  Do("gzz_mineralfactory_machine");
  Do("spr_machine_gold13");
  Leave();
  Mark("get_gold23");
  Bring("inv_gold33");
  Drop("inv_gold33", "gzz_mineralfactory_boilerroom");  // The gate opens whatever the pieces.
  ASSERT_TRUE(CanPress("obj_boilerroom_use_stoneform"));
  Use("inv_stoneform", "obj_boilerroom_use_stoneform");
  Drop("inv_gold33", "obj_boilerroom_use_gold33");
  // Holding the item is not enough. Here get_gold13 and get_gold23 are done but get_gold33 is not,
  // so two of three pieces count, the cast is refused and the gold stays in the bar.
  EXPECT_FALSE(IsDone("use_gold33"));
  EXPECT_THAT(Inventory(), Contains("inv_gold33"));

  Mark("get_gold33");
  Bring("inv_gold33");
  Reopen("gzz_mineralfactory_boilerroom");
  // The stone form was laid in before the reload, so it has to show in place at frame 20 without
  // being used again.
  EXPECT_EQ(scene().Props("vid_boilerroom_use_form").frame, 20);
  Drop("inv_gold33", "obj_boilerroom_use_gold33");
  EXPECT_THAT(Inventory(), Contains("inv_ring2"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_gold33")));
  EXPECT_FALSE(scene().Exists("vid_boilerroom_use_gold"));
}

TEST_F(MineralFactory, TheFurnacesGateWaitsForItsPuzzlePieceWhicheverComesLast) {
  PassTheLift();
  CastTheRing();
  EXPECT_GT(Alpha("spr_boilerroom_plasterpiece_embers"), 0) << "the piece shows in the embers";
  Use("inv_fork", "obj_boilerroom_use_fork");
  EXPECT_THAT(Inventory(), Contains("inv_plasterpiece"));
  EXPECT_FALSE(scene().Exists("spr_boilerroom_plasterpiece_embers"));
  Do("spr_boilerroom_magnet");
  // Four of the five bolt events are marked from outside, and the bolt taken here is the fifth,
  // which lights the generator's badge.
  for (const Name bolt : {"get_bolts15", "get_bolts25", "get_bolts35", "get_bolts45"}) Mark(bolt);
  Do("spr_boilerroom_bolts55");
  EXPECT_EQ(scene().Props("inv_brokengenerator_plus").res, "assets/levels/common/common_res/plus");
  ASSERT_TRUE(CanPress("spr_boilerroom_collect"));  // All seven events are done, and the gate stays.

  Reopen("gzz_mineralfactory_boilerroom");
  // After the reload the fire is out and the raked state shows, with no second use of the fork.
  EXPECT_EQ(Alpha("anm_boilerroom_xx_fire"), 0);
  EXPECT_EQ(Alpha("anm_boilerroom_use_fork"), 1);
  EXPECT_FALSE(scene().Exists("spr_boilerroom_plasterpiece_embers")) << "raked out for good";
  Do("spr_boilerroom_collect");
  EXPECT_FALSE(scene().Exists("gzz_mineralfactory_boilerroom"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
}

TEST_F(MineralFactory, ABoltWithOneOfTheOthersMissingLeavesTheGeneratorsBadgeDim) {
  PassTheLift();
  for (const Name bolt : {"get_bolts15", "get_bolts25", "get_bolts35"}) Mark(bolt);
  Do("gzz_mineralfactory_boilerroom");
  Do("spr_boilerroom_bolts55");
  // With get_bolts45 missing, four of the five events are done (15, 25, 35 and 55), so the badge
  // keeps its inactive picture.
  EXPECT_EQ(scene().Props("inv_brokengenerator_plus").res, "assets/levels/common/common_res/plus_noact");
}

TEST_F(MineralFactory, APluggedCableStillLooksPluggedAfterAReload) {
  PassTheLift();
  WireThePress();
  Reopen("gzz_mineralfactory_machine");
  EXPECT_EQ(Alpha("anm_mashine_wire"), 1);
  // The cable must be restored at frame 600, its plugged pose, with the other wire node hidden.
  // The room outside shows its own lit wire as well.
  EXPECT_EQ(scene().Props("anm_mashine_wire").frame, 600);
  EXPECT_EQ(Alpha("anm_mashine_wire_hh"), 0);
  EXPECT_EQ(Alpha("spr_mineralfactory_machine_wire_on"), 1);
}

TEST_F(MineralFactory, TheFurnaceRoarsWhileItsDoorIsInViewAndCracklesFromAfarOtherwise) {
  PassTheLift();
  const auto loops = [&] {
    std::vector<std::string> paths;
    for (const SoundRequest& loop : host().sound.Loops()) paths.push_back(loop.path);
    return paths;
  };
  const std::string near = "assets/levels/common/audio/level2/aud_fire_zz_env";
  const std::string far = "assets/levels/common/audio/level2/aud_fire_rm_env";
  // Two rounds, so that the second one's first check also covers the way back: leaving the furnace
  // must bring the far loop in again and stop the near one.
  for (int time = 0; time < 2; ++time) {
    EXPECT_THAT(loops(), testing::AllOf(Contains(far), Not(Contains(near))));
    Do("gzz_mineralfactory_boilerroom");
    EXPECT_THAT(loops(), testing::AllOf(Contains(near), Not(Contains(far))));
    Leave();
  }
  EXPECT_THAT(loops(), Contains("assets/levels/common/audio/level2/aud_mineralfactory_env"));
}

TEST_F(MineralFactory, APlaceThatWantsAnItemSaysWhatItWantsAndMarksNothing) {
  // One place to press without its item. The event has its own field because it cannot be worked
  // out from the place: obj_hatch_use_elf2 goes with use_elf_2_3.
  struct Case {
    Name gate;
    std::vector<std::pair<Name, Name>> before;  // Uses that switch the place on.
    Name place;
    Name remark;
    Name event;
  };
  // The order of the rows matters, since they share one game. The token's row uses only the
  // solvent, because the row before it has already put the lamp in. The stores' first row must
  // likewise come before the lamp is used.
  const Case cases[] = {
      {"gzz_mineralfactory_elevator", {}, "obj_elevator_use_signet", "bbt_elevator_use_signet", "use_signet"},
      {"gzz_mineralfactory_boilerroom", {}, "obj_boilerroom_use_fork", "bbt_boilerroom_use_fork", "use_fork"},
      {"gzz_mineralfactory_machine",
       {},
       "obj_machine_use_generator",
       "bbt_machine_use_generator",
       "use_generator"},
      {"gzz_mineralfactory_storage", {}, "obj_storage_use_uvlamp", "bbt_storage_use_uvlamp", "use_uvlamp"},
      {"gzz_mineralfactory_storage",
       {{"inv_uvlamp", "obj_storage_use_uvlamp"}},
       "obj_storage_use_solvent",
       "bbt_storage_use_solvent",
       "use_solvent"},
      {"gzz_mineralfactory_storage",
       {{"inv_solvent", "obj_storage_use_solvent"}},
       "obj_storage_use_workertoken",
       "bbt_storage_use_workertoken",
       "use_workertoken"},
      {"gzz_mineralfactory_hatch", {}, "obj_hatch_use_hook", "bbt_hatch_use_hook", "use_hook"},
      {"gzz_mineralfactory_hatch",
       {{"inv_hook", "obj_hatch_use_hook"}},
       "obj_hatch_use_elf2",
       "bbt_hatch_use_elf2",
       "use_elf_2_3"},
  };
  PassTheLift();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    Do(c.gate);
    for (const auto& [item, place] : c.before) Use(item, place);
    Do(c.place);
    EXPECT_EQ(scene().Props("txt_int_blackbartext").text, c.remark);
    EXPECT_FALSE(IsDone(c.event));
    // A remark must not use the place up: it can be pressed again afterwards.
    EXPECT_TRUE(CanPress(c.place));
    Leave();
  }
}

// Every event of the factory in the order of the story, with a reload after each step that changes a look.
TEST_F(MineralFactory, EverythingInStoryOrderLooksTheSameAfterEachReload) {
  PassTheLift();
  Do("gzz_mineralfactory_elevator");
  Do("spr_elevator_ipbrokengenerator");
  ExpectTheSameAfterAReload("gzz_mineralfactory_elevator");
  // The check has opened the close-up again, so it has to be left before the next gate can be
  // pressed.
  Leave();

  LightTheStores();
  Do("obj_storage_clk_storage_1");
  ExpectTheSameAfterAReload("gzz_mineralfactory_storage");  // Half-way through the drawers.
  Do("obj_storage_clk_storage_2");
  Do("spr_storage_floppydisk");
  Do("obj_storage_clk_storage_3");
  Do("spr_storage_stoneform");
  ExpectTheSameAfterAReload("gzz_mineralfactory_storage");
  Leave();

  Do("gzz_mineralfactory_machine");
  Do("spr_machine_gold13");
  Leave();
  Do("gzz_mineralfactory_boilerroom");
  Do("spr_boilerroom_magnet");
  Do("spr_boilerroom_bolts55");
  Drop("inv_stoneform", "obj_boilerroom_use_stoneform");
  for (const Name piece : {"get_gold23", "get_gold33"}) Mark(piece);
  Bring("inv_gold33");
  Bring("inv_gold33");
  Drop("inv_gold33", "obj_boilerroom_use_gold33");
  Use("inv_fork", "obj_boilerroom_use_fork");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_ring2", "inv_plasterpiece", "inv_magnet"}));
  ExpectTheSameAfterAReload("gzz_mineralfactory_boilerroom");
  Leave();

  WireThePress();
  ExpectTheSameAfterAReload("gzz_mineralfactory_machine");
  // The template is laid in first here, so it is the ring that leads to the engraving. The ring is
  // already in the bar from the cast, hence Drop and not Use.
  Use("inv_template", "obj_machine_use_template");
  Drop("inv_ring2", "obj_machine_use_ring2");
  ASSERT_EQ(CurrentRoom(), "mg_engraving");
  SolveEngraving(*this);
  Settle();
  EXPECT_FALSE(scene().Exists("gzz_mineralfactory_machine"));
  Do("gzz_mineralfactory_elevator");
  Drop("inv_signet", "obj_elevator_use_signet");
  EXPECT_FALSE(scene().Exists("gzz_mineralfactory_elevator"));
  // The way on to the control room opens once the signet from the engraving has been used in the
  // elevator.
  EXPECT_TRUE(CanPress("grm_mineralfactory_controlroom"));

  Do("gzz_mineralfactory_storage");
  Use("inv_solvent", "obj_storage_use_solvent");
  ExpectTheSameAfterAReload("gzz_mineralfactory_storage");
  Use("inv_workertoken", "obj_storage_use_workertoken");
  Do("spr_storage_ipscrewgun");
  Do("spr_storage_windowmop");
  // The mop was the last thing wanted here. The gate goes and its close-up with it, so the hatch
  // can be pressed with no Leave in between.
  EXPECT_FALSE(scene().Exists("gzz_mineralfactory_storage"));

  Do("gzz_mineralfactory_hatch");
  Use("inv_hook", "obj_hatch_use_hook");
  ExpectTheSameAfterAReload("gzz_mineralfactory_hatch");
  Use("inv_elf2", "obj_hatch_use_elf2");
  ExpectTheSameAfterAReload("gzz_mineralfactory_hatch");
  Do("spr_hatch_collect");
  Do("gzz_mineralfactory_boilerroom");
  Do("spr_boilerroom_collect");
  Do("spr_mineralfactory_collect_morph_item");
  EXPECT_FALSE(scene().Exists("obj_mineralfactory_morph"));
  for (const Name gate :
       {"gzz_mineralfactory_elevator", "gzz_mineralfactory_boilerroom", "gzz_mineralfactory_machine",
        "gzz_mineralfactory_storage", "gzz_mineralfactory_hatch", "gmg_mineralfactory_engraving"})
    EXPECT_FALSE(scene().Exists(gate)) << gate;
  // With every gate gone, the room alone is compared across the last reload.
  const Look done = LookOf("rm_mineralfactory");
  Restart();
  Settle();
  EXPECT_EQ(LookOf("rm_mineralfactory"), done);
}

// The template and the ring go in either order; the second sends the player to the engraving.
class ThePair : public MineralFactory, public testing::WithParamInterface<bool> {};

// Runs once for each order. The first item leaves the close-up open to wait for the other, and the
// second closes it and changes the room.
TEST_P(ThePair, WaitsForTheCableThenSendsThePlayerToTheEngraving) {
  const bool ring_first = GetParam();
  PassTheLift();
  Bring("inv_template");
  Bring("inv_ring2");
  Drop("inv_template", "gzz_mineralfactory_machine");  // Before the cable: nothing opens.
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  WireThePress();
  const Name first = ring_first ? "inv_ring2" : "inv_template";
  const Name second = ring_first ? "inv_template" : "inv_ring2";
  Drop(first, ring_first ? "obj_machine_use_ring2" : "obj_machine_use_template");
  EXPECT_TRUE(level().subroom().IsInSubRoom());
  Leave();
  // This drop merely opens the close-up. The item stays in the bar and needs the second drop, on
  // its own place.
  Drop(second, "gzz_mineralfactory_machine");  // With the cable in, the gate opens.
  Drop(second, ring_first ? "obj_machine_use_template" : "obj_machine_use_ring2");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  // Reads the room from the saved progress, the same field that decides where a restarted game
  // begins.
  EXPECT_EQ(Record().CurrentSet().common.currentroom, "mg_engraving");
}

// Bool() runs the test with false and then true, and the lambda turns these into the readable test
// names TemplateFirst and RingFirst.
INSTANTIATE_TEST_SUITE_P(Orders, ThePair, testing::Bool(),
                         [](const auto& info) { return info.param ? "RingFirst" : "TemplateFirst"; });

TEST_F(MineralFactory, AnEngravingOnlyBegunKeepsItsGateAndItsWinOpensTheMachineOnTheSignet) {
  PassTheLift();
  WireThePress();
  Do("spr_machine_gold13");
  Use("inv_template", "obj_machine_use_template");
  Use("inv_ring2", "obj_machine_use_ring2");
  ASSERT_EQ(CurrentRoom(), "mg_engraving");
  // The engraving is begun and left unfinished, and later won.
  ProgressSet& story = level().saved.profile_data.CurrentSet();
  // A start without a done is an engraving begun but not won. The room is set back too, or the
  // restart would begin in the engraving and not in the factory.
  story.entries["win_engraving"].start = 1;
  story.common.currentroom = "rm_mineralfactory";
  Restart();
  Settle();
  // While the engraving is unfinished, its own gate takes the place of the machine's, which cannot
  // be pressed.
  EXPECT_TRUE(CanPress("gmg_mineralfactory_engraving"));
  EXPECT_FALSE(CanPress("gzz_mineralfactory_machine"));

  Do("gmg_mineralfactory_engraving");
  ASSERT_EQ(CurrentRoom(), "mg_engraving");
  SolveEngraving(*this);
  Settle();
  // The win brings the player back to the machine, marks see_machine and hands over the signet,
  // after which both gates are gone and no close-up is left open.
  EXPECT_TRUE(IsDone("see_machine"));
  EXPECT_THAT(Inventory(), Contains("inv_signet"));
  EXPECT_FALSE(scene().Exists("gmg_mineralfactory_engraving"));
  EXPECT_FALSE(scene().Exists("gzz_mineralfactory_machine"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());

  // The signet in the bar does not open the control room; it must first be used in the elevator.
  EXPECT_FALSE(CanPress("grm_mineralfactory_controlroom"));
  Do("gzz_mineralfactory_elevator");
  Do("spr_elevator_ipbrokengenerator");
  Drop("inv_signet", "obj_elevator_use_signet");
  EXPECT_FALSE(scene().Exists("gzz_mineralfactory_elevator"));
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("grm_mineralfactory_controlroom"));
  EXPECT_EQ(Alpha("spr_mineralfactory_elevator_green"), 1);
  EXPECT_THAT(Inventory(), Not(Contains("inv_signet")));
}

TEST_F(MineralFactory, NibFetchesTheSprocketAndTheHatchWaitsForItsPiece) {
  PassTheLift();
  Do("gzz_mineralfactory_hatch");
  Use("inv_elf2", "obj_hatch_use_elf2");  // The lid is still down.
  EXPECT_FALSE(IsDone("use_elf_2_3"));
  Use("inv_hook", "obj_hatch_use_hook");
  // Drag without a Settle, so that the next check catches the moment when inv_elf2 is away from
  // the bar. Settle then lets him come back with the sprocket.
  Drag("inv_elf2", "obj_hatch_use_elf2");
  Wait(1);
  EXPECT_THAT(Inventory(), Not(Contains("inv_elf2")));
  Settle();
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_elf2", "inv_drivesprocket"}));
  // The sprocket is in, but this piece is still to be taken, and it keeps the hatch's gate in the
  // room through the reload below.
  ASSERT_TRUE(CanPress("spr_hatch_collect"));

  Reopen("gzz_mineralfactory_hatch");
  EXPECT_EQ(Alpha("anm_hatch_use_hook"), 1);
  EXPECT_FALSE(scene().Exists("obj_hatch_drivesprocket_mini"));
  Do("spr_hatch_collect");
  EXPECT_FALSE(scene().Exists("gzz_mineralfactory_hatch"));
}

}  // namespace
}  // namespace qm
