#include "game/cheater/bot/bot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/cheater/bot/gate_tree.h"
#include "game/cheater/bot/point_search.h"
#include "game/rules/hints.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"
#include "playtest/game/chapters.h"
#include "playtest/game/walker.h"

namespace qm {
namespace {

constexpr Name kByHand = "програмное выполнение прогресса";

class BotTest : public testing::Test {
 protected:
  void Boot(ConfigValues config = {}, bool developer = true, const Catalog& catalog = GameCatalog()) {
    config.emplace("bot.screenshot_steps_wait", "0");
    const auto keep = [this](std::string_view line) { log_.emplace_back(line); };
    player_.emplace(PlayerOptions{.config = std::move(config), .developer = developer, .log = keep}, catalog);
  }
  // A build whose last chapter is the first, which hands over to the menu.
  static Catalog FirstChapterOnly() {
    Catalog catalog = GameCatalog();
    catalog.levels.erase(LevelId::level2);
    return catalog;
  }

  // A bot of the test's own, in a game that has been played up to and including the event.
  Bot& BotAfter(Name event, ConfigValues config = {}) {
    config.emplace("bot.all_objs_touch", "0");
    Boot(std::move(config), /*developer=*/false);
    Walker(*player_, {}).WalkUntil(event);
    Bot& bot = player_->level().Add<Bot>();
    bot.Init();
    return bot;
  }

  int RunToExit() {
    player_->WaitUntil([&] { return player_->IsClosed(); }, "the bot to end the game", 3000);
    return player_->host().ExitStatus().value_or(-1);
  }

  void WaitFor(Name event) {
    player_->WaitUntil([&] { return player_->Record().CurrentSet().IsDone(event); }, event);
  }

  long Logged(Name text) const {
    return std::ranges::count_if(log_, [text](const std::string& line) { return Contains(line, text); });
  }

  std::vector<std::string> log_;
  std::optional<GamePlayer> player_;
};

TEST_F(BotTest, AnAutomaticRunPlaysTheFirstChapterAndEndsTheApplication) {
  Boot({{"bot.start", "1"}}, /*developer=*/true, FirstChapterOnly());
  EXPECT_EQ(RunToExit(), 0);
  EXPECT_TRUE(player_->Record().Set(SetId::std).IsDone("see_outro"));
  EXPECT_EQ(Logged(kByHand), 0);
}

struct ChapterByKey {
  int key;
  LevelId chapter;
  Name by_hand = {};  // The one step that the bot cannot do, if any.
};

class AutomaticRunTest : public BotTest, public testing::WithParamInterface<ChapterByKey> {};

// In the whole game: each chapter ends by handing over to the next one or to the menu, and the run ends with
// it, every step done by the bot's own presses and drags.
TEST_P(AutomaticRunTest, PlaysItsChapterToTheEndByItselfAndStopsThere) {
  const auto [key, chapter, by_hand] = GetParam();
  Boot({{"bot.start", std::to_string(key)}});
  EXPECT_EQ(RunToExit(), 0);
  EXPECT_TRUE(player_->Record().Set(SetOf(chapter)).IsDone(FindChapter(chapter)->last_event));
  EXPECT_EQ(Logged(kByHand), by_hand.empty() ? 0 : 1);
  if (!by_hand.empty()) {
    EXPECT_EQ(Logged(Cat(kByHand, " ", by_hand)), 1);
  }
  // A run that went on into the next chapter would sum that one up too.
  EXPECT_EQ(Logged("BotSummary:"), 1);
}

INSTANTIATE_TEST_SUITE_P(EachChapter, AutomaticRunTest,
                         // The phone's number is read off a card in the picture.
                         testing::Values(ChapterByKey{1, LevelId::level1},
                                         ChapterByKey{2, LevelId::level2, "win_phonebooth"},
                                         ChapterByKey{3, LevelId::level3},
                                         ChapterByKey{4, LevelId::levelext}),
                         [](const auto& info) { return Cat("F", info.param.key); });

// Touching a place's every object finds a close-up's search by the way; without it the search's panel tells
// what is left to find, as it would in a window where a touch fell into a fade.
TEST_F(BotTest, ItFindsASearchInACloseUpByItsPanel) {
  Boot({{"bot.start", "3"}, {"bot.all_objs_touch", "0"}});
  EXPECT_EQ(RunToExit(), 0);
  EXPECT_TRUE(player_->Record().Set(SetId::std).IsDone("win_automaton"));
  EXPECT_EQ(Logged(kByHand), 0);
}

TEST_F(BotTest, AnAutomaticRunThatGetsStuckFails) {
  Boot({{"bot.start", "1"},
        {"bot.allow_skip", "false"},
        {"bot.clicker.get_toolboxplus", "by the tester"},
        {"bot.all_objs_touch", "0"}});
  EXPECT_NE(RunToExit(), 0);
  EXPECT_EQ(Logged("BotLog: by the tester"), 1);
  EXPECT_EQ(Logged("бот не смог выполнить 'get_toolboxplus'"), 1);
}

TEST_F(BotTest, AJumpToAChapterThatTheBuildLacksFails) {
  Catalog without_the_bonus = GameCatalog();
  without_the_bonus.levels.erase(LevelId::levelext);
  Boot({{"bot.start", "4"}}, /*developer=*/true, without_the_bonus);
  EXPECT_NE(RunToExit(), 0);
}

TEST_F(BotTest, ItLeavesACloseUpToOpenAnItem) {
  Bot& bot = BotAfter("get_flatkey");
  if (!player_->level().subroom().IsInSubRoom()) player_->Press("gzz_crater_skeleton");
  player_->Settle();
  bot.BotStart();
  WaitFor("use_flatkey");
  EXPECT_EQ(Logged(kByHand), 0);
}

TEST_F(BotTest, HandlersAreAskedBeforeAStepIsCompletedByHand) {
  Bot& bot = BotAfter("get_elf", {{"bot.game_prg_repiats_count", "4"}});
  std::string calls;
  bot.AddForceHandler("get_toolboxplus", [&] { return (calls += 'f').size() == 1; });
  bot.AddActionHandler("get_toolboxplus", [] { return true; });
  bot.AddStackHandler("get_toolboxplus", [&] { return std::ranges::count(calls += 's', 's') == 1; });
  bot.BotStart();
  WaitFor("get_toolboxplus");
  EXPECT_EQ(calls, "fffffffsfs");
  EXPECT_EQ(Logged(kByHand), 1);
}

TEST_F(BotTest, ALastingLockStopsItAndItCanBeStartedAgain) {
  Bot& bot = BotAfter("get_elf", {{"bot.game_lock_check_max", "3"}});
  bot.Lock(true);
  bot.Toggle();
  player_->WaitUntil([&] { return !bot.IsRunning(); });
  EXPECT_EQ(Logged("Игра заблокированна"), 1);
  EXPECT_EQ(player_->host().dev.ClockScale(), 1);
  bot.Lock(false);
  bot.Toggle();
  WaitFor("get_toolboxplus");
}

TEST_F(BotTest, ItCanPressTheHintAtEveryStep) {
  Bot& bot = BotAfter("get_elf", {{"bot.hint_on_step", "true"}, {"bot.hint_screenshot_time", "-1"}});
  int hints = 0;
  const Subscription counter =
      bot.bus.BusSubscribe<Event_ButtonHint_Click>([&](const auto& press) { hints += press.hint_state; });
  bot.BotStart();
  WaitFor("use_flatkey");
  EXPECT_GE(hints, 4);
  EXPECT_EQ(Logged(kByHand), 0);
}

TEST_F(BotTest, ADragByPointsUsesAnItemAndSingleFindsWinASearch) {
  Bot& bot = BotAfter("get_sandpaper");
  const HintRecord use = *bot.hints().Find("use_spreader");
  player_->Settle();
  bot.subroom().GotoSubRoom(use.zz);
  bot.interface().InventoryAutoHideSet(false);
  player_->Wait(2);
  bot.BotMouseDragDrop(player_->PointOn(use.inv_obj), player_->PointOn(use.use_place));
  WaitFor("use_spreader");

  player_->Settle();
  bot.GotoRoom("ho_inplane");
  for (int find = 0; find < 100 && !bot.IsEventDone("win_inplane"); ++find) {
    player_->Wait(3);
    bot.BotStepHo();
  }
  EXPECT_TRUE(bot.IsEventDone("win_inplane") || bot.interface().GetIntShown() == "int_dialog_ho");
}

TEST_F(BotTest, ALevelSwitchPutsTheClockBack) {
  BotAfter("get_elf").BotStart();
  EXPECT_EQ(player_->host().dev.ClockScale(), 5);
  player_->level().common().LevelSwitch(LevelId::level1);
  player_->Step();
  EXPECT_EQ(player_->host().dev.ClockScale(), 1);
}

// Chapter 2 lists the sorting room's scene, whose way out leads back into the mail office, before the office.
TEST(GateTreeTest, AScenesPlaceIsBelowItsRoomWhereverTheQuestListsItsOpening) {
  const ChapterTable chapter{.room_names = {"rm_yard", "rm_shop", "ho_shelf"},
                             .progress_names_room = {{"opn_yard"}, {"opn_shelf"}, {"opn_shop"}}};
  const std::set<std::string, std::less<>> gates = {"grm_yard_shop", "grm_shop_yard", "gho_shop_shelf",
                                                    "grm_shelf_shop"};
  GateTree tree(chapter, [&](Name gate) { return gates.contains(gate); });
  EXPECT_EQ(tree.BotGetConnectedZRM("rm_yard", "ho_shelf"), "rm_shop");
  EXPECT_EQ(tree.BotGetConnectedZRM("rm_shop", "ho_shelf"), "ho_shelf");
  EXPECT_EQ(tree.BotGetConnectedZRM("ho_shelf", "rm_yard"), "rm_shop");
  EXPECT_TRUE(tree.BotIsParentRoom("ho_shelf", "rm_shop"));
  EXPECT_TRUE(tree.BotIsParentRoom("rm_shop", "rm_yard"));
}

TEST_F(BotTest, ThePointSearchFindsAnUncoveredPartAndEndsOnANodeWithoutSize) {
  Boot();
  Scene& scene = player_->scene();
  const auto add = [&](Name name, double z, Rect area) {
    scene.CreateSceneNode(name, NodeKind::obj);
    scene.SetNodeParent(name, SceneOrigin);
    scene.SetSceneProps(name,
                        {prop::pos_x = 300, prop::pos_y = 300, prop::pos_z = z, prop::inputrect_init = true,
                         prop::inputrect_x = area.x, prop::inputrect_y = area.y, prop::inputrect_w = area.w,
                         prop::inputrect_h = area.h});
  };
  add("obj_target", 1e6, {-50, -50, 100, 100});
  add("obj_cover", 2e6, {-30, -30, 60, 60});
  add("obj_empty", 3e6, {});
  const std::optional<Point> found = FindClickablePoint(scene, "obj_target").found;
  ASSERT_TRUE(found);
  EXPECT_EQ(scene.NodeAt(*found), "obj_target");
  EXPECT_FALSE(FindClickablePoint(scene, "obj_empty").found);
}

}  // namespace
}  // namespace qm
