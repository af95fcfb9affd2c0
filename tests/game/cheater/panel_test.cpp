// The debug panel, its keys, the console, review mode and the quick tools, worked by pointer and keyboard.

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "game/shared/common.h"
#include "game/shared/room.h"
#include "game/shared/saved_game.h"
#include "platform/system_events.h"
#include "playtest/game/front_end.h"

namespace qm {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Key codes that the tests hand to Key() beside kKeyF1, kKeyEnter and plain characters. The enum
// is unscoped, so its values turn into int and can stand in one list with 'Z' or '2'.
enum {
  kShift = 16,
  kAlt = 18,
  kSpace = 32,
  kPageUp = 33,
  kPageDown = 34,
  kEnd = 35,
  kDelete = 46,
  kNumpad6 = 102,
  kF12 = 123,
  kNumLock = 144,
  kScrollLock = 145,
  kPlus = 187
};

// A base rather than a member of PanelTest: bases are built in the order they are listed, so the
// string is alive before GamePlayer receives the callback that appends to it. As a member it would
// be built only after GamePlayer.
struct Log {
  std::string log;
};

// Starts in the crater, just after the opening scenes, with the panel shown.
class PanelTest : public testing::Test, protected Log, public GamePlayer {
 protected:
  explicit PanelTest(ConfigValues config = {})
      : GamePlayer(
            {.config = std::move(config), .developer = true, .log = [this](auto line) { log += line; }},
            PastTheOpening()) {
    Settle();
    TogglePanel();
  }

  // Alt is what tells this from a plain F1, which starts the first chapter again.
  void TogglePanel() { Key(kKeyF1, /*alt=*/true); }
  bool IsDone(Name event) { return level().common().IsEventDone(event); }
  std::string Text(Name node) { return scene().Props(node).text; }

  // The strip of the open list that ends in this text.
  std::string RecordOf(Name list, Name text) {
    // Labels are numbered from 1 without gaps, and the first missing one ends the search. Hidden
    // labels are passed over, so a record that is filtered out or scrolled away is not found. The
    // match is by ending because a label may carry a mark in front, as "Duse_flatkey" does for
    // use_flatkey.
    for (int number = 1; scene().Exists(Cat("txt_cheater_", list, "_", number)); ++number) {
      const std::string label = Cat("txt_cheater_", list, "_", number);
      if (scene().IsShown(label) && Text(label).ends_with(text))
        return Cat("spr_cheater_", list, "_", number);
    }
    // Empty when no shown label matches, which a test can also use to prove that a step is not
    // listed.
    return {};
  }
  // The list has to be closed beforehand and its record visible without scrolling, as the strip is
  // looked up right after the one press that opens it.
  void Choose(Name list, Name text) {
    Press(Cat("spr_cheater_", list, "_back"));
    Press(RecordOf(list, text));
  }
  void RunTool(Name tool) { Press(Cat("spr_cheater_but_mirvelt_", tool)); }

 private:
  // Static, because it runs while the bases are still being built. It swaps the menu for a builder
  // that makes a profile, marks the opening as seen and goes straight to level1, so the tests
  // never work through the real menu.
  static Catalog PastTheOpening() {
    Catalog catalog = GameCatalog();
    catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
      level.host.profiles.CreateProfile("PLAYER");
      level.saved.Adopt();
      ProfileData& record = level.saved.profile_data;
      record.see_tutorial.emplace().no = TutorialRecord::Answer::skipall;
      for (const char* event : {"beg_level1", "opn_crater", "see_intro", "see_help"}) {
        // With these four events done, get_elf is the next quest step, the one that the tests see
        // completed by a single step.
        record.CurrentSet().entries[event].done = true;
      }
      level.common().LevelSwitch(LevelId::level1);
    };
    return catalog;
  }
};

// Adds the two settings without which the designer's keys, such as Page Down, do nothing.
class DesignerTest : public PanelTest {
 protected:
  DesignerTest() : PanelTest({{"dev.host", "1"}, {"dev.marker", "level"}}) {}
};

TEST(PanelInTheMenu, OffersOnlyTheConsoleAndOnlyInTheDeveloperBuild) {
  for (const bool developer : {false, true}) {
    GamePlayer player({.developer = developer});
    PassIntro(player);
    player.Key(kKeyF1, /*alt=*/true);
    EXPECT_EQ(player.scene().IsShown("spr_cheater_execute_back"), developer);
    EXPECT_FALSE(player.scene().IsShown("spr_cheater_room_back"));
  }
}

TEST(PanelInTheMenu, LeavesTheIntroByKeyAndCanBeBuiltAgain) {
  GamePlayer player({.config = {{"dev.host", "1"}}, .developer = true});
  player.WaitUntil([&] { return player.CurrentRoom() == "rm_intro"; });
  player.Wait(1);
  player.Key('W');
  player.WaitUntil([&] { return player.CurrentRoom() == "rm_menu"; }, "the menu", 2);

  // F12 stops the level by switching its root off, so the rebuild that follows must also set the
  // root going again.
  player.Key(kF12);
  player.level().CheaterReset();
  player.Wait(1);
  EXPECT_TRUE(player.scene().Props(LevelRoot).active);
  EXPECT_EQ(player.scene().Props("txt_cheater_current_room").text, "rm_menu");
}

TEST_F(PanelTest, TheMonitorListsFinishedActions) {
  Press("gzz_crater_plane");
  Settle();
  Press("spr_plane_toolboxplus");
  Settle();
  EXPECT_EQ(Text("txt_cheater_soundhelper_ActionsDone_2_1"), "get_toolboxplus");
  EXPECT_EQ(Text("txt_cheater_soundhelper_ActionsDone_2_2"), "2_1");
}

TEST_F(DesignerTest, KeysHideTheHudSlowTheClockAndLoadTheChapterAgain) {
  Key(kScrollLock);
  Wait(1);
  EXPECT_FALSE(scene().IsShown("int_inventory"));
  Key(kNumLock);
  EXPECT_EQ(host().dev.ClockScale(), 0.2);
  Key(kNumLock);
  Key('Q');
  // End loads the chapter again: the HUD hidden before comes back, while the step that Q completed
  // is kept.
  Key(kEnd);
  Settle();
  EXPECT_TRUE(scene().IsShown("int_inventory"));
  EXPECT_TRUE(IsDone("get_elf"));
}

TEST_F(PanelTest, TheStatusFollowsTheGameWhileThePanelIsHidden) {
  TogglePanel();
  EXPECT_FALSE(scene().IsShown("cheater"));
  Press("gzz_crater_plane");
  Wait(1);
  EXPECT_EQ(Text("txt_cheater_current_room"), "rm_crater");
  EXPECT_EQ(Text("txt_cheater_current_subroom"), "zz_plane");
}

TEST_F(PanelTest, TheRoomListTravelsAndTheSoundButtonMutes) {
  Press("spr_cheater_mode_back");
  Press("spr_cheater_sound_back");
  EXPECT_EQ(host().sound.GetChannelGain(SoundCategory::voice), 0);
  Choose("room", "rm_cellar");
  WaitUntil([this] { return CurrentRoom() == "rm_cellar"; });
  EXPECT_FALSE(scene().IsShown("cheater_room_list"));
}

TEST_F(PanelTest, TheQuestListCompletesUpToAStepAndRollsBackToOne) {
  Choose("progress", "get_spreader");
  EXPECT_THAT(Inventory(), Contains("inv_spreader"));
  // The chosen step is completed along with what leads to it, and nothing past it: get_sandpaper
  // comes next and is left for Q.
  EXPECT_FALSE(IsDone("get_sandpaper"));
  Key('Q');
  EXPECT_TRUE(IsDone("get_sandpaper"));

  Press("spr_cheater_progress_back");
  // A finished step is not listed until the check button is pressed. That press has to come
  // between opening the list and picking the record, so Choose does not serve here.
  EXPECT_EQ(RecordOf("progress", "get_flatkey"), "");
  Press("spr_cheater_progress_check_back");
  Press(RecordOf("progress", "get_flatkey"));
  Settle();
  EXPECT_THAT(Inventory(), Contains("inv_flatkey"));
  // Picking a finished step rolls back to it: its own item is held again, and the spreader gained
  // later is gone.
  EXPECT_THAT(Inventory(), Not(Contains("inv_spreader")));
  EXPECT_FALSE(scene().IsShown("cheater"));
}

TEST_F(PanelTest, TheQuestListScrollsByColumnsAndMarksItsSteps) {
  Press("spr_cheater_progress_back");
  // Turns the strip's name into its label's by replacing the "spr" prefix. Were the step not
  // found, substr(3) on the empty name would throw and fail the test.
  EXPECT_EQ(Text("txt" + RecordOf("progress", "use_flatkey").substr(3)), "Duse_flatkey");
  EXPECT_FALSE(CanPress("spr_cheater_progress_176"));
  Press("obj_cheater_progress_arrow_right");
  EXPECT_TRUE(CanPress("spr_cheater_progress_176"));
  // Scrolling moves the window over the list instead of widening it: record 176 comes within reach
  // and record 35 leaves it.
  EXPECT_FALSE(CanPress("spr_cheater_progress_35"));
  Press("obj_cheater_progress_arrow_left");
  EXPECT_FALSE(scene().IsShown("obj_cheater_progress_arrow_left"));
  Press("spr_cheater_progress_step");
  EXPECT_TRUE(IsDone("get_elf"));
  Press(Point{1000, 700});
  EXPECT_FALSE(scene().IsShown("cheater_progress_list"));
}

TEST_F(PanelTest, TheConsoleRunsAWholeLineOrNothingAndKeepsTheHotKeysOff) {
  Press("spr_cheater_execute_back");
  // With the console open this must not act as the hot key for a step; the check on get_elf below
  // would show it.
  Key('Q');
  Type("cheater.Step(); os.execute('ls')");
  Key(kKeyEnter);
  // The first call is valid by itself, yet it must not run, because the second one is refused.
  EXPECT_THAT(log, HasSubstr("ERROR console can't execute 'cheater.Step(); os.execute('ls')'"));
  EXPECT_FALSE(IsDone("get_elf"));

  Press("spr_cheater_console_clear");
  Type("cheater.InsertFastExecuterFunc('get_mineral13'); cheater.BbtPrg(\"here\")");
  Key(kKeyEnter);
  EXPECT_TRUE(IsDone("get_toolboxplus"));
  // The function completes what precedes the step it is given and stops short of that step.
  EXPECT_FALSE(IsDone("get_mineral13"));
  EXPECT_EQ(Text("txt_cheater_soundhelper_UsePlace_3_1"), "here");
}

TEST_F(PanelTest, TheOnScreenKeyboardTypesAndRunsALine) {
  Press("spr_cheater_execute_back");
  Press("spr_cheater_console_keyboard");
  Type("cheater");
  // . shift S t e p, a space that is taken back, 123 ( )
  for (const Name key : {"4_4", "3_1", "2_2", "1_5", "1_3", "1_10", "4_3", "1_11", "4_1", "2_5", "2_6"}) {
    // Shift holds for one letter, so 2_2 gives "S" and the next three give "tep". After 4_1 the
    // same rows carry digits and signs, and 2_5 and 2_6 give the brackets.
    Press(Cat("spr_cheater_console_keyboard_keys_", key));
  }
  EXPECT_EQ(Text("ted_cheater_execute"), "cheater.Step()");
  Press("spr_cheater_console_keyboard_keys_3_9");
  EXPECT_TRUE(IsDone("get_elf"));
  EXPECT_FALSE(scene().IsShown("cheater_console_keyboard_keys"));
}

TEST_F(PanelTest, ReviewModePinsNotesAndEndsWithAScreenshot) {
  TogglePanel();
  Key(kF12);
  Key('Q');
  Press(Point{700, 300});
  Key(kKeyEnter);
  // A note confirmed without text is dropped, but its number is not used again: the next note is
  // number 2.
  EXPECT_FALSE(scene().Exists("spr_cheater_review_field_mark_1"));
  Press(Point{300, 300});
  Type("The wing is too dark to be seen against the rocks");
  Wait(0.1);
  Key(kKeyEnter);
  Drag("spr_cheater_review_field_back_2", Point{600, 500});
  EXPECT_EQ(scene().Props("txt_cheater_review_field_text_2").pos_y, 500);
  Hover("spr_cheater_review_field_mark_2");
  ButtonDown();
  Glide({250, 400});
  // The key resizes the mark while the button holds it, one press adding a tenth: 1 becomes 1.1.
  Key(kPlus);
  ButtonUp();
  EXPECT_DOUBLE_EQ(scene().Props("spr_cheater_review_field_mark_2").scale_y, 1.1);
  EXPECT_EQ(scene().Props("spr_cheater_review_field_mark_2").pos_x, 250);

  Key(kF12);
  Wait(0.1);
  EXPECT_THAT(log, HasSubstr(".png"));
  EXPECT_FALSE(scene().Exists("obj_cheater_review_field"));
  EXPECT_FALSE(IsDone("get_elf"));
}

TEST_F(PanelTest, AScreenshotThatCannotBeSavedStillLetsTheLevelGoOn) {
  std::filesystem::remove_all(DocumentsDir());
  // A plain file now stands where the folder was, so nothing can be created under that path. The
  // folder has to go first, as a stream cannot open a directory for writing, and the temporary
  // stream closes the file at the end of the statement.
  std::ofstream(DocumentsDir()) << "not a folder";
  Key(kF12);
  EXPECT_FALSE(scene().Props(LevelRoot).active);
  Key(kF12);
  Wait(0.1);
  EXPECT_THAT(log, HasSubstr("Cannot save"));
  // The failed save must not leave the root off, or the game would stay frozen.
  EXPECT_TRUE(scene().Props(LevelRoot).active);
}

TEST_F(PanelTest, ALevelSwitchEndsReviewMode) {
  Key(kF12);
  Press(Point{300, 300});
  // Without Alt this starts the chapter again in the middle of a review, which must take away both
  // the notes and the pause.
  Key(kKeyF1);
  Wait(1);
  EXPECT_FALSE(scene().Exists("obj_cheater_review_field"));
  EXPECT_TRUE(scene().Props(LevelRoot).active);
}

TEST_F(PanelTest, TheQuickToolsSwitchHideAndCollect) {
  Press("spr_cheater_but");
  RunTool("TimeWarp");
  EXPECT_EQ(host().dev.ClockScale(), 2.5);
  RunTool("FPS_lower");
  EXPECT_TRUE(scene().Exists("tmr_FPS_lower"));
  RunTool("FPS_lower");
  Wait(0.1);
  EXPECT_FALSE(scene().Exists("tmr_FPS_lower"));
  scene().CreateSceneNode("txt_sign", NodeKind::text);
  scene().SetSceneProps("txt_sign", {prop::res = "assets/fonts/times", prop::text = "pop_crater"});
  // The sign is put in the room being shown so that the font tool has a text with known contents
  // to work on. It shows the last part of the font's path in capitals, "assets/fonts/times" as
  // "[TIMES]", and a second run restores the text.
  scene().SetNodeParent("txt_sign", "rm_crater");
  RunTool("ChangeFontForScreenObjs");
  EXPECT_EQ(Text("txt_sign"), "[TIMES]");
  RunTool("ChangeFontForScreenObjs");
  EXPECT_EQ(Text("txt_sign"), "pop_crater");
  RunTool("DisableFX_GFX_ONLY");
  EXPECT_FALSE(scene().IsShown("gzz_crater_plane"));
  RunTool("Show_count_mg_without_skip");
  EXPECT_EQ(Text("txt_cheater_text_ho_count"), "mg ws:all 0");

  for (const Name tool : {"Get_all_collectibles", "Get_all_collectibles2", "Get_all_morphings"})
    RunTool(tool);
  const AchievementCounts taken = Record().achievements.count;
  // The product is above zero only if each of the three tools has collected something.
  EXPECT_GT(taken.get_collect * taken.get_collect2 * taken.get_morph_collect, 0);
  RunTool("Get_all_collectibles2");
  Wait(2);
  // A second run must not count the same items twice, so the total is held against the copy taken
  // before it.
  EXPECT_EQ(Record().collectibles2.count, taken.get_collect2);
}

struct ChapterTools {
  int key;        // F1 and on.
  Name room;      // One of its places,
  Name step;      // one of its first quest steps,
  Name keepsake;  // and one of its collectible items.
};

// PanelTest already brings in testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class PanelInEachChapter : public PanelTest, public testing::WithParamInterface<ChapterTools> {};

// The jumps, the quest list and the quick tools work on whichever chapter a key has started.
TEST_P(PanelInEachChapter, TravelsCompletesStepsAndCollects) {
  const ChapterTools& chapter = GetParam();
  // Key 2 gives kKeyF1 + 1, that is F2.
  Key(kKeyF1 + chapter.key - 1);
  Wait(3);
  Key('S');
  Settle();
  // The new chapter comes up with the panel hidden.
  TogglePanel();
  Choose("room", chapter.room);
  WaitUntil([&] { return CurrentRoom() == chapter.room; }, chapter.room);
  Settle();
  Choose("progress", chapter.step);
  EXPECT_TRUE(IsDone(chapter.step));
  EXPECT_THAT(Inventory(), Contains(Cat("inv_", GetObjectName(chapter.step))));
  Press("spr_cheater_but");
  RunTool("Get_all_collectibles");
  EXPECT_TRUE(IsDone(chapter.keepsake));
}

INSTANTIATE_TEST_SUITE_P(
    Chapters, PanelInEachChapter,
    testing::Values(ChapterTools{2, "rm_minerlane", "get_sledgehammer", "get_collect_item_2_1"},
                    ChapterTools{3, "rm_cemetery", "get_burnerbase", "get_collect_item_3_1"},
                    ChapterTools{4, "rm_streetext", "get_lighterext", "get_collect_item_4_1"}),
    [](const auto& info) { return Cat("F", info.param.key); });

// Page Down completes a step for DesignerTest; here, without its settings, it must not.
TEST_F(PanelTest, TheDesignersKeysNeedTheMarker) {
  Key(kPageDown);
  EXPECT_FALSE(IsDone("get_elf"));
}

TEST_F(DesignerTest, KeysStepNudgeRunToolsAndSkipAMiniGame) {
  Key(kPageDown);
  EXPECT_TRUE(IsDone("get_elf"));
  Key(kPageUp);
  EXPECT_FALSE(IsDone("get_elf"));

  // The braces make each element an int, since a bare list of an enumerator and characters has no
  // single type to deduce.
  for (const int key : {int{kAlt}, int{'2'}, int{'2'}}) Key(key);
  EXPECT_EQ(host().dev.ClockScale(), 2.5);

  const double x = scene().Props("int_tutorial_impl").pos_x;
  for (const int key : std::vector<int>{kNumpad6, 'Z', kNumpad6, kShift, kNumpad6}) Key(key);
  // Measured from the place read beforehand: the three nudges, with Z and Shift pressed between
  // them, come to 11 in all.
  EXPECT_EQ(scene().Props("int_tutorial_impl").pos_x, x + 11);

  Choose("room", "mg_climbdown");
  Settle();
  Key(kSpace);
  WaitUntil([this] { return IsDone("win_climbdown"); });
}

TEST_F(DesignerTest, DeleteCompletesWhatPrecedesTheRoomShown) {
  Choose("room", "rm_mainstreet");
  Key(kDelete);
  EXPECT_TRUE(IsDone("win_climbdown"));
  // Marks the limit: the mini-game on the way to the room counts as won, while the step after it
  // stays open.
  EXPECT_FALSE(IsDone("clk_ladder"));
}

TEST_F(PanelTest, KeysSkipAVideoAndToggleTheBot) {
  Key(kKeyF1);  // The chapter begins again, with its opening film.
  Wait(3);
  // The fixture had marked the film as seen, so this proves that the restart cleared it; otherwise
  // the wait below would pass without any skip.
  ASSERT_FALSE(IsDone("see_intro"));
  Key('S');
  WaitUntil([this] { return IsDone("see_intro"); }, "the film to end", 3);
  Key('T');
  Wait(0.5);
  EXPECT_TRUE(host().dev.GetBotSpeedMode());
  Key('T');
  Wait(2);
  EXPECT_FALSE(host().dev.GetBotSpeedMode());
}

}  // namespace
}  // namespace qm
