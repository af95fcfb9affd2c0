// The sleeping bear's search, in the bonus chapter and as a replay, played by pointer: the things that keep
// changing, then the strip of pictures, with the game closed and continued in each phase.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/levels/bare_room.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/item_stand_ins.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/levels.h"
#include "game/levels/quiet_menu.h"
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

constexpr Name kReward = "inv_dtmicrochipext";
constexpr Name kBadge = "inv_untuneddetectorext_plus";

// The chapter is the scene, the room that it returns to and the stand-in that holds the items; the game
// begins in the scene.
Catalog AroundTheBear() {
  Catalog catalog = CatalogWithQuietMenu(GameMode::casual, Tips::kSkipped);
  // The win leads back to this room, so it has to exist, but nothing in it is played.
  AddBareRoom(catalog, "bythemineentranceext", "crater");
  AddItemStandIns(catalog, "levelext_inv_hub", {std::string(kReward)}, {"inv_untuneddetectorext"});
  // Replaces the catalog's own start of the chapter, so that a switch to this level opens the
  // search directly instead of a room on the way to it.
  catalog.levels[LevelId::levelext] = [](Level& level, const LevelRequest&) {
    StartStoryChapter(level,
                      {.room_names = {"rm_standin", "rm_bythemineentranceext", "ho_sleepingbearext"},
                       .progress_names_room = LevelExtQuest()},
                      "ho_sleepingbearext");
  };
  return catalog;
}

// Each test runs twice, once in the chapter and once as the replay. The fixture is itself the
// player, so tests call Press, Wait and Settle directly, and the helpers below hide the
// differences in node names and saved entries.
class SleepingBear : public testing::TestWithParam<LevelId>, public GamePlayer {
 protected:
  SleepingBear() : GamePlayer({}, AroundTheBear()) { Enter(); }

  void Enter() {
    // Set before the level is built, so that every entry uses the same layout. One test presses a
    // fixed point on the screen and depends on that.
    host().display.ApplyWideLayout(false);
    // This tells the replay which scene to open. The story run gets its scene from the catalog
    // above, so the line can stand for both.
    level().saved.profile_data.Set(SetId::scr).common.currentroom = "ho_sleepingbearext_scr";
    level().common().LevelSwitch(GetParam());
    Settle();
  }
  // A restart alone does not lead back into the scene; Enter has to follow it. What a test finds
  // afterwards comes from the saved game.
  void Reload() {
    Restart();
    Enter();
  }
  bool IsReplay() const { return GetParam() == LevelId::levelscr; }
  // The scene's own name for a node: "spr_sleepingbearext_obj_1", or its replay's.
  std::string Node(Name kind, Name rest) const {
    // For the replay, "spr" and "obj_1" give "spr_sleepingbearext_scr_obj_1".
    return Cat(kind, "_sleepingbearext", IsReplay() ? "_scr_" : "_", rest);
  }
  // The first phase's things are "object_k", the second phase's are "obj_k", and the strip's
  // pictures of the latter are "taskpanel_obj_k". All three count from 1 to 6.
  std::string Changing(int k) const { return Node("spr", Cat("object_", k)); }
  std::string Pictured(int k) const { return Node("spr", Cat("obj_", k)); }
  std::string Picture(int k) const { return Node("spr", Cat("taskpanel_obj_", k)); }
  // Looks the entry up at each call, because a restart may replace the record. The entry must
  // already exist, as the result of Find is dereferenced.
  const ProgressEntry& Entry() {
    return *Record()
                .Set(IsReplay() ? SetId::scr : SetId::ext)
                .Find(IsReplay() ? "win_sleepingbearext_scr" : "win_sleepingbearext");
  }
  std::string Counter() { return scene().Props(Node("txt", "taskpanel_task")).param0; }
  bool StripShown() { return scene().Props(Node("obj", "taskpanel_items")).visible; }
  void FindChanging(std::initializer_list<int> things) {
    for (const int k : things) Do(Changing(k));
  }
  // The pictures still on the strip, by x.
  std::vector<std::pair<int, double>> Strip() {
    // A found picture's node is gone, so its number is left out and the others stay in rising
    // order.
    std::vector<std::pair<int, double>> strip;
    for (int k = 1; k <= 6; ++k)
      if (scene().Exists(Picture(k))) strip.emplace_back(k, scene().Props(Picture(k)).pos_x);
    return strip;
  }
  std::vector<int> Pressable() {
    // Existing is not enough: a thing whose picture lies outside the strip's view exists but takes
    // no press.
    std::vector<int> pressable;
    for (int k = 1; k <= 6; ++k)
      if (scene().Exists(Pictured(k)) && CanPress(Pictured(k))) pressable.push_back(k);
    return pressable;
  }
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, SleepingBear, testing::Values(LevelId::levelext, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

using Slots = std::vector<std::pair<int, double>>;

TEST_P(SleepingBear, SixThingsKeepChangingUntilTheyAreCaughtAndTheCounterSaysHowManyAreLeft) {
  EXPECT_EQ(Counter(), "6");
  EXPECT_FALSE(StripShown());
  EXPECT_THAT(Pressable(), IsEmpty());
  // Each turns into its other picture and back, in holds of 1.5 to 3 s, and can be caught all along.
  for (int k = 1; k <= 6; ++k) {
    // Seventy steps of 0.1 s make 7 s, which covers two holds of the longest 3 s and leaves 1 s
    // for the turns between them. Both end values of the alpha must therefore turn up.
    std::set<double> alphas;
    for (int tick = 0; tick < 70; ++tick) {
      Wait(0.1);
      alphas.insert(scene().Props(Changing(k)).alp);
      ASSERT_TRUE(CanPress(Changing(k))) << k;
    }
    EXPECT_THAT(alphas, Contains(0.0)) << k;
    EXPECT_THAT(alphas, Contains(1.0)) << k;
  }
  FindChanging({2, 5});
  EXPECT_EQ(Counter(), "4");
  EXPECT_EQ(scene().Props(Node("obj", "object_2")).alp, 0);

  Reload();
  EXPECT_EQ(Counter(), "4");
  EXPECT_FALSE(StripShown());
  for (const int k : {2, 5}) {
    EXPECT_FALSE(scene().Exists(Changing(k)));
    EXPECT_EQ(scene().Props(Node("obj", Cat("object_", k))).alp, 0);
  }
  // Longer than the longest hold of 3 s, so the timers are seen running after the first hold since
  // the reload is over.
  Wait(3.5);
  for (const int k : {1, 3, 4, 6}) EXPECT_TRUE(scene().Props(Node("tmr", Cat("object_", k))).playing) << k;
  // The saved count is of things left, not caught: 6 less the two catches is 4.
  EXPECT_EQ(Entry().fields.Int("count", 0, 6), 4);
}

TEST_P(SleepingBear, TheSixthCatchShowsTheStripWithFivePicturesInView) {
  FindChanging({1, 2, 3, 4, 5, 6});
  EXPECT_TRUE(StripShown());
  EXPECT_FALSE(scene().Props(Node("txt", "taskpanel_task")).visible);
  // The places are 96 apart, from -190 on. The sixth, at 290, lies past the view, which is why
  // thing 6 cannot be pressed yet.
  EXPECT_EQ(Strip(), (Slots{{1, -190}, {2, -94}, {3, 2}, {4, 98}, {5, 194}, {6, 290}}));
  EXPECT_THAT(Pressable(), testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_P(SleepingBear, AFindFliesToItsPictureAndTheStripClosesUpBehindIt) {
  FindChanging({1, 2, 3, 4, 5, 6});
  // Press rather than Do, so that the flight can be looked at halfway: at 0.5 s the picture is
  // still there, at 1.1 s it is gone and the strip is sliding.
  Press(Pictured(2));
  Wait(0.5);
  EXPECT_TRUE(level().interface().IsLocked()) << "one find at a time";
  EXPECT_EQ(scene().Props(Picture(2)).alp, 1);
  Wait(0.6);
  EXPECT_FALSE(scene().Exists(Picture(2)));
  EXPECT_FALSE(CanPress(Pictured(6))) << "still sliding into view";
  Settle();
  // Everything behind picture 2 moves up one place of 96: 3 goes from 2 to -94, and 6 from 290 to
  // 194, the last place in view.
  EXPECT_EQ(Strip(), (Slots{{1, -190}, {3, -94}, {4, 2}, {5, 98}, {6, 194}}));
  EXPECT_THAT(Pressable(), testing::ElementsAre(1, 3, 4, 5, 6));

  // The key's cord goes with it.
  ASSERT_TRUE(scene().Exists(Pictured(1) + "_cl"));
  Do(Pictured(1));
  EXPECT_FALSE(scene().Exists(Pictured(1) + "_cl"));
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

// The key hangs from the timber by its cord, and a press on the cord, above the key, finds it.
TEST_P(SleepingBear, TheKeyIsFoundByAPressOnItsCord) {
  FindChanging({1, 2, 3, 4, 5, 6});
  Settle();
  // A point instead of a node's name leaves it to the scene to decide what is hit, which is what
  // this test is about.
  Press(Point{377, 176});
  Settle();
  EXPECT_FALSE(scene().Exists(Picture(1))) << "the key is found";
  EXPECT_FALSE(scene().Exists(Pictured(1) + "_cl"));
}

TEST_P(SleepingBear, AGameClosedOnTheStripComesBackWithTheStripClosedUp) {
  FindChanging({1, 2, 3, 4, 5, 6});
  Do(Pictured(3));
  Do(Pictured(1));
  Reload();
  EXPECT_TRUE(StripShown());
  EXPECT_FALSE(scene().Props(Node("txt", "taskpanel_task")).visible);
  // The four that remain take the first four places in their old order, whatever the order in
  // which 3 and 1 were found.
  EXPECT_EQ(Strip(), (Slots{{2, -190}, {4, -94}, {5, 2}, {6, 98}}));
  EXPECT_THAT(Pressable(), testing::ElementsAre(2, 4, 5, 6));
  EXPECT_FALSE(scene().Exists(Pictured(1) + "_cl"));
}

TEST_P(SleepingBear, TheBearStirsAtEveryPressAndChangesNothing) {
  for (const bool strip : {false, true}) {
    if (strip) FindChanging({1, 2, 3, 4, 5, 6});
    // Taken after the catches of the second round, so that only the bear's presses could change
    // it.
    const std::size_t found = Entry().found.size();
    // The second press shows that the first one put the sleeping picture back and left the bear
    // ready to stir again.
    for (int press = 0; press < 2; ++press) {
      Press(Node("obj", "clk_bear"));
      Wait(0.5);
      EXPECT_TRUE(level().interface().IsLocked());
      EXPECT_EQ(scene().Props(Node("anm", "bear_clk")).alp, 1);
      Settle();
      EXPECT_EQ(scene().Props("txt_int_blackbartext").text, "bbt_sleepingbearext_bear_sleep");
      EXPECT_EQ(scene().Props(Node("anm", "bear_clk")).alp, 0);
      EXPECT_EQ(scene().Props(Node("anm", "bear_static")).alp, 1);
    }
    EXPECT_EQ(Entry().found.size(), found);
  }
}

TEST_P(SleepingBear, IsWonByPointerThoughTheGameIsClosedOnTheWay) {
  // Closed in the first phase, at its end and on the strip.
  while (Entry().found.size() + 3 < 12) {
    // Three finds a round give 3, 6 and 9. At 9 the loop ends, since 9 + 3 is not below 12, and
    // the solver has the last three to find.
    for (int step = 0; step < 3; ++step) PlaySearchStep(*this);
    Reload();
  }
  SolveHiddenObjectScene(*this);
  EXPECT_TRUE(Entry().done);
  EXPECT_EQ(Entry().found.size(), 12U);
  if (IsReplay()) {
    EXPECT_EQ(level().request().from, MenuEntry::mysteryroom);
    // A replay must leave no trace in the story's progress.
    EXPECT_THAT(Record().Set(SetId::ext).entries, IsEmpty());
    return;
  }
  // The first round looks at the win itself, the second at what was saved of it. The chapter is
  // set to begin in the scene, yet the reload must lead to the room.
  for (int reload = 0; reload < 2; ++reload) {
    EXPECT_EQ(CurrentRoom(), "rm_bythemineentranceext");
    EXPECT_THAT(Inventory(), Contains(kReward));
    EXPECT_EQ(scene().Props(kBadge).res, "assets/levels/common/common_res/plus");
    Reload();
  }
  EXPECT_THAT(ContentFaults(), IsEmpty());
}

TEST_P(SleepingBear, OnlyTheStoryEndsOnAPieceOfItsOwn) {
  SolveHiddenObjectScene(*this);
  // Nothing has taken the started sounds before this, so the list covers the whole search and a
  // second start of the piece would be counted too.
  const auto started = host().sound.TakeStarted();
  EXPECT_EQ(std::ranges::count(started, "assets/levels/common/audio/aud_danger2_mus", &SoundRequest::path),
            IsReplay() ? 0 : 1);
}

// The room by the mine entrance, with the bear asleep, leads into the scene and loses its gate with the win.
TEST(SleepingBearFromItsRoom, IsEnteredThroughTheRoomsGateWhichTheWinTakesAway) {
  // The full catalog keeps the real room, whose gate is under test, where the fixture above has a
  // bare one.
  Catalog catalog = GameCatalog();
  AddItemStandIns(catalog, "levelext_inv_hub", {std::string(kReward)}, {"inv_untuneddetectorext"});
  // The events are marked done in the menu, before the chapter is built, so that the room opens
  // with the bear already asleep.
  catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
    AdoptPlayer(level, GameMode::casual, Tips::kSkipped);
    for (const Name event :
         {"opn_bythemineentranceext", "see_zombiebear", "use_soporificfishext", "see_bear_asleep"})
      level.saved.profile_data.Set(SetId::ext).entries[std::string(event)].done = true;
  };
  catalog.levels[LevelId::levelext] = [](Level& level, const LevelRequest&) {
    StartStoryChapter(level,
                      {.room_names = {"rm_standin", "rm_bythemineentranceext", "ho_sleepingbearext"},
                       .progress_names_room = LevelExtQuest()},
                      "rm_bythemineentranceext");
  };
  class Player : public GamePlayer {
   public:
    explicit Player(const Catalog& catalog) : GamePlayer({}, catalog) {}
  } player(catalog);
  player.level().common().LevelSwitch(LevelId::levelext);
  player.Settle();
  constexpr Name kGate = "gho_bythemineentranceext_sleepingbearext";
  ASSERT_TRUE(player.CanPress(kGate));
  player.Press(kGate);
  player.Settle();
  ASSERT_EQ(player.CurrentRoom(), "ho_sleepingbearext");
  SolveHiddenObjectScene(player);
  EXPECT_EQ(player.CurrentRoom(), "rm_bythemineentranceext");
  // The gate must be gone from the scene, not merely closed to presses, so that the finished
  // search cannot be entered again.
  EXPECT_FALSE(player.scene().Exists(kGate));
  EXPECT_THAT(player.Inventory(), Contains(kReward));
}

}  // namespace
}  // namespace qm
