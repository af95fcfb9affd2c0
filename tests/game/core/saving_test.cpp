// What is stored and when, and how a chapter is loaded from it.
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/saved_game.h"
#include "playtest/game/front_end.h"
#include "small_chapter.h"
#include "support/disk_faults.h"
#include "support/temp_dir.h"

namespace qm {
namespace {

using Items = std::vector<std::string>;

std::string RecordFile(const Player& player) { return player.DataDir() + "/profile-1.json"; }

// A path that cannot be opened yields an empty string, since no characters are inserted and only
// the stream's failbit is set; a missing record is therefore compared as empty text and not
// reported here.
std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

// Parses the file afresh on each call, so it shows what has reached the disk, where Record() and
// IsDone() show what the game holds in memory. A record that is absent or unreadable makes value()
// throw, which fails the test. The set is returned by value because the parsed record is a
// temporary.
ProgressSet StoredSet(const Player& player) {
  return ParseProfileData(ReadFile(RecordFile(player))).value().CurrentSet();
}

using Saving = SmallChapterTest;

TEST_F(Saving, ARoomChangeStoresTheRoomAndTheProgress) {
  Do("spr_hall_projector");
  ASSERT_TRUE(IsDone("see_film"));
  // Progress is still in memory alone at this point; without this check the last one could pass on
  // a store made before the room change.
  ASSERT_FALSE(StoredSet(*this).IsDone("see_film"));

  Do("grm_hall_loft");
  EXPECT_EQ(CurrentRoom(), "rm_loft");
  EXPECT_FALSE(CanPress("grm_hall_loft"));
  EXPECT_EQ(StoredSet(*this).common.currentroom, "rm_loft");
  EXPECT_TRUE(StoredSet(*this).IsDone("see_film"));
}

TEST_F(Saving, ARestartReplaysEachChangeAsItsPlaceIsEntered) {
  TakeThePen();
  Do("obj_int_frame_subroom_button_zz_drawer");
  Do("obj_int_frame_subroom_button_zz_desk");
  Do("grm_hall_loft");

  Restart();
  Settle();
  EXPECT_EQ(CurrentRoom(), "rm_loft");
  EXPECT_EQ(Inventory(), Items{"inv_pen"});
  // The hall has not been entered since the restart, so its scene still has the cover. It goes
  // when the hall is entered, just as the pen goes from the drawer once that is opened.
  EXPECT_TRUE(scene().Exists("spr_hall_cover"));
  Do("grm_loft_hall");
  EXPECT_FALSE(scene().Exists("spr_hall_cover"));
  Do("gzz_hall_desk");
  Do("spr_desk_drawer");
  EXPECT_FALSE(scene().Exists("spr_drawer_pen"));
}

TEST_F(Saving, ALevelSwitchKeepsWhatWasNotYetStored) {
  TakeThePen();
  // With the pen missing from the disk, finding it in the inventory after the switch shows that
  // the new level was built from the record in memory.
  ASSERT_FALSE(StoredSet(*this).IsDone("get_pen"));
  level().common().LevelSwitch(MenuEntry::game);
  Settle();
  ASSERT_TRUE(CanPress("gzz_hall_desk"));
  EXPECT_EQ(Inventory(), Items{"inv_pen"});
}

TEST_F(Saving, TheLockButtonTogglesOnceHoweverManyLevelsWentBefore) {
  // The first press must give true and the second false. Were a handler left over from the level
  // before, the second press would toggle twice, true to false to true, and the check would fail.
  for (const bool autohide : {true, false}) {
    level().common().LevelSwitch(LevelId::level1);
    Settle();
    Hover(Point{512, 760});
    Settle();
    Do("obj_int_button_lock");
    EXPECT_EQ(Record().inventory_autohide, autohide);
  }
}

TEST_F(Saving, ASavedPlaceThatCannotBeEnteredFallsBackToTheStart) {
  const std::pair<std::string, std::string> kEdits[] = {
      {"\"rm_loft\"", "\"rm_nowhere\""}, {"\"rm_loft\"", "\"rm_unbuilt\""}, {"\"rm_loft\"", "\"level1_inv\""},
      {"\"level1\"", "\"../level1\""},   {"\"level1\"", "\"menu\""},        {"\"level1\"", "\"levelscr\""}};
  for (const auto& [good, bad] : kEdits) {
    SCOPED_TRACE(bad);
    // Each pass needs rm_loft as the saved room. A refused room leaves the player in rm_hall, so
    // the next pass walks to the loft again; a refused level keeps the loft, and no walk is
    // needed.
    if (CurrentRoom() == "rm_hall") Do("grm_hall_loft");
    Close();
    std::string text = ReadFile(RecordFile(*this));
    // Replaces the first occurrence; if the record lacked the text, find would give npos and
    // replace would throw.
    text.replace(text.find(good), good.size(), bad);
    // The temporary stream closes at the end of the statement, so the edited text is on the disk
    // before the restart reads it.
    std::ofstream(RecordFile(*this)) << text;

    Restart();
    Settle();
    EXPECT_EQ(level().request().level, LevelId::level1);
    // A bad room falls back to the chapter's first room, while a bad level falls back to level1
    // with the saved room still honoured.
    EXPECT_EQ(CurrentRoom(), good == "\"rm_loft\"" ? "rm_hall" : "rm_loft");
    EXPECT_TRUE(IsDone("opn_loft"));
  }
}

// The player is not told: the log has it, and the next store that works makes up for it.
TEST(FullDisk, PlayGoesOnFromTheRecordInMemory) {
  // Declared ahead of the player, whose log callback refers to it, so that it outlives the player.
  std::string log;
  GamePlayer player({.log = [&](std::string_view line) { log.append(line).append("\n"); }}, SmallChapter());
  const auto go = [&](Name node) {
    player.Press(node);
    player.Settle();
  };
  player.Settle();
  go("grm_hall_loft");
  const std::string stored = ReadFile(RecordFile(player));
  {
    const FileSizeLimit full_disk(16);
    go("grm_loft_hall");
    for (const Name node : {"gzz_hall_desk", "spr_desk_drawer", "spr_drawer_pen"}) go(node);
    // The new level has to take the pen from memory, as the file still holds the record from
    // before it was picked up.
    player.level().common().LevelSwitch(LevelId::level1);
    player.Settle();
    EXPECT_EQ(player.Inventory(), Items{"inv_pen"});
    EXPECT_TRUE(player.CanPress("gzz_hall_desk"));
    EXPECT_EQ(ReadFile(RecordFile(player)), stored);
    EXPECT_NE(log.find("Cannot write " + RecordFile(player) + ": File too large"), std::string::npos) << log;
  }
  // This room change is the first store after the limit is lifted, and it carries the pen taken
  // while writes were failing.
  go("grm_hall_loft");
  EXPECT_TRUE(StoredSet(player).IsDone("get_pen"));
  player.Restart();
  player.Settle();
  EXPECT_EQ(player.CurrentRoom(), "rm_loft");
  EXPECT_EQ(player.Inventory(), Items{"inv_pen"});
}

TEST(Loading, AnUnreadableRecordIsSetAsideAndTheChapterIsStillPlayable) {
  // The first text is cut off and is not JSON; the second is valid JSON whose progress has the
  // wrong type.
  for (const std::string damaged : {"{\"progress\": {\"std", "{\"progress\": 7}"}) {
    SCOPED_TRACE(damaged);
    const TempDir scratch;
    const std::string file = scratch / "data/profile-1.json";
    std::string log;
    GamePlayer player({.data_dir = scratch / "data", .log = [&](std::string_view line) { log += line; }},
                      SmallChapter([&](Level&) { std::ofstream(file) << damaged; }));
    player.Settle();
    player.Press("grm_hall_loft");
    player.Settle();

    EXPECT_NE(log.find("FATAL ERROR!!! Save doesn't exist!"), std::string::npos);
    EXPECT_EQ(ReadFile(file + ".damaged-1"), damaged);
    EXPECT_TRUE(StoredSet(player).IsDone("opn_hall"));
    EXPECT_NE(StoredSet(player).Find("get_pen"), nullptr);
  }
}

TEST(SavedRecord, NumbersAreWrittenNoLongerThanTheyWereRead) {
  for (const auto& [read, written] : {std::pair{"3", "3"},
                                      {"3.0", "3"},
                                      {"-2", "-2"},
                                      {"0.25", "0.25"},
                                      {"1e20", "1e+20"},
                                      {"1.5e300", "1.5e+300"}}) {
    SCOPED_TRACE(read);
    const std::optional<ProfileData> record = ParseProfileData(
        Cat(R"({"progress":{"std":{"win_x":{"state":)", read, R"(,"time_passing":)", read, "}}}}"));
    ASSERT_TRUE(record);
    const nlohmann::json json = nlohmann::json::parse(ToJson(*record));
    // The library dumps a parsed 3.0 as "3.0" and a parsed 3 as "3", so this tells whether a whole
    // number was written without its fraction.
    EXPECT_EQ(json["progress"]["std"]["win_x"]["state"].dump(), written);
    // The input has no such key, so this is the default value, which must also come out as a whole
    // number.
    EXPECT_EQ(json["gamemode_custom"]["hint_value"].dump(), "60");
  }
}

// Such a record is taken when it is read, but would be set aside at the next start if it were stored.
TEST(SavedRecord, OneThatWouldGrowPastWhatIsReadIsNotStoredAndPlayGoesOn) {
  // An empty entry takes two characters here but is written with its flags, as
  // {"done":0,"start":0}, which is 18 more. Over 150,000 entries that adds about 2.7 million
  // characters.
  std::string entries;
  for (int n = 0; n < 150'000; ++n) entries += Cat(R"(,"e)", n, R"(":{})");
  const std::string big = Cat(R"({"progress":{"std":{"common":{})", entries, "}}}");
  const TempDir scratch;
  const std::string file = scratch / "data/profile-1.json";
  std::string log;
  bool first_load = true;
  GamePlayer player({.data_dir = scratch / "data", .log = [&](std::string_view line) { log += line; }},
                    SmallChapter([&](Level&) {
                      // Written on the first load alone; a later load would otherwise put the big
                      // text back and hide a store that had replaced it.
                      if (std::exchange(first_load, false)) std::ofstream(file) << big;
                    }));
  player.Settle();
  player.Press("grm_hall_loft");
  player.Settle();

  EXPECT_EQ(player.CurrentRoom(), "rm_loft");
  EXPECT_NE(player.Record().CurrentSet().Find("e149999"), nullptr);
  // Compared inside EXPECT_TRUE, so a failure does not print two texts of nearly two megabytes
  // each.
  EXPECT_TRUE(ReadFile(file) == big);
  EXPECT_NE(log.find("Cannot write " + file + ": it is too large"), std::string::npos);
}

TEST(Loading, ASwitchToAChapterThatTheBuildLacksLeadsToTheMenuWithTheRecordUntouched) {
  Catalog catalog = GameCatalog();
  catalog.levels.erase(LevelId::level2);
  GamePlayer player({}, catalog);
  NewGame(player);
  PressWhenReady(player, "obj_int_dialog_video_skip");
  player.Settle();
  const std::string before = ToJson(player.Record());

  player.level().common().LevelSwitch(LevelId::level2);
  player.Settle();
  EXPECT_EQ(player.CurrentRoom(), "rm_menu");
  EXPECT_EQ(ToJson(player.Record()), before);
  ContinueGame(player);
  // Continuing leads back to the chapter played before, so the failed switch did not leave level2
  // in the record.
  EXPECT_EQ(player.CurrentRoom(), "rm_crater");
  EXPECT_TRUE(player.Record().CurrentSet().IsDone("see_intro"));
}

// The player is told which place cannot be shown, and stays where they were or leaves for the menu; a saved
// room that cannot be shown is not resumed.
TEST(Loading, APlaceWhoseSceneFileIsRefusedIsReportedAndNeverEntered) {
  const TempDir scratch;
  {
    GamePlayer player({.data_dir = scratch / "data"}, SmallChapter());
    player.Settle();
    player.Do("grm_hall_loft");
    ASSERT_EQ(player.CurrentRoom(), "rm_loft");
  }
  // The obj element is never closed, so the scene does not parse.
  scratch.Write("root/assets/levels/core/rm_loft/scene.xml", R"(<scene><obj name="rm_loft">)");
  Catalog catalog = SmallChapter();
  int menu_visits = 0;
  // The capture copies the old menu entry before the assignment replaces it; held by reference,
  // the wrapper would call itself without end.
  catalog.levels[LevelId::menu] = [&, menu = catalog.levels.at(LevelId::menu)](Level& level,
                                                                               const LevelRequest& request) {
    if (request.from == MenuEntry::game) ++menu_visits;
    menu(level, request);
  };
  GamePlayer player(
      {.data_dir = scratch / "data", .asset_roots = {scratch / "root"}, .fail_on_content_fault = false},
      catalog);
  player.Settle();
  EXPECT_EQ(player.CurrentRoom(), "rm_hall");

  const auto refused = [&] {
    player.Press("grm_hall_loft");
    player.Settle();
    EXPECT_EQ(player.level().interface().TopWindow(), "wnd_dialog_common");
    EXPECT_EQ(player.scene().Props("txt_dialog_common").text, "str_dialog_common_placerefused");
    EXPECT_EQ(player.scene().Props("txt_dialog_common").param0, "Loft");
    EXPECT_EQ(player.CurrentRoom(), "rm_hall");
  };
  refused();
  player.Do("dialog_common_button_left");
  EXPECT_EQ(player.level().interface().TopWindow(), "");
  EXPECT_EQ(player.CurrentRoom(), "rm_hall");
  EXPECT_TRUE(player.CanPress("gzz_hall_desk"));

  refused();
  player.Do("dialog_common_button_right");
  player.Settle();
  // The room reads rm_hall both before and after the button, so the counter is what shows that the
  // menu was visited.
  EXPECT_EQ(menu_visits, 1);
  EXPECT_EQ(player.CurrentRoom(), "rm_hall");
}

// Older builds kept boards as one list, flags as 0 and 1 and a marked task as a bare flag.
TEST(Loading, APlacesFieldsSavedInTheirOlderShapesReadAsTheirPresentOnes) {
  const auto record = ParseProfileData(R"({"progress": {"std": {
      "win_kiosk": {"done": 0, "start": 1, "state": [1, 2, 2, 3, 1, 2, 2, 3, 0, 8, 9, 0, 5, 6, 7, 10, 5, 0, 0, 10]},
      "win_inkiosk": {"done": 0, "start": 1, "clktask": [1, 0, 0, 1]},
      "win_inplane": {"done": 0, "start": 1, "unmark": {"object10": false, "object12": true}}}}})");
  ASSERT_TRUE(record);
  // Checks the record as read from the older shapes, then again after it has been written and read
  // back.
  for (const ProfileData& read : {*record, ParseProfileData(ToJson(*record)).value()}) {
    const ProgressSet& story = read.Set(SetId::std);
    // The flat list of 20 numbers, each from 0 to 10, is cut into five rows of four; row 2 is
    // items 8 to 11, which are 0, 8, 9, 0.
    const auto board = story.Find("win_kiosk")->fields.Grid("state", 0, 10, 5, 4);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->at(2), (std::vector<int>{0, 8, 9, 0}));
    EXPECT_EQ(story.Find("win_inkiosk")->fields.Flags("clktask", 4),
              (std::vector<bool>{true, false, false, true}));
    EXPECT_FALSE(story.Find("win_inplane")->unmark.at("object10").done);
    EXPECT_TRUE(story.Find("win_inplane")->unmark.at("object12").done);
  }
}

}  // namespace
}  // namespace qm
