// The widgets that no chapter of the story shows, in a chapter of their own.
#include <gtest/gtest.h>

#include "game/interface/int_button_cd.h"
#include "game/interface/int_button_mini_ho.h"
#include "game/interface/int_complex_inv.h"
#include "game/interface/int_deploy_mini_ho.h"
#include "game/interface/int_hidenseek.h"
#include "game/interface/int_inventory.h"
#include "game/interface/int_loading.h"
#include "game/interface/int_loupe.h"
#include "game/interface/int_pet.h"
#include "game/interface/int_puzzlehelp.h"
#include "game/interface/int_taskheader.h"
#include "game/interface/int_transport.h"
#include "game/interface/room_actions.h"
#include "game/levels/common/story_chapter.h"
#include "game/rules/game_modes.h"
#include "game/rules/hints.h"
#include "game/rules/item_views.h"
#include "game/shared/common.h"
#include "game/shared/interface/freeze_switch.h"
#include "game/shared/interface/interface.h"
#include "game/shared/subroom.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

// The room in which most of the widgets are tried. The actions map, inherited from RoomActions,
// holds what happens on an event; it is public, so a test can add its own, as the counter's test
// does for get_pots.
class Terrace : public Place, public RoomActions {
 public:
  explicit Terrace(Level& level) : Place(level, "rm_terrace") {}

  void Init() override {
    subroom().Define("zz_shelf");
    // Each action marks its own event done, and the magnifier tests read that back through Done.
    // The pointer captured is to a string literal, so it stays valid after the loop.
    for (const char* event : {"use_wondermagnifier_2", "vid_terrace_loupe"})
      actions[event] = [this, event] { SetEventDone(event); };
  }
};

// A puzzle that only records what the widgets ask of it, so that tests can read the result from
// its two public fields.
class Puzzle : public Place, public SuperPuzzle {
 public:
  explicit Puzzle(Level& level) : Place(level, "mg_superpuzzle") {}

  void Init() override {}
  int GetCurrentPuzzlepart() const override { return part; }
  // Skipping moves on to the part after the solved one: SkipPuzzle(1) leaves part at 2.
  void SkipPuzzle(int solved) override { part = solved + 1; }
  void ChangeDifficult(std::string_view event) override { changes.emplace_back(event); }

  int part = 1;
  std::vector<std::string> changes;
};

// Gives each place class a plain function for the catalog. It suits classes whose constructor
// takes only the level, since they carry their room name themselves.
template <class T>
std::unique_ptr<Place> Make(Level& level) {
  return std::make_unique<T>(level);
}

Catalog MakeCatalog() {
  Catalog catalog;
  AddRewardRooms(catalog);
  // This place is borrowed from the story's own catalog; the two rooms below are made for these
  // tests.
  catalog.places["level1_inv"] = GameCatalog().places.at("level1_inv");
  catalog.places["rm_terrace"] = {"assets/levels/spare/rm_terrace", Make<Terrace>};
  catalog.places["mg_superpuzzle"] = {"assets/levels/spare/mg_superpuzzle", Make<Puzzle>};
  catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
    level.host.profiles.CreateProfile("PLAYER");
    level.common().LevelSwitch(LevelId::level1);
  };
  catalog.levels[LevelId::level1] = [](Level& level, const LevelRequest&) {
    ChapterTable table{.room_names = {"rm_terrace", "mg_superpuzzle"}};
    // The steps that the widgets work on. Each row names just its event, with no room and nothing
    // to wait for.
    for (const char* event :
         {"use_wondermagnifier_2", "clk_terrace_point_1", "clk_terrace_point_2", "vid_terrace_loupe",
          "get_pots", "win_terrace", "win_casket", "win_superpuzzle"})
      table.progress_names_room.push_back({event});
    StartStoryChapter(level, table, "rm_terrace");
  };
  return catalog;
}

class SpareWidgets : public testing::Test, public GamePlayer {
 protected:
  SpareWidgets() : GamePlayer({}, MakeCatalog()) {
    Settle();
    record().see_tutorial->no = TutorialRecord::Answer::skipall;
  }

  ProfileData& record() { return level().common().profile_data; }
  Interface& hud() { return level().interface(); }
  bool Done(Name event) { return Record().CurrentSet().IsDone(event); }

  // The cast holds because the catalog builds mg_superpuzzle with Make<Puzzle>. The wait lets the
  // room finish opening before the place is used.
  Puzzle& EnterPuzzle() {
    level().common().GotoRoom("mg_superpuzzle");
    Wait(3);
    return static_cast<Puzzle&>(*level().FindPlace("mg_superpuzzle"));
  }
  // Presses the button and does not release it, so the lens stays in hand while HoldOver carries
  // it from spot to spot.
  void TakeLens(Name handle) {
    Hover(handle);
    ButtonDown();
  }
  // The wait after the glide is the time the lens rests on the node, which is what the magnifier
  // tests vary.
  void HoldOver(Name node, double seconds) {
    Glide(scene().GetNodePosition(node));
    Wait(seconds);
  }
};

TEST_F(SpareWidgets, PuzzleHelpSkipsOnePartOnceCharged) {
  Puzzle& puzzle = EnterPuzzle();
  hud().PuzzleHelpReload(0.2);
  hud().PuzzleHelpShow("bbt_loupe_active");
  Wait(1.5);
  // The charge falls from 0.2 to about 0.1 in 1.5 seconds, so it takes about 3 seconds in all. The
  // first press on skip comes too early and leaves the puzzle at part 1.
  EXPECT_NEAR(hud().PuzzleHelpGetTime(), 0.1, 0.01);
  EXPECT_NEAR(scene().Props("spr_int_puzzlehelp_skip_load_right").ang, 0, 0.01);
  EXPECT_NEAR(scene().Props("spr_int_puzzlehelp_skip_load_left").ang, -2.51, 0.1);
  Press("obj_int_puzzlehelp_button_skip");
  Wait(1);
  EXPECT_EQ(puzzle.part, 1);
  // This has to be pressed before the skip button is tried again. With the two waits of a second,
  // about 3.5 seconds have then passed and the charge is complete.
  Press("obj_dialog_transpanent");
  Wait(1);
  Press("obj_int_puzzlehelp_button_skip");
  EXPECT_EQ(puzzle.part, 2);
  EXPECT_TRUE(Record().CurrentSet().Find("win_superpuzzle")->skippuzzle_clk);
  Hover("obj_int_puzzlehelp_button_close");
  Wait(0.5);
  // Only the button under the pointer has its focus lit.
  EXPECT_EQ(scene().Props("anm_int_puzzlehelp_close_focus").alp, 1);
  EXPECT_EQ(scene().Props("anm_int_puzzlehelp_skip_focus").alp, 0);
  Press("obj_int_puzzlehelp_button_close");
  Wait(0.5);
  EXPECT_FALSE(scene().IsShown("obj_int_puzzlehelp"));
}

TEST_F(SpareWidgets, TheDifficultyFollowsPressesAndTheGameMode) {
  Puzzle& puzzle = EnterPuzzle();
  hud().Find(InterfaceWidget_Change_Difficult)->Show("win_superpuzzle", "obj_superpuzzle_toggle");
  Press("obj_int_button_cd_button_casual");
  // Casual is already in force, so pressing it tells the puzzle nothing.
  EXPECT_TRUE(puzzle.changes.empty());
  Press("obj_int_button_cd_button_hard");
  EXPECT_EQ(Record().CurrentSet().difficult.at("win_superpuzzle"), "hard");
  level().game_modes().UpdateGameMode();
  EXPECT_EQ(Record().CurrentSet().difficult.at("win_superpuzzle"), "casual");
  // One call came from the press on hard and one from UpdateGameMode, which put the difficulty
  // back to casual. Both name the same event.
  EXPECT_EQ(puzzle.changes, std::vector<std::string>(2, "win_superpuzzle"));
}

TEST_F(SpareWidgets, TheMagnifierMustRestOnItsSpot) {
  hud().WidgetAdd(InterfaceWidget_Loupe, 14);
  hud().InventoryItemAdd("inv_wondermagnifier");
  Settle();
  TakeLens("obj_int_loupe_drag");
  // The right spot, but for too short a time. The teapot below is held long enough, but is the
  // wrong spot; only the third try meets both conditions.
  HoldOver("anm_terrace_rune", 0.5);
  EXPECT_TRUE(Inventory().empty());
  HoldOver("spr_terrace_teapot", 2);
  EXPECT_FALSE(Done("use_wondermagnifier_2"));
  HoldOver("anm_terrace_rune", 2);
  EXPECT_TRUE(Done("use_wondermagnifier_2"));
  // The widget lets go of the lens by itself, as the test never releases the button. The item is
  // then back in the inventory.
  EXPECT_EQ(scene().DraggedNode(), "");
  EXPECT_EQ(Inventory(), std::vector<std::string>{"inv_wondermagnifier"});
  EXPECT_EQ(scene().GetNodeFamily("rm_terrace_loupe").parent, "rm_terrace");
}

TEST_F(SpareWidgets, TheMultiPointMagnifierNeedsEveryPoint) {
  IntLoupe& loupe = hud().WidgetAdd(InterfaceWidget_Loupeext, 14);
  // In the terrace, vid_terrace_loupe needs two points. The first one marks only its own clk_
  // step, and the second completes the event.
  loupe.list = {{"terrace", {"vid_terrace_loupe", 2}}};
  TakeLens("obj_int_loupeext_drag");
  HoldOver("spr_terrace_loupeext_point_1", 1.5);
  EXPECT_TRUE(Done("clk_terrace_point_1"));
  EXPECT_FALSE(Done("vid_terrace_loupe"));
  // Saving removes the point already found, and the second must still count on top of it: the
  // counter ends at 2, not 1.
  loupe.LoupeExtSave();
  EXPECT_FALSE(scene().Exists("spr_terrace_loupeext_point_1"));
  HoldOver("spr_terrace_loupeext_point_2", 2);
  EXPECT_TRUE(Done("vid_terrace_loupe"));
  EXPECT_EQ(Record().CurrentSet().Find("vid_terrace_loupe")->fields.Int("counter", 0, 9), 2);
  EXPECT_TRUE(scene().IsShown("spr_terrace_loupeext_rune_2"));
}

TEST_F(SpareWidgets, ThePetGoesWhereItIsOfUse) {
  IntPet& pet = hud().WidgetAdd(InterfaceWidget_Pet, 12);
  int errands = 0;
  pet.AddPet("raccoon", IntPet::Style::normal);
  // The widget leaves it to this function to decide whether the pet was dropped in a useful place.
  // An errand counts only after the flight and the return have both ended, since each step starts
  // in the callback of the one before.
  hud().PetFuncUse([&] {
    if (!scene().NodesOverlap(pet.GetUseObj(), "spr_terrace_kettle")) return pet.PetWrongUse();
    pet.PetFly([&] { pet.PetReturn([&] { ++errands; }); });
  });
  // The teapot comes first and must be refused, so a count of one errand can only be the kettle's.
  for (const Name target : {"spr_terrace_teapot", "spr_terrace_kettle"}) {
    Drag(hud().PetGetHintObj("raccoon"), scene().GetNodePosition(target));
    Wait(2);
  }
  EXPECT_EQ(errands, 1);

  pet.PetSignal();
  EXPECT_FALSE(CanPress("obj_raccoon_clk_normal"));
  Wait(1.5);
  pet.AddPet("falcon", IntPet::Style::lock);
  Press("obj_falcon_clk_lock");
  // A pet added as locked can be pressed, but the press does not hand it over.
  EXPECT_FALSE(pet.IsGetPet());
  EXPECT_FALSE(CanPress("obj_raccoon_clk_normal"));
}

TEST_F(SpareWidgets, TheCounterLeadsTheHintAndEndsInTheFanfare) {
  IntButtonMiniHo& counter = hud().WidgetAdd(InterfaceWidget_BtnMiniHo, 0);
  bool rewarded = false;
  // The cast holds because the catalog makes rm_terrace a Terrace. The flag is set by the reward
  // action, which lets the test tell the end of the search from the reward.
  static_cast<Terrace*>(level().FindPlace("rm_terrace"))->actions["get_pots"] = [&] { rewarded = true; };
  level().subroom().GotoSubRoom("zz_shelf");
  counter.Show({"get_pots", "shelf", 2, "spr_shelf_win", {"spr_shelf_item_1", "spr_shelf_item_2"}});
  counter.MiniHoTaskFind("spr_shelf_item_1");
  Settle();
  EXPECT_EQ(scene().Props("txt_int_button_mini_ho_count").text, "1/2");
  // Once the first item is found, the hint points to the one still left.
  EXPECT_EQ(level().hints().Find("get_pots")->get_obj, "spr_shelf_item_2");
  counter.MiniHoTaskFind("spr_shelf_item_2");
  Wait(2);
  EXPECT_TRUE(Done("get_pots"));
  // The step is done as soon as the last item is found, but the reward waits until the dialog's
  // button is pressed.
  EXPECT_FALSE(rewarded);
  Press("obj_int_dialog_ho_button");
  EXPECT_TRUE(rewarded);
}

TEST_F(SpareWidgets, TheListInAnItemEndsWithItsLastFind) {
  IntDeployMiniHo& list = hud().WidgetAdd(InterfaceWidget_DeployMiniHo, 1);
  level().item_views().ShowDeployInv("inv_casket");
  list.Show({{"pots", 2}}, "casket");
  Wait(1);
  EXPECT_TRUE(list.IsMiniHoStart());
  list.CompleteTask("spr_casket_1", "pots");
  Wait(2);
  EXPECT_EQ(scene().Props("txt_int_deploy_mini_ho_task_1").param4, "1");
  // One find of the two asked for must not end the list; the winning picture comes with the
  // second.
  EXPECT_FALSE(scene().IsShown("spr_casket_win"));
  list.CompleteTask("spr_casket_2", "pots");
  Wait(2);
  EXPECT_TRUE(scene().IsShown("spr_casket_win"));
}

TEST_F(SpareWidgets, HideAndSeekOffersOneObjectAtATime) {
  IntHideNSeek& strip = hud().WidgetAdd(InterfaceWidget_HideNSeek, 11);
  strip.Show("terrace", 1, {"spr_terrace_teapot", "spr_terrace_kettle"});
  Wait(1);
  EXPECT_FALSE(strip.GetHint()) << "The search has not started";
  hud().SetEventStart("win_terrace");
  // Kettle is second in the list, so it takes no input while the teapot is being sought.
  EXPECT_FALSE(scene().Props("spr_terrace_kettle").input);
  strip.CompleteTask();
  EXPECT_EQ(strip.GetHint().value().hint.at(0).obj_name, "spr_terrace_kettle");
  strip.CompleteTask();
  // With both objects found there is nothing left to hint at, so the result is empty again, as it
  // was before the start.
  EXPECT_FALSE(strip.GetHint());
}

TEST_F(SpareWidgets, TheTransportTakesTheBarsPlace) {
  IntTransport& transport = hud().WidgetAdd(InterfaceWidget_Transport, 11);
  transport.Show();
  Wait(1);
  EXPECT_TRUE(scene().IsShown("obj_int_transport"));
  EXPECT_FALSE(scene().IsShown("obj_int_inventory_impl"));
  transport.Hide();
  Wait(1);
  EXPECT_FALSE(scene().IsShown("obj_int_transport"));
  EXPECT_TRUE(scene().IsShown("obj_int_inventory_impl"));
}

TEST_F(SpareWidgets, TheTransportStandsWhereTheBarStandsInEitherLayout) {
  hud().WidgetAdd(InterfaceWidget_Transport, 11).Show();
  // The transport stays up while the layout changes, so it has to follow the bar each time and not
  // just be placed well when shown.
  for (const bool wide : {true, false}) {
    host().display.ApplyWideLayout(wide);
    Wait(1);
    EXPECT_EQ(scene().GetNodePosition("obj_int_transport").x,
              scene().GetNodePosition("obj_int_inventory_impl").x)
        << (wide ? "wide" : "narrow");
  }
}

TEST_F(SpareWidgets, TheHeaderSwapsBarAndListAndAFindSwapsThemBack) {
  // Bar and list lie over each other, and the one with the greater pos_z is in front.
  const auto bar_in_front = [&] {
    return scene().Props("int_inventory").pos_z > scene().Props("int_taskpanel").pos_z;
  };
  hud().WidgetAdd(InterfaceWidget_TaskHeader, 12);
  hud().TaskPanelShow({{"pots", 2}});
  Wait(1.5);
  Press("obj_int_taskheader_inventory");
  Wait(1);
  EXPECT_TRUE(bar_in_front());
  // One find out of two leaves the list unfinished, and it comes to the front. The check follows
  // without a wait, so the swap must happen at once.
  hud().TaskPanelTaskComplete("pots", "spr_terrace_teapot", true);
  EXPECT_FALSE(bar_in_front());
  hud().Find(InterfaceWidget_Inventory)->Switch();
  EXPECT_TRUE(bar_in_front());
  hud().TaskPanelHide();
  Wait(1.5);
  EXPECT_FALSE(scene().IsShown("int_taskheader"));
  // With the header gone, the bar must take input again, whichever of the two was in front.
  EXPECT_TRUE(scene().Props("int_inventory").input);
}

TEST_F(SpareWidgets, TheHeaderHoldsTheBarOpenAndLeavesALockedOneSo) {
  const auto bar_is_open = [&] { return scene().Props("obj_int_inventory").pos_y < 0; };
  hud().WidgetAdd(InterfaceWidget_TaskHeader, 12);
  for (const bool autohide : {true, false}) {
    hud().InventoryAutoHideSet(autohide, true);
    hud().TaskPanelShow({{"pots", 2}});
    // While the header is up, this request to close must not take effect.
    hud().InventoryClose();
    Wait(1.5);
    EXPECT_TRUE(bar_is_open());
    hud().TaskPanelHide();
    Wait(1.5);
    // Without the header, the bar goes back to its own setting: with autohide it closes, and
    // without it stays open.
    EXPECT_EQ(bar_is_open(), !autohide);
  }
}

TEST_F(SpareWidgets, FrostLastsUntilAWarmRoom) {
  hud().WidgetAdd(InterfaceWidget_Pet, 12);
  // Only two rooms are listed. An unlisted one keeps the state it finds, so the frost from
  // rm_glacier must still be there in rm_unlisted and go in rm_terrace. The order of the rooms
  // below matters for this.
  FreezeSwitch frost(hud(), {{"rm_glacier", true}, {"rm_terrace", false}});
  for (const Name room : {"rm_glacier", "rm_unlisted", "rm_terrace"}) {
    frost.SetFreeze(room);
    for (const Name widget : {"inventory", "pet", "button_hint", "taskpanel"})
      EXPECT_EQ(scene().Props(Cat("spr_int_", widget, "_freeze")).visible, room != "rm_terrace") << widget;
  }
}

TEST_F(SpareWidgets, TheLoadingQuillKeepsTurning) {
  scene().SetNodeParent(hud().WidgetAdd(InterfaceWidget_Loading).root(), HudRoot);
  Wait(2.5);
  const double before = scene().Props("spr_int_loading_anm").ang;
  Wait(0.5);
  // A turn of 1.57 in half a second is a quarter circle, so a full one takes two seconds. The wait
  // of 2.5 seconds before measuring goes past the first full turn, so a quill that stopped after
  // one would fail.
  EXPECT_NEAR(scene().Props("spr_int_loading_anm").ang - before, 1.57, 0.1);
}

TEST_F(SpareWidgets, ThePlainItemViewFinishesOpeningBeforeItCloses) {
  hud().WidgetAdd(InterfaceWidget_ComplexInv, 14);
  hud().ComplexInvShow("deploy_inv_casket");
  // Called while the view is still opening, this does not close it: a second later the item is on
  // show. The same call closes it once the opening is over.
  hud().ComplexInvHide();
  Wait(1);
  EXPECT_EQ(hud().GetCurrentComplexInv(), "deploy_inv_casket");
  EXPECT_TRUE(scene().IsShown("spr_casket_1"));
  hud().ComplexInvHide();
  Wait(1);
  EXPECT_FALSE(scene().IsShown("spr_casket_1"));
}

}  // namespace
}  // namespace qm
