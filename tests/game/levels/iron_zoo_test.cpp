// The iron zoo played by pointer: the brass bird's cut-scene, the lantern that lights the zoo, the bird
// statue's pouch, the ladder up the tree trunk, the house wall, the automaton's search and the metal
// detector's gear.
#include <gmock/gmock.h>

#include "game/levels/item_stand_ins.h"
#include "game/levels/room_fixture.h"
#include "game/rewards/notifier_plates.h"
#include "game/rules/gates.h"
#include "game/shared/messages.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using testing::Contains;
using testing::Not;

// The items that the zoo uses and other rooms give. Those rooms are not part of these tests: a stand-in for
// them makes their items as their scenes would.
constexpr Name kBroughtItems[] = {"inv_mirror",         "inv_forgedturningknob",
                                  "inv_pliers",         "inv_grapplinghook",
                                  "inv_step_3_2",       "inv_axe3",
                                  "inv_oldlasercutter", "inv_deactivationmicrochip",
                                  "inv_metaldetector"};

void AddOtherRooms(Catalog& catalog) {
  AddItemStandIns(catalog, "level3_inv_hub", {std::begin(kBroughtItems), std::end(kBroughtItems)});
}

// Every test starts behind the finished flight with the task dialogs closed, but with the lantern
// still unlit. A test that needs the other places must light it first.
class IronZoo : public RoomFixture {
 protected:
  // The base is told not to settle because entering the zoo starts the bird's flight. The body
  // waits until see_snooping is recorded, lets the room come to rest, and then closes the task
  // dialogs so that they are not in the way of the first press.
  IronZoo() : RoomFixture({"rm_standin", "rm_ironzoo"}, LevelId::level3, AddOtherRooms, /*settled=*/false) {
    WaitUntil([&] { return IsDone("see_snooping"); }, "the brass bird's flight");
    Settle();
    CloseTaskDialogs();
  }

  void Hand(Name item) { Bring(item); }
  // Brings the item and drops it in one go. A test that expects a refusal and then tries the same
  // item again brings it once and repeats just the Drop.
  void Use(Name item, Name place) {
    Hand(item);
    Drop(item, place);
  }
  // The mirror has to go in before the knob, whose socket does not answer until then. The
  // lantern's close-up is still open at the end, so a caller that goes on in the room has to call
  // Leave first.
  void LightTheLantern() {
    Do("gzz_ironzoo_lantern");
    Use("inv_mirror", "obj_lantern_use_mirror");
    Use("inv_forgedturningknob", "obj_lantern_use_forgedturningknob");
  }
  void Find(int n) { Do(Cat("spr_automaton_ho_obj", n)); }
  // Lights the zoo, since the automaton's gate cannot be pressed in the dark, and returns to the
  // room. The first drop of the chip, on the gate, opens the close-up; the second puts the chip in
  // its place. The cutter comes last because its place answers only to a sleeping automaton. It
  // ends with the search running and finds 1, 2 and 3 open.
  void OpenTheAutomaton() {
    LightTheLantern();
    if (level().subroom().IsInSubRoom()) Leave();
    Hand("inv_deactivationmicrochip");
    Drop("inv_deactivationmicrochip", "gzz_ironzoo_automaton");
    Drop("inv_deactivationmicrochip", "obj_automaton_use_deactivationmicrochip");
    Use("inv_oldlasercutter", "obj_automaton_use_oldlasercutter");
  }
  // Height of find n's picture in the task list. The slots lie 90 apart from -90 downwards, so
  // with 3, 4 and 6 left the pictures stand at -90, 0 and 90.
  double PictureY(int n) { return scene().Props(Cat("spr_automaton_taskpanel_obj", n)).pos_y; }
  // The finds that can be pressed now, in ascending order. The search opens three at a time while
  // enough are left, so this is a window on the remaining finds and not the whole rest.
  std::vector<int> Findable() {
    std::vector<int> all;
    for (int n = 1; n <= 6; ++n) {
      if (CanPress(Cat("spr_automaton_ho_obj", n))) all.push_back(n);
    }
    return all;
  }
};

// Follows the lantern from the dark room to the lit one: the gates refuse at first, the knob is
// refused without the mirror, and the gates answer once both are in.
TEST_F(IronZoo, TheBirdFliesOnTheFirstEntryOnlyAndTheZooStaysDarkUntilTheLanternIsLit) {
  EXPECT_TRUE(IsDone("opn_ironzoo"));
  EXPECT_FALSE(scene().Exists("vid_ironzoo_automaton"));
  EXPECT_TRUE(Shown("anm_ironzoo_automaton"));
  EXPECT_EQ(scene().Props("rm_ironzoo").scale_x, 1);
  EXPECT_EQ(level().saved.profile_data.task_current, "see_snooping");

  // The dark blocks the close-ups and two of the ways on, while the way to the river stays open.
  for (const Name gate : {"gzz_ironzoo_birdstatue", "gzz_ironzoo_treetrunk", "gzz_ironzoo_housewall",
                          "gzz_ironzoo_automaton", "grm_ironzoo_treehouse", "grm_ironzoo_abandonedhouse"})
    EXPECT_FALSE(CanPress(gate)) << gate;
  EXPECT_FALSE(CanPress("spr_ironzoo_collect_item"));
  EXPECT_TRUE(CanPress("grm_ironzoo_river"));

  // The knob has nothing to turn before the mirror is in; a drop on the gate opens the lantern.
  Hand("inv_forgedturningknob");
  Drop("inv_forgedturningknob", "gzz_ironzoo_lantern");
  EXPECT_TRUE(IsOpen("zz_lantern"));
  Drop("inv_forgedturningknob", "obj_lantern_use_forgedturningknob");
  EXPECT_FALSE(IsDone("use_forgedturningknob"));
  // The bell can be taken while the lantern is still unfinished, and it must still be held after
  // the reopening below.
  Do("spr_lantern_bell");
  EXPECT_THAT(Inventory(), Contains("inv_bell"));
  Use("inv_mirror", "obj_lantern_use_mirror");
  EXPECT_TRUE(Shown("spr_ironzoo_add_ray2"));
  Drop("inv_forgedturningknob", "obj_lantern_use_forgedturningknob");
  EXPECT_TRUE(IsDone("use_forgedturningknob"));
  EXPECT_FALSE(scene().Exists("obj_ironzoo_block_location"));

  // The reopened lantern has to show the finished state: the ray stands in place of the mirror,
  // the knob is used up and the flight's video has not come back.
  Reopen("gzz_ironzoo_lantern");
  EXPECT_FALSE(scene().Exists("vid_ironzoo_automaton"));
  EXPECT_TRUE(Shown("anm_lantern_ray"));
  EXPECT_FALSE(scene().Exists("anm_lantern_mirror"));
  EXPECT_THAT(Inventory(), Contains("inv_bell"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_forgedturningknob")));
  Leave();
  for (const Name gate :
       {"gzz_ironzoo_birdstatue", "gzz_ironzoo_treetrunk", "gzz_ironzoo_housewall", "gzz_ironzoo_automaton"})
    EXPECT_TRUE(CanPress(gate)) << gate;
  Do("spr_ironzoo_collect_item");
  EXPECT_TRUE(IsDone("get_collect_item_3_2"));
}

// A game left while the bird flies shows the flight again. A skip zooms the room back from its closest
// over 0.4 s, also when the zoom back has begun already, and the flight ends once, when that is over; its
// music is the first danger piece, taken over at once by the second.
TEST_F(IronZoo, AnUnseenFlightPlaysAgainAndASkipZoomsBackBeforeItEnds) {
  // Lists the soundtrack pieces started since the last call, leaving out other sounds. Taking the
  // list empties it, which is what lets a later call prove that nothing new has begun.
  const auto music = [this] {
    std::vector<std::string> started;
    for (const SoundRequest& sound : host().sound.TakeStarted())
      if (sound.category == SoundCategory::soundtrack) started.push_back(sound.path);
    return started;
  };
  const std::vector<std::string> danger{"assets/levels/common/audio/aud_danger1_mus",
                                        "assets/levels/common/audio/aud_danger2_mus"};
  const auto scale = [this] { return scene().Props("rm_ironzoo").scale_x; };
  // Clears the record of the flight and restarts, so the zoo plays it anew. It returns as the
  // scale first rises above 1, and the times below count from there. The room's existence is
  // tested first because its scale cannot be read before it is built.
  const auto replay_the_flight = [&] {
    level().saved.profile_data.CurrentSet().entries["see_snooping"] = {};
    Restart();
    WaitUntil([&] { return scene().Exists("rm_ironzoo") && scale() > 1; }, "the zoom in");
  };
  // The whole flight takes 3.8 s and its last 0.4 s are the zoom back, which thus begins at about
  // 3.4 s. A skip at 1.0 falls in the zoom in, one at 3.6 halfway through the zoom back.
  for (const double skip_at : {1.0, 3.6}) {
    replay_the_flight();
    Wait(skip_at);
    // At 3.6 s the scale has already sunk below 1.2. The check after the press wants more than 1.2
    // again, so the skip must jump back to the closest view and not carry on from where the zoom
    // stood.
    EXPECT_LT(scale(), skip_at < 3.4 ? 1.26 : 1.2);
    EXPECT_EQ(scene().Props("obj_ironzoo_gates").alp, 0);
    // Throws away what has sounded so far, so that the music compared below is what the skip
    // itself brings.
    host().sound.TakeStarted();
    Press("obj_int_dialog_video_skip");
    EXPECT_GT(scale(), 1.2) << "skipped at " << skip_at;
    EXPECT_FALSE(IsDone("see_snooping"));
    // Half of the 0.4 s zoom back: the scale must lie between its ends, and the flight must not
    // count as seen yet. The second 0.2 s completes both.
    Wait(0.2);
    EXPECT_GT(scene().Props("rm_ironzoo").scale_x, 1.05);
    EXPECT_LT(scene().Props("rm_ironzoo").scale_x, 1.2);
    EXPECT_FALSE(IsDone("see_snooping"));
    Wait(0.2);
    EXPECT_TRUE(IsDone("see_snooping"));
    EXPECT_EQ(scene().Props("rm_ironzoo").scale_x, 1);
    EXPECT_EQ(scene().Props("rm_ironzoo").pos_y, 0);
    EXPECT_EQ(scene().Props("obj_ironzoo_gates").alp, 1);
    EXPECT_FALSE(scene().Exists("vid_ironzoo_automaton"));
    EXPECT_EQ(music(), danger);
    // Outlasts what the unskipped flight would still have had to run. After a skip at 1.0 s that
    // was 2.8 s, and 0.4 s plus 3 s have passed by the end, so a leftover zoom or a second ending
    // would show here.
    Wait(3);
    EXPECT_EQ(scene().Props("rm_ironzoo").scale_x, 1) << "the zoom went on after the skip";
    EXPECT_THAT(music(), testing::IsEmpty()) << "the flight ended twice";
    Settle();
    CloseTaskDialogs();
  }

  // Without a skip the end is caught between two looks: not recorded at 3.7 s, recorded at 3.85 s.
  replay_the_flight();
  Wait(3.7);
  EXPECT_FALSE(IsDone("see_snooping"));
  Wait(0.15);
  EXPECT_TRUE(IsDone("see_snooping")) << "the flight and the zoom back take 3.8 s";
  // With the flight recorded as seen, a restart offers no skip button and shows the bird in its
  // place straight away.
  Restart();
  Settle();
  EXPECT_FALSE(CanPress("obj_int_dialog_video_skip"));
  EXPECT_TRUE(Shown("anm_ironzoo_automaton"));
}

// Each place says what it is waiting for, until the item has been used there.
TEST_F(IronZoo, EachUsePlaceSaysWhatItWantsUntilItIsUsed) {
  // Presses the place without an item and reads the black bar. The text is compared with the
  // remark's own key.
  const auto says = [this](Name place, Name remark) {
    Do(place);
    EXPECT_EQ(scene().Props("txt_int_blackbartext").text, remark) << place;
  };
  Do("gzz_ironzoo_lantern");
  says("obj_lantern_use_pliers", "bbt_lantern_use_pliers");
  says("obj_lantern_use_mirror", "bbt_lantern_use_mirror");
  // The knob's socket answers only once the mirror is in.
  EXPECT_FALSE(CanPress("obj_lantern_use_forgedturningknob"));
  Use("inv_mirror", "obj_lantern_use_mirror");
  says("obj_lantern_use_forgedturningknob", "bbt_lantern_use_forgedturningknob");
  Use("inv_forgedturningknob", "obj_lantern_use_forgedturningknob");
  Leave();

  // One refused press: the gate that opens the close-up, the place pressed inside it, and the
  // remark expected there.
  struct Refusal {
    Name gate;
    Name place;
    Name remark;
  };
  // The lantern had to be lit above, or these gates could not be pressed. Each round leaves its
  // close-up again so that the next gate is within reach.
  for (const Refusal& refusal : {
           Refusal{"gzz_ironzoo_birdstatue", "obj_birdstatue_use_ironfeather44",
                   "bbt_birdstatue_use_ironfeather44"},
           Refusal{"gzz_ironzoo_treetrunk", "obj_treetrunk_use_grapplinghook",
                   "bbt_treetrunk_use_grapplinghook"},
           Refusal{"gzz_ironzoo_housewall", "obj_housewall_use_axe3", "bbt_housewall_use_axe3"},
           Refusal{"gzz_ironzoo_automaton", "obj_automaton_use_deactivationmicrochip",
                   "bbt_automaton_use_deactivationmicrochip"},
       }) {
    Do(refusal.gate);
    says(refusal.place, refusal.remark);
    Leave();
  }
  // The laser cutter's place answers only once the automaton sleeps, and the chip's is gone then.
  Do("gzz_ironzoo_automaton");
  EXPECT_FALSE(CanPress("obj_automaton_use_oldlasercutter"));
  Use("inv_deactivationmicrochip", "obj_automaton_use_deactivationmicrochip");
  EXPECT_FALSE(scene().Exists("obj_automaton_use_deactivationmicrochip"));
  says("obj_automaton_use_oldlasercutter", "bbt_automaton_use_oldlasercutter");
}

// The pliers stay in the inventory after their use. The lantern's gate outlasts the mirror, the
// knob, the pliers and the bell, and goes when spr_lantern_collect is taken, which also closes the
// close-up.
TEST_F(IronZoo, ThePliersFreeTheLetterAndThePlatingAndTheLanternGoesOnlyWithItsPiece) {
  LightTheLantern();
  Use("inv_pliers", "obj_lantern_use_pliers");
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_letterr", "inv_goldplating", "inv_pliers"}));
  EXPECT_FALSE(scene().Exists("spr_ironzoo_lantern_letter"));
  Do("spr_lantern_bell");
  ASSERT_TRUE(IsOpen("zz_lantern"));
  EXPECT_TRUE(scene().Exists("gzz_ironzoo_lantern"));
  Do("spr_lantern_collect");
  EXPECT_FALSE(scene().Exists("gzz_ironzoo_lantern"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
}

// The four feathers share one inventory item with a count, so dropping inv_ironfeather44 offers
// however many have been found.
TEST_F(IronZoo, TheFeathersOpenTheStatueOnAPouchThatGivesItsThingsAndThenItsNote) {
  LightTheLantern();
  Leave();
  Do("gzz_ironzoo_treetrunk");
  Do("spr_treetrunk_ironfeather34");
  EXPECT_EQ(scene().Props("txt_inv_ironfeather44_count").text, "1");
  Leave();
  // One feather from the trunk and these two make three. The drop below is therefore refused, and
  // get_ironfeather44 brings the count to the four that the statue takes.
  MarkElsewhere("get_ironfeather14");
  MarkElsewhere("get_ironfeather24");

  Do("gzz_ironzoo_birdstatue");
  Do("spr_birdstatue_chisel3");
  EXPECT_FALSE(CanPress("spr_birdstatue_kulek"));
  Do("obj_birdstatue_use_ironfeather44");
  EXPECT_FALSE(IsDone("use_ironfeather44"));
  Drop("inv_ironfeather44", "obj_birdstatue_use_ironfeather44");
  EXPECT_FALSE(IsDone("use_ironfeather44")) << "three feathers of four";
  MarkElsewhere("get_ironfeather44");
  Drop("inv_ironfeather44", "obj_birdstatue_use_ironfeather44");
  EXPECT_TRUE(IsDone("use_ironfeather44"));
  Do("spr_birdstatue_kulek");
  EXPECT_TRUE(IsDone("clk_bird1"));

  // Reopened halfway, the statue must keep its state: open, the small pouch replaced by the big
  // one, and the chisel gone.
  Reopen("gzz_ironzoo_birdstatue");
  EXPECT_TRUE(Shown("spr_birdstatue_kulek_big"));
  EXPECT_FALSE(scene().Exists("spr_birdstatue_kulek"));
  EXPECT_TRUE(Shown("spr_ironzoo_birdstatue_open"));
  EXPECT_FALSE(scene().Exists("spr_birdstatue_chisel3"));
  Do("spr_birdstatue_ruzazosignet");
  // With the signet taken, the switch still lies in the pouch, and the click that leads to the
  // note stays closed until that is taken as well.
  EXPECT_FALSE(CanPress("obj_birdstatue_clk_kulek"));
  Do("spr_birdstatue_deviceswitch");
  EXPECT_EQ(scene().Props("inv_devisebase_plus").res, "assets/levels/common/common_res/plus");
  Do("obj_birdstatue_clk_kulek");
  Do("spr_birdstatue_note_big");
  EXPECT_TRUE(IsDone("clk_bird3"));
  EXPECT_TRUE(Shown("spr_birdstatue_note"));
  EXPECT_TRUE(scene().Exists("gzz_ironzoo_birdstatue")) << "its puzzle piece still lies there";
  Do("spr_birdstatue_collect");
  EXPECT_FALSE(scene().Exists("gzz_ironzoo_birdstatue"));

  // What was taken survives a restart, and the feathers stay used up.
  Restart();
  Settle();
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_chisel3", "inv_deviceswitch", "inv_ruzazosignet"}));
  EXPECT_THAT(Inventory(), Not(Contains("inv_ironfeather44")));
}

// The trunk takes the hook first and then both steps together. The wall takes the axe once its own
// hook is off.
TEST_F(IronZoo, TheHookAndTheStepsMakeALadderAndTheAxeOpensTheWall) {
  LightTheLantern();
  Leave();
  Do("gzz_ironzoo_treetrunk");
  Use("inv_step_3_2", "obj_treetrunk_use_step_3_2");
  EXPECT_FALSE(IsDone("use_step_3_2"));
  Use("inv_grapplinghook", "obj_treetrunk_use_grapplinghook");
  EXPECT_TRUE(Shown("anm_ironzoo_treetrunk_ladder_2"));
  // The step was brought at the start, yet the drop is refused with one get_step entry marked and
  // accepted with two: having the item in hand is not enough.
  MarkElsewhere("get_step_3_1");
  Drop("inv_step_3_2", "obj_treetrunk_use_step_3_2");
  EXPECT_FALSE(IsDone("use_step_3_2")) << "one step of two";
  MarkElsewhere("get_step_3_2");
  Drop("inv_step_3_2", "obj_treetrunk_use_step_3_2");
  EXPECT_TRUE(IsDone("use_step_3_2"));
  // With the ladder finished, the feather is the last thing at the trunk. Once it is taken the
  // gate goes and the way up to the treehouse can be pressed.
  Do("spr_treetrunk_ironfeather34");
  EXPECT_FALSE(scene().Exists("gzz_ironzoo_treetrunk"));
  EXPECT_TRUE(CanPress("grm_ironzoo_treehouse"));

  Do("gzz_ironzoo_housewall");
  Use("inv_axe3", "obj_housewall_use_axe3");
  EXPECT_FALSE(IsDone("use_axe3")) << "the hook still hangs there";
  Do("spr_housewall_hookofgrapplinghook");
  // The hook goes into the inventory but cannot be dragged from there at this point.
  EXPECT_FALSE(scene().Props("inv_hookofgrapplinghook").drag);
  Drop("inv_axe3", "obj_housewall_use_axe3");
  EXPECT_TRUE(IsDone("use_axe3"));
  EXPECT_FALSE(scene().Exists("gzz_ironzoo_housewall"));

  // The restart has to rebuild the room from the saved steps: the ladder in its third state, the
  // wall open and both ways on free.
  Restart();
  Settle();
  EXPECT_TRUE(CanPress("grm_ironzoo_treehouse"));
  EXPECT_TRUE(CanPress("grm_ironzoo_abandonedhouse"));
  EXPECT_TRUE(Shown("anm_ironzoo_treetrunk_ladder_3"));
  EXPECT_TRUE(Shown("spr_ironzoo_housewall_open"));
  EXPECT_FALSE(scene().Exists("spr_ironzoo_housewall_close"));
  EXPECT_THAT(Inventory(), Contains("inv_hookofgrapplinghook"));
}

// The closed automaton's gate turns the cutter away and opens for the chip, so the order is kept
// from the room onwards.
TEST_F(IronZoo, TheAutomatonOpensOnlyInOrderAndItsSearchResumesWhereItStood) {
  LightTheLantern();
  Leave();
  Hand("inv_oldlasercutter");
  Drop("inv_oldlasercutter", "gzz_ironzoo_automaton");
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  Hand("inv_deactivationmicrochip");
  Drop("inv_deactivationmicrochip", "gzz_ironzoo_automaton");
  ASSERT_TRUE(IsOpen("zz_automaton"));
  EXPECT_DOUBLE_EQ(scene().Props("zz_automaton").pos_y, 450);
  Drop("inv_deactivationmicrochip", "obj_automaton_use_deactivationmicrochip");
  EXPECT_FALSE(scene().Exists("spr_ironzoo_automaton_cap_2"));
  Drop("inv_oldlasercutter", "obj_automaton_use_oldlasercutter");
  EXPECT_THAT(Findable(), testing::ElementsAre(1, 2, 3));
  EXPECT_EQ(MiniPanelPlace(), (Point{390, -40}));

  // Each find lets the next one in. From 1, 2, 3, finding 2 brings 4, finding 1 brings 5, and
  // finding 5 brings 6, which leaves 3, 4 and 6.
  Find(2);
  EXPECT_THAT(Findable(), testing::ElementsAre(1, 3, 4));
  Find(1);
  Find(5);
  // The room shows what is left in the chest once the search has been looked at again.
  Reopen("gzz_ironzoo_automaton");
  EXPECT_THAT(Findable(), testing::ElementsAre(3, 4, 6));
  EXPECT_DOUBLE_EQ(PictureY(3), -90);
  EXPECT_DOUBLE_EQ(PictureY(4), 0);
  EXPECT_DOUBLE_EQ(PictureY(6), 90);
  for (const int n : {1, 2, 5}) EXPECT_FALSE(scene().Exists(Cat("spr_ironzoo_automaton_obj", n))) << n;
  EXPECT_TRUE(scene().Exists("spr_ironzoo_automaton_obj3"));

  // Leaving and coming back changes nothing.
  Leave();
  EXPECT_TRUE(scene().Props("obj_int_taskminipanel_tasks").visible);
  Do("gzz_ironzoo_automaton");
  EXPECT_THAT(Findable(), testing::ElementsAre(3, 4, 6));
  EXPECT_DOUBLE_EQ(PictureY(6), 90);
}

// The chain hangs among the finds, but is only the search's reward: one chain, and the gate goes with the
// win.
TEST_F(IronZoo, TheSearchsWinGivesTheChainOnceAndClearsTheAutomaton) {
  // The finds are taken from the front of the window, which is read anew each round because it
  // moves on. The chain stays out of reach throughout, even after the sixth find, and comes with
  // the press of the dialog's button.
  OpenTheAutomaton();
  EXPECT_FALSE(CanPress("spr_automaton_chainwithhook"));
  for (int left = 6; left > 0; --left) Find(Findable().front());
  ASSERT_TRUE(CanPress("obj_int_dialog_ho_button"));
  EXPECT_FALSE(CanPress("spr_automaton_chainwithhook"));
  Do("obj_int_dialog_ho_button");
  EXPECT_TRUE(IsDone("get_chainwithhook"));
  EXPECT_THAT(Inventory(), Contains("inv_chainwithhook"));
  EXPECT_FALSE(scene().Exists("gzz_ironzoo_automaton"));
  EXPECT_FALSE(level().subroom().IsInSubRoom());
  EXPECT_FALSE(scene().Exists("obj_ironzoo_automaton_ho"));

  Restart();
  Settle();
  // Counted and not just looked for, since a reward given again on loading would show as a second
  // entry.
  EXPECT_EQ(std::ranges::count(Inventory(), "inv_chainwithhook"), 1);
  EXPECT_FALSE(scene().Exists("gzz_ironzoo_automaton"));
  EXPECT_FALSE(scene().Exists("obj_ironzoo_automaton_ho"));
}

// The completion dialog of another place's search is no business of this one.
TEST_F(IronZoo, AnotherPlacesCompletionDialogLeavesTheRunningSearchAsItIs) {
  OpenTheAutomaton();
  Find(2);
  // Sent twice, so that neither the first message nor a repeated one moves the search on.
  for (int again = 0; again < 2; ++again) {
    host().bus.BusSend(Event_DialogHo_Hide{.ho_name = "ho_instoragecloset"});
    Settle();
  }
  EXPECT_THAT(Findable(), testing::ElementsAre(1, 3, 4));
  // After find 2 the list holds 1, 3, 4 and 5. Number 1 keeps the top slot at -90, and 5 waits in
  // the fourth at 180 although it cannot be pressed yet.
  EXPECT_DOUBLE_EQ(PictureY(1), -90);
  EXPECT_DOUBLE_EQ(PictureY(5), 180);
  EXPECT_FALSE(IsDone("win_automaton"));
  // Its list still shows, and the hint still points into it.
  EXPECT_GT(scene().Props("int_taskminipanel").alp, 0);
  EXPECT_TRUE(level().interface().TaskMiniPanelHasHint());
}

TEST_F(IronZoo, TheAutomatonCannotBeLeftBetweenTheLastFindAndItsDialog) {
  OpenTheAutomaton();
  for (int left = 6; left > 1; --left) Find(Findable().front());
  // The last find is pressed with Press and not through Find, so that the test can look in
  // between: the win is recorded, the dialog's button is not up yet, and the way out must already
  // be shut.
  Press(Cat("spr_automaton_ho_obj", Findable().front()));
  WaitUntil([this] { return IsDone("win_automaton"); }, "the last find");
  Wait(0.65);
  EXPECT_FALSE(CanPress(level().subroom().WayOut("zz_automaton")));
  Settle();
  EXPECT_TRUE(CanPress("obj_int_dialog_ho_button"));
}

TEST_F(IronZoo, TheDetectorFindsTheGearAndComesBackUntilItsLastUse) {
  // The repaired detector's result switches its place on in every room that it serves.
  scene().SetSceneProps("obj_ironzoo_use_metaldetector", {prop::input = true});
  EXPECT_FALSE(CanPress("obj_ironzoo_use_metaldetector")) << "the dark lies over it";
  LightTheLantern();
  Leave();
  // Pressing the place with the detector in the inventory is not a use; it has to be dragged
  // there.
  Hand("inv_metaldetector");
  Press("obj_ironzoo_use_metaldetector");
  Settle();
  EXPECT_FALSE(IsDone("use_metaldetector_3"));
  // The sweep is watched in two looks. After 4 s it is drawn, the detector is out of the inventory
  // and the gear is still hidden; after 8.2 s the gear shows. Once all is settled, the gear is
  // collected and the detector is back.
  Drag("inv_metaldetector", "obj_ironzoo_use_metaldetector");
  Wait(4);
  EXPECT_TRUE(Drawn("anm_ironzoo_detector")) << "the sweep is seen";
  EXPECT_THAT(Inventory(), Not(Contains("inv_metaldetector")));
  EXPECT_FALSE(Shown("spr_ironzoo_gear33"));
  Wait(4.2);
  EXPECT_TRUE(Shown("spr_ironzoo_gear33"));
  Settle();
  EXPECT_TRUE(IsDone("get_gear33"));
  EXPECT_THAT(Inventory(), testing::IsSupersetOf({"inv_gear33", "inv_metaldetector"}));
  EXPECT_EQ(scene().Props("txt_inv_gear33_count").text, "1");
  EXPECT_FALSE(scene().Exists("obj_ironzoo_use_metaldetector"));
  EXPECT_FALSE(scene().Exists("anm_ironzoo_detector"));
}

TEST_F(IronZoo, TheDetectorsLastUseKeepsIt) {
  LightTheLantern();
  Leave();
  scene().SetSceneProps("obj_ironzoo_use_metaldetector", {prop::input = true});
  // With the two other uses marked, the zoo's is the third and last, so the detector is not handed
  // back. In the test before, neither was marked and it returned.
  MarkElsewhere("use_metaldetector_1");
  MarkElsewhere("use_metaldetector_2");
  Use("inv_metaldetector", "obj_ironzoo_use_metaldetector");
  EXPECT_TRUE(IsDone("get_gear33"));
  EXPECT_THAT(Inventory(), Not(Contains("inv_metaldetector")));
  EXPECT_THAT(Inventory(), Contains("inv_gear33"));
}

// The zoo's ways on crowd its right side, where a counter comes in: it keeps clear of the hint lantern and
// the lock, and of the middle of every way on.
TEST_F(IronZoo, TheMorphCounterComesInClearOfTheHintLanternAndOfTheWaysOn) {
  Hand("inv_forgedturningknob");
  Drop("inv_forgedturningknob", "gzz_ironzoo_lantern");
  Use("inv_mirror", "obj_lantern_use_mirror");
  Drop("inv_forgedturningknob", "obj_lantern_use_forgedturningknob");
  ASSERT_TRUE(IsDone("use_forgedturningknob"));
  Leave();
  // Both layouts are tried, since the buttons and the counter may lie differently in each.
  for (const bool wide : {true, false}) {
    host().display.ApplyWideLayout(wide);
    Settle();
    level().interface().ShowMorphNotifier(16);
    Wait(2);
    const Rect plate = NotifierPlate(Bounds("spr_int_button_morph_back"));
    // The plate may not touch these two boxes at all. Both buttons must be drawn, as their boxes
    // are read without a check.
    for (const Name button : {"int_button_hint", "int_button_lock"}) {
      EXPECT_TRUE(Apart(plate, *DrawnBox(scene(), std::string(button))))
          << button << (wide ? " (wide)" : " (narrow)");
    }
    // For a way on, the plate may cover an edge but not the centre. Ways that are not drawn have
    // no box and are passed over.
    for (const auto& [gate, target] : level().gates().WaysOutOf("rm_ironzoo")) {
      if (const std::optional<Rect> box = DrawnBox(scene(), gate)) {
        EXPECT_FALSE(plate.Contains(box->Centre())) << gate << (wide ? " (wide)" : " (narrow)");
      }
    }
    Wait(10);
  }
}

}  // namespace
}  // namespace qm
