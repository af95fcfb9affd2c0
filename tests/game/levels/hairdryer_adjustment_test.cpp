// Mending Ruzazo's hairdryer, in the bonus chapter and as a replay, played by pointer: the parts that fit
// only their own outlines, the lamps, the cover that waits for everything else, and the game closed on the
// way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/levels/bare_room.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/item_stand_ins.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/levelext/searches.h"
#include "game/levels/levels.h"
#include "game/levels/quiet_menu.h"
#include "game/rules/hints.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/saved_game.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"
#include "playtest/game/search_solver.h"

namespace qm {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Plays the hairdryer scene by pointer, once as a story chapter and once as a replay.
// AroundTheHairdryer builds a small chapter of bare rooms around the scene, and the fixture's
// Enter brings the player into it, by way of the manual in the story and through the saved room in
// the replay. Node names and the saved record differ between the two runs, so the tests reach them
// through Node and Entry. A reload is a restart followed by Enter, and what the scene shows
// afterwards must come from the record.
constexpr Name kScene = "ho_hairdryeradjustmentext";
constexpr Name kManual = "inv_hairdryermanualext";
constexpr Name kReward = "inv_workinghairdryerext";

// The chapter is the scene, the room that it returns to, a room that it is opened from and the stand-in that
// holds the items. The game begins in the main street.
Catalog AroundTheHairdryer() {
  Catalog catalog = CatalogWithQuietMenu(GameMode::casual, Tips::kSkipped);
  AddBareRoom(catalog, "lillyhouseext", "crater");
  AddBareRoom(catalog, "mainstreetext", "street");
  AddItemStandIns(catalog, "levelext_inv_hub", {std::string(kReward)});
  // The chapter is built inside the callback, so each switch to levelext, including one after a
  // restart, sets it up afresh from the saved progress.
  catalog.levels[LevelId::levelext] = [](Level& level, const LevelRequest&) {
    StartStoryChapter(
        level,
        {.room_names = {"rm_standin", "rm_lillyhouseext", "rm_mainstreetext", std::string(kScene)},
         .progress_names_room = LevelExtQuest()},
        "rm_mainstreetext");
  };
  return catalog;
}

class HairdryerAdjustment : public testing::TestWithParam<LevelId>, public GamePlayer {
 protected:
  // The catalog goes to the base class first and Enter comes last, so a test body starts with the
  // scene already open.
  HairdryerAdjustment() : GamePlayer({}, AroundTheHairdryer()) { Enter(); }

  // The story first opens it from the manual, in the main street; a saved game goes back to where it was.
  void Enter() {
    host().display.ApplyWideLayout(false);
    // Written before LevelSwitch because the replay opens the room that the scr set names as
    // current. The story run keeps its place in another set.
    level().saved.profile_data.Set(SetId::scr).common.currentroom = Cat(kScene, "_scr");
    level().common().LevelSwitch(GetParam());
    Settle();
    // A replay is in the scene by now, and a reloaded story game is back in the room it was saved
    // in. Leaving here keeps the manual from being handed out a second time, which the check after
    // the win that it is gone relies on.
    if (IsReplay() || CurrentRoom() != "rm_mainstreetext") return;
    level().interface().InventoryItemAdd(kManual);
    // SetBackHo comes before GotoRoom: it names the room that the scene is opened over, and the
    // scene's back picture is taken from that name.
    SetBackHo(level().common(), CurrentRoom());
    level().common().GotoRoom(kScene);
    Settle();
  }
  void Reload() {
    Restart();
    Enter();
  }
  bool IsReplay() const { return GetParam() == LevelId::levelscr; }
  // Node("spr", "itm3") gives spr_hairdryeradjustmentext_itm3 in the story and
  // spr_hairdryeradjustmentext_scr_itm3 in the replay, so one test body serves both.
  std::string Node(Name kind, Name rest) const {
    return Cat(kind, "_hairdryeradjustmentext", IsReplay() ? "_scr_" : "_", rest);
  }
  std::string Part(int n) const { return Node("spr", Cat("itm", n)); }
  std::string Area(int n) const { return Node("obj", Cat("use_itm", n)); }
  std::string Lamp(int n) const { return Node("obj", Cat("clk_lamp_", n)); }
  std::string Cover() const { return Node("obj", "clk_last"); }
  // Looks the record up anew on each call, so it can be used on both sides of a Reload. The result
  // of Find is dereferenced unchecked: the chapter must have been entered first.
  const ProgressEntry& Entry() {
    return *Record()
                .Set(IsReplay() ? SetId::scr : SetId::ext)
                .Find(Cat("win_", GetObjectName(CurrentScene())));
  }
  std::string CurrentScene() const { return IsReplay() ? Cat(kScene, "_scr") : std::string(kScene); }
  void Fit(int n) {
    Drag(Part(n), Area(n));
    Settle();
  }
  // A hint is a list of nodes, for example a part and its outline, and the node counts as hinted
  // wherever it stands in such a list.
  bool Hinted(Name node) {
    for (const auto& hint : SearchHints(*this))
      if (std::ranges::find(hint, node) != hint.end()) return true;
    return false;
  }
  double Alpha(Name node) { return scene().Props(node).alp; }
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, HairdryerAdjustment,
                         testing::Values(LevelId::levelext, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(HairdryerAdjustment, APartFitsOnlyItsOwnOutline) {
  // Part 3 on outline 4 is refused: the part is back at rest with its shadow, and the record stays
  // empty. The same part on outline 3 is then accepted, so a refusal does not use the part up.
  Drag(Part(3), Area(4));
  Settle();
  EXPECT_FALSE(scene().Props("txt_int_blackbartext").text.empty()) << "the wrong-use remark";
  EXPECT_EQ(Alpha(Part(3) + "_shadow"), 1);
  EXPECT_EQ(scene().Props(Part(3)).pos_z, 0);
  EXPECT_THAT(Entry().found, IsEmpty());

  Drag(Part(3), Area(3));
  // Fit would settle past this moment. The short wait stops while the part is still going in, when
  // the interface has to be locked.
  Wait(0.15);
  EXPECT_TRUE(level().interface().IsLocked());
  Settle();
  EXPECT_EQ(Alpha(Part(3) + "_used"), 1);
  for (const std::string& gone : {Part(3), Area(3), Part(3) + "_shadow"}) EXPECT_FALSE(scene().Exists(gone));
  ASSERT_EQ(Entry().found.size(), 1U);
  EXPECT_EQ(Entry().found[0].task, "itm3");
  // The saved object name is the same in the story and the replay and is not the name of the
  // outline's node, which Area(3) gives. It is compared letter by letter because saved games hold
  // it.
  EXPECT_EQ(Entry().found[0].object, "obj_dioramas_use_itm3");

  // The nozzle and the toggle go in by their clips, and stay in.
  Fit(1);
  EXPECT_EQ(Alpha(Node("anm", "nozzle")), 1);
  EXPECT_FALSE(scene().Exists(Part(1)));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

// The loose parts lie on the cloth above the way out, where the eye looks for them, and not low among the
// clutter by the rule box below it.
TEST_P(HairdryerAdjustment, EveryLoosePartLiesAboveTheWayOut) {
  const Rect way = scene().FieldBounds(Node("grm", "lillyhouseext")).value();
  for (int n = 1; n <= 10; ++n) {
    const Rect part = scene().FieldBounds(Part(n)).value();
    // y grows downwards, so y + h is a part's lower edge. A part that just touches the top of the
    // way out still passes.
    EXPECT_LE(part.y + part.h, way.y) << "part " << n << " reaches down to " << part.y + part.h;
  }
}

TEST_P(HairdryerAdjustment, TheCoverWaitsForEverythingElseAndClosesTheScene) {
  Do(Lamp(1));
  EXPECT_EQ(Alpha(Node("spr", "lamp_1")), 1);
  EXPECT_FALSE(scene().Exists(Lamp(1)));
  Do(Lamp(3));
  EXPECT_EQ(Alpha(Node("spr", "lamp_3_fin")), 1);
  EXPECT_FALSE(scene().Exists(Node("spr", "lamp_3_start")));
  for (int n = 1; n <= 10; ++n) {
    // Checked before the nth part is fitted, so the cover is seen to wait with 0 to 9 parts in
    // place, two lamps being done already.
    EXPECT_FALSE(CanPress(Cover())) << n;
    EXPECT_FALSE(Hinted(Cover())) << n;
    Fit(n);
  }
  // Ten parts and two lamps make 12 finds, and lamp 2 is still to do. The cover must count the
  // lamps as well as the parts.
  EXPECT_FALSE(CanPress(Cover()));
  Do(Lamp(2));
  EXPECT_TRUE(CanPress(Cover()));
  EXPECT_TRUE(Hinted(Cover()));
  Do(Cover());
  EXPECT_TRUE(Entry().done);
  // Ten parts, three lamps and the cover itself make 14.
  EXPECT_EQ(Entry().found.size(), 14U);
}

TEST_P(HairdryerAdjustment, AGameClosedHalfwayShowsWhatWasDoneAndOnlyThat) {
  for (const int n : {2, 5, 6, 9, 10}) Fit(n);
  Do(Lamp(1));
  Do(Lamp(3));
  Reload();
  ASSERT_EQ(CurrentRoom(), CurrentScene());
  // Part 6 is not in this list because it shows as the toggle's clip, checked below, and has no
  // used picture to look at. Part 1 is left out of the next list for the same reason, with the
  // nozzle's clip.
  for (const int n : {2, 5, 9, 10}) EXPECT_EQ(Alpha(Part(n) + "_used"), 1) << n;
  for (const int n : {3, 4, 7, 8}) EXPECT_EQ(Alpha(Part(n) + "_used"), 0) << n;
  EXPECT_EQ(Alpha(Node("anm", "toggle")), 1);
  EXPECT_EQ(Alpha(Node("anm", "nozzle")), 0);
  for (const int n : {2, 5, 6, 9, 10}) EXPECT_FALSE(scene().Exists(Part(n))) << n;
  EXPECT_EQ(Alpha(Node("spr", "lamp_1")), 1);
  EXPECT_EQ(Alpha(Node("spr", "lamp_2")), 0);
  EXPECT_EQ(Alpha(Node("spr", "lamp_3_fin")), 1);
  EXPECT_TRUE(CanPress(Lamp(2)));
  EXPECT_EQ(SearchHints(*this).size(), 6U) << "five parts and a lamp are left, and the cover waits";
}

TEST_P(HairdryerAdjustment, AGameClosedWithOnlyTheCoverLeftIsWonByIt) {
  for (int n = 1; n <= 10; ++n) Fit(n);
  for (int n = 1; n <= 3; ++n) Do(Lamp(n));
  // Thirteen finds are saved and nothing more will be fitted, so the cover has to become pressable
  // from the record alone, without a last find to trigger it.
  Reload();
  EXPECT_TRUE(CanPress(Cover()));
  Do(Cover());
  EXPECT_TRUE(Entry().done);
}

TEST_P(HairdryerAdjustment, IsWonByPointerThoughTheGameIsClosedOnTheWay) {
  // With one find to a step the rounds start at 0, 4 and 8 finds and stop at 12, since 12 + 4 is
  // not below 14. The solver makes the last finds, so no reload falls between them and the win.
  while (Entry().found.size() + 4 < 14) {
    for (int step = 0; step < 4; ++step) PlaySearchStep(*this);
    Reload();
  }
  SolveHiddenObjectScene(*this);
  EXPECT_TRUE(Entry().done);
  EXPECT_EQ(Entry().found.size(), 14U);
  if (IsReplay()) {
    EXPECT_EQ(level().request().from, MenuEntry::mysteryroom);
    // The replay writes to the scr set, so the story's own set must have gained no entry at all.
    EXPECT_THAT(Record().Set(SetId::ext).entries, IsEmpty());
    return;
  }
  // The first turn looks at the game as the win left it, the second at the same game rebuilt from
  // its record.
  for (int reload = 0; reload < 2; ++reload) {
    EXPECT_EQ(CurrentRoom(), "rm_lillyhouseext");
    EXPECT_THAT(Inventory(), Contains(kReward));
    EXPECT_THAT(Inventory(), Not(Contains(kManual)));
    EXPECT_TRUE(level().common().IsEventDone("get_workinghairdryerext"));
    Reload();
  }
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_P(HairdryerAdjustment, TheWinPlaysAPieceOfItsOwn) {
  SolveHiddenObjectScene(*this);
  const auto started = host().sound.TakeStarted();
  const auto heard = [&](Name piece) {
    return std::ranges::count(started, Cat("assets/levels/common/audio/", piece), &SoundRequest::path);
  };
  EXPECT_EQ(heard("aud_danger1_mus"), IsReplay() ? 0 : 1);
  EXPECT_EQ(heard("aud_tention1_mus"), IsReplay() ? 1 : 0);
}

TEST(HairdryerAdjustmentStory, ShowsTheRoomThatItIsOpenedFromAndLeadsToVuvivsHouse) {
  class Player : public GamePlayer {
   public:
    Player() : GamePlayer({}, AroundTheHairdryer()) {}
  } player;
  player.level().common().LevelSwitch(LevelId::levelext);
  player.Settle();
  // No room has a gate into it: away from it, the hint points at the manual that opens it.
  const HintRecord& hint = player.level().hints().hint.at("win_hairdryeradjustmentext");
  EXPECT_EQ(hint.room, "int_deploy_inv");
  EXPECT_EQ(hint.zz, "deploy_inv_hairdryerext");
  EXPECT_EQ(hint.zz_gate, kManual);
  SetBackHo(player.level().common(), "rm_mainstreetext");
  player.level().common().GotoRoom(kScene);
  player.Settle();
  EXPECT_EQ(player.scene().Props("spr_hairdryeradjustmentext_back").res,
            "assets/levels/levelext/ho_hairdryeradjustmentext/rm_mainstreetext");
  // The way out leads to Lilly's house even though the scene was opened from the main street: the
  // back room picks the picture, not the exit.
  player.Press("grm_hairdryeradjustmentext_lillyhouseext");
  player.Settle();
  EXPECT_EQ(player.CurrentRoom(), "rm_lillyhouseext");
  // Every room that the manual can be opened in has its picture.
  for (const Name room : {"rm_mainstreetext", "rm_streetext", "rm_lillyhouseext", "rm_ruzazohouseext",
                          "rm_bythemineentranceext", "rm_survivalscampext", "rm_temporarydtquartersext",
                          "rm_comaroomext", "mg_stepsext", "mg_openingsafeext"}) {
    SetBackHo(player.level().common(), room);
    player.scene().PreparePictures("spr_hairdryeradjustmentext_back");
  }
  EXPECT_THAT(player.ContentFaults(), IsEmpty());
}

// Once the dryer lies on it, the manual in the bar leads into the scene from the room that the player is in.
TEST(HairdryerAdjustmentStory, TheManualInTheBarOpensItOverTheRoomShown) {
  class Player : public GamePlayer {
   public:
    Player() : GamePlayer({}, AroundTheHairdryer()) {}
  } player;
  // The event has to be in the record before LevelSwitch, since the chapter takes its state from
  // there as it starts.
  player.level().saved.profile_data.Set(SetId::ext).entries["use_hairdryermanualext"].done = true;
  player.level().common().LevelSwitch(LevelId::levelext);
  player.Settle();
  player.level().interface().InventoryItemAdd(kManual);
  player.Settle();
  // The pointer goes down to the bar and waits there before the press, so that the manual is in
  // place to be hit. No SetBackHo is called here: the press itself must name the main street as
  // the room behind.
  player.Hover(Point{512, 750});
  player.Wait(0.6);
  player.Press(kManual);
  player.Settle();
  EXPECT_EQ(player.CurrentRoom(), kScene);
  EXPECT_EQ(player.scene().Props("spr_hairdryeradjustmentext_back").res,
            "assets/levels/levelext/ho_hairdryeradjustmentext/rm_mainstreetext");
  SolveHiddenObjectScene(player);
  EXPECT_EQ(player.CurrentRoom(), "rm_lillyhouseext");
  EXPECT_THAT(player.Inventory(), Contains(kReward));
  EXPECT_THAT(player.Inventory(), Not(Contains(kManual)));
}

}  // namespace
}  // namespace qm
