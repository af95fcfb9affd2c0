/*
 * Plays a small made-up chapter of three rooms to check the map and the strategy guide, and
 * compares the roads drawn on the map with the gates in the level files. Opening a room marks its
 * opn_ step and calls the handler that records the visit, and the map tests build on those visits.
 * Most presses settle before the next check; the fade tests use a bare press and a short wait to
 * act halfway through. The road check plays nothing: it reads the source tree as text and compares
 * two sets of room pairs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "game/levels/common/story_chapter.h"
#include "game/rules/bonus_rooms.h"
#include "game/rules/hints.h"
#include "game/rules/map_state.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "platform/assets/assets.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

// Three rooms of the town with nothing in them but their visits. The cellar has a task and a puzzle piece.
class TownTest : public testing::Test, public GamePlayer {
 protected:
  // Settle lets the menu level create the profile and switch to level1 before the record is
  // touched. The tutorial answer is then skipall; the test that wants a tip sets it back to on.
  TownTest() : GamePlayer({}, MakeCatalog()) {
    Settle();
    record().see_tutorial->no = TutorialRecord::Answer::skipall;
  }

  // Looked up anew on each call, so a test that restarts the game holds no reference from before
  // the restart.
  ProfileData& record() { return level().common().profile_data; }
  // Returns only once everything has come to rest. To act during a fade, use Press and Wait
  // instead.
  void Click(Name node) {
    Press(node);
    Settle();
  }
  // Goes to the room directly, without the map or a gate; PreOpen then records the visit as it
  // would after any journey.
  void Enter(Name room) {
    level().common().GotoRoom(room);
    Settle();
  }

 private:
  class Room : public Place {
   public:
    using Place::Place;
    // The key is the room's name without its prefix, so rm_cellar listens for opn_cellar. The
    // handler captures it by value because it runs long after Init has returned.
    void Init() override {
      const std::string key = GetObjectName(name());
      AddSubscriber("opn_" + key, [this, key] {
        map_state().VisitMapRoom(key);
        // Each room belongs to a different part of the map: crater to part1, cellar to part2 and
        // yard, the remaining case, to part3.
        map_state().UpdateMapTime(key == "crater" ? "part1" : key == "cellar" ? "part2" : "part3");
      });
      if (key == "cellar") hints().hint["get_picklocks"] = {.room = name()};
      // Like a chapter's opening scene: a step that the quest places nowhere, pressed in this room.
      if (key == "crater") hints().hint["see_sign"] = {.room = name()};
    }
    // The step is marked done before its handler is called, so the visit is recorded with opn_
    // already on the record.
    void PreOpen() override {
      const std::string opening = "opn_" + GetObjectName(name());
      SetEventDone(opening);
      CallEventHandler(opening);
    }
  };

  // Static because the constructor calls it to build GamePlayer, before the fixture itself exists.
  // All three rooms load the same rm_stairs scene and differ only in their names and in what Room
  // does for each key.
  static Catalog MakeCatalog() {
    const std::vector<std::string> rooms = {"rm_crater", "rm_cellar", "rm_yard"};
    Catalog catalog;
    AddRewardRooms(catalog);
    for (const std::string& name : rooms) {
      catalog.places[name] = {"assets/levels/rewards/rm_stairs",
                              [name](Level& level) { return std::make_unique<Room>(level, name); },
                              std::pair{"stairs", GetObjectName(name)}};
    }
    catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
      level.host.profiles.CreateProfile("PLAYER");
      level.common().LevelSwitch(LevelId::level1);
    };
    catalog.levels[LevelId::level1] = [rooms](Level& level, const LevelRequest&) {
      // The chapter starts in rm_crater, so the crater counts as visited from the first moment.
      // The see_sign row names no room, while get_picklocks belongs to the cellar and waits for
      // opn_yard, so entering the yard is what gives the cellar a task.
      StartStoryChapter(level,
                        {.room_names = rooms,
                         .progress_names_room = {{"opn_crater"},
                                                 {"see_sign"},
                                                 {"opn_cellar"},
                                                 {"opn_yard"},
                                                 {"get_picklocks", "rm_cellar", {"opn_yard"}},
                                                 {"get_collect2_obj_1", "rm_cellar"}}},
                        "rm_crater");
    };
    return catalog;
  }
};

class MapTest : public TownTest {
 protected:
  void Open() { Click("obj_int_button_map_button"); }
  void Shut() { Click("obj_map_btn_close"); }
  // Marker("yard") gives obj_map_screen_1_yard_marker, the node that takes the press; the spr_
  // nodes of similar name are what is seen.
  static std::string Marker(Name room) { return Cat("obj_map_screen_1_", room, "_marker"); }
  // The pin is a suffix: an empty one asks for the plain marker, "_light" for the lit one and
  // "_collect2" for the puzzle piece.
  bool CellarShows(Name pin) { return scene().IsShown(Cat("spr_map_screen_1_cellar_marker", pin)); }
};

TEST_F(MapTest, TravelsToEveryVisitedOpenRoomFromEveryVariant) {
  Enter("rm_cellar");
  Enter("rm_yard");
  // Starting from the yard, the journeys open the map in each of the three rooms, and so in each
  // part. The second cellar in a row checks a journey to the room one already stands in.
  for (const Name room : {"crater", "yard", "cellar", "cellar", "crater"}) {
    Open();
    EXPECT_FALSE(CanPress(Marker("street")));
    Click(Marker(room));
    EXPECT_EQ(CurrentRoom(), Cat("rm_", room));
    EXPECT_TRUE(scene().Props(CurrentRoom()).active);
    EXPECT_EQ(level().interface().GetIntShown(), "");
  }
  level().map_state().LockMapRoom("yard", true);
  Open();
  EXPECT_FALSE(CanPress(Marker("yard")));
  EXPECT_TRUE(scene().IsShown("spr_map_screen_1_yard_marker_blocked"));
}

// The map covers the screen too, and a remark made before it opened would hang over its top edge.
TEST_F(MapTest, ARemarkIsPutAwayAsTheMapOpens) {
  level().interface().BBTShow("bbt_crater_see_intro");
  Settle();
  // Without this check, a remark that never appeared would pass the checks below.
  ASSERT_TRUE(CanPress("obj_int_blackbartext"));
  Open();
  Settle();
  EXPECT_FALSE(CanPress("obj_int_blackbartext"));
  EXPECT_LT(scene().Props("obj_int_blackbartext").pos_y, 0);
}

// The Menu button stays in view while the map is up.
TEST_F(MapTest, ItsHandsHoldItClearOfTheMenuButton) {
  Open();
  const std::optional<Rect> menu = scene().FieldBounds("obj_int_button_menu");
  ASSERT_TRUE(menu);
  for (const Name hand : {"spr_int_map_hand_lft", "spr_int_map_hand_rgt"}) {
    ASSERT_TRUE(scene().IsShown(hand));
    const std::optional<Rect> held = scene().FieldBounds(hand);
    ASSERT_TRUE(held);
    // Two rectangles overlap only if each begins before the other ends, on both axes. Edges that
    // merely touch do not count: a hand from 0 to 100 beside a button starting at 100 fails 100 <
    // 100.
    const bool overlap = held->x < menu->x + menu->w && menu->x < held->x + held->w &&
                         held->y < menu->y + menu->h && menu->y < held->y + held->h;
    EXPECT_FALSE(overlap) << hand;
  }
}

TEST_F(MapTest, MarksFollowTheQuestAndTheGameMode) {
  Enter("rm_cellar");
  Open();
  // The piece is still to be found, so its pin shows; get_picklocks waits for the yard, so there
  // is no light yet.
  EXPECT_TRUE(CellarShows("") && CellarShows("_collect2") && !CellarShows("_light"));
  Shut();
  Enter("rm_yard");
  level().common().SetEventDone("get_collect2_obj_1");
  Open();
  // With the yard entered and the piece taken, the task lights the cellar and the lit marker
  // replaces the plain one.
  EXPECT_TRUE(!CellarShows("") && !CellarShows("_collect2") && CellarShows("_light"));
  Shut();
  record().gamemode = GameMode::hardcore;
  Open();
  // Hardcore takes away the marks and a line of the legend, but not the journey itself.
  EXPECT_FALSE(CellarShows("") || CellarShows("_light") || scene().IsShown("txt_map_legend_3"));
  EXPECT_TRUE(CanPress(Marker("cellar")));
}

// Where the hint leads, the map has something to do.
TEST_F(MapTest, AStepPlacedNowhereMarksTheRoomWhereItsHintLeads) {
  Open();
  EXPECT_TRUE(scene().IsShown("spr_map_screen_1_crater_marker_light"));
  Shut();
  level().common().SetEventDone("see_sign");
  Open();
  EXPECT_FALSE(scene().IsShown("spr_map_screen_1_crater_marker_light"));
  EXPECT_TRUE(scene().IsShown("spr_map_screen_1_crater_marker"));
}

TEST_F(MapTest, VisitsAndPartedCloudsSurviveARestart) {
  Enter("rm_cellar");
  Open();
  // The first opening after the visit still shows the clouds. After the restart they are gone from
  // the cellar, while the yard, never entered, keeps its own.
  EXPECT_TRUE(scene().IsShown("anm_map_screen_1_cellar_clouds"));
  Shut();
  Restart();
  Settle();
  Open();
  EXPECT_FALSE(scene().IsShown("anm_map_screen_1_cellar_clouds"));
  EXPECT_TRUE(scene().IsShown("anm_map_screen_1_yard_clouds"));
  EXPECT_TRUE(CanPress(Marker("crater")));
}

TEST_F(MapTest, ItsTipCanBeAnsweredAndItsButtonsLeadToTheRewards) {
  record().see_tutorial->no = TutorialRecord::Answer::on;
  Open();
  EXPECT_TRUE(CanPress("int_tutorial_impl"));
  level().interface().TutorialAnswerYes();
  Settle();
  Click("obj_map_btn_achiev");
  EXPECT_TRUE(scene().IsShown("rm_achievements"));
}

// A reward room opened while the map fades after a journey, as a piece's notice may be pressed then: the map
// stays shut when the visit ends, and lies over nothing.
TEST_F(MapTest, StaysShutAfterARewardRoomOpenedWhileItFadesOut) {
  Enter("rm_cellar");
  Open();
  Press(Marker("crater"));
  // Short enough that the map is still fading when the reward room opens; Settle here would let
  // the fade end first.
  Wait(0.1);
  level().bonus_rooms().EnterBonusRm("rm_collectibles2");
  Settle();
  Click("obj_collectibles2_btn_exit");
  EXPECT_EQ(CurrentRoom(), "rm_crater");
  EXPECT_FALSE(scene().IsShown("obj_int_map_impl"));
  EXPECT_TRUE(CanPress("obj_int_button_map_button"));
  Open();
  Click(Marker("cellar"));
  EXPECT_EQ(CurrentRoom(), "rm_cellar");

  // So does a visit by the map's own button.
  Open();
  Click("obj_map_btn_collectibles2");
  Click("obj_collectibles2_btn_exit");
  EXPECT_FALSE(scene().IsShown("obj_int_map_impl"));
  EXPECT_TRUE(CanPress("obj_int_button_map_button"));
}

// A notice pressed while the map still fades in: the map comes back from the visit open, and takes presses.
TEST_F(MapTest, TakesPressesAfterARewardRoomOpenedWhileItFadesIn) {
  Press("obj_int_button_map_button");
  Wait(0.1);
  level().bonus_rooms().EnterBonusRm("rm_collectibles2");
  Settle();
  Click("obj_collectibles2_btn_exit");
  // A long wait gives any fade left over from before the visit time to finish, so the checks see
  // the state in which the map stays.
  Wait(10);
  EXPECT_TRUE(scene().IsShown("obj_int_map_impl"));
  EXPECT_TRUE(CanPress("obj_map_btn_close"));
  Shut();
  EXPECT_TRUE(CanPress("obj_int_button_map_button"));
}

TEST_F(MapTest, TheThirdScreenPagesBetweenItsVariants) {
  // No room of this chapter lies on the third screen, so the visit is written straight into the
  // map state.
  level().map_state().VisitMapRoom("river");
  Open();
  Click("spr_map_screen_3_arrow_1");
  EXPECT_FALSE(scene().IsShown("obj_map_screen_3_part1"));
  Click("spr_map_screen_3_arrow_2");
  EXPECT_FALSE(scene().IsShown("obj_map_screen_3_part2"));
}

// Each screen draws a road between two rooms exactly where a gate of one leads into the other.
namespace fs = std::filesystem;
using Road = std::pair<std::string, std::string>;

// The path is relative to the source directory. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadSource(const fs::path& path) {
  std::ifstream file(fs::path(QUILLMARK_SOURCE_DIR) / path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Puts the names in alphabetical order, so a road is the same from either end: yard and cellar, in
// any order, give {cellar, yard}. Gates on both sides then count once in the set.
Road Between(const std::string& a, const std::string& b) { return a < b ? Road{a, b} : Road{b, a}; }

// The gates "grm_<here>_<there>" of the chapter's rooms.
std::set<Road> GatedRoads(Name chapter) {
  std::set<Road> roads;
  const std::regex gate(R"re(name="grm_([a-z0-9]+)_([a-z0-9]+)")re");
  for (const auto& entry :
       fs::recursive_directory_iterator(fs::path(QUILLMARK_SOURCE_DIR) / "assets/levels" / chapter)) {
    // Only XML files lying directly in a folder named rm_ are read; gates mentioned elsewhere in
    // the chapter do not count.
    if (entry.path().extension() != ".xml" ||
        !entry.path().parent_path().filename().string().starts_with("rm_"))
      continue;
    const std::string text = ReadSource(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), gate), end; it != end; ++it)
      roads.insert(Between((*it)[1], (*it)[2]));
  }
  return roads;
}

// The roads that the screen's country draws, each named by the rooms nearest its two ends.
std::set<Road> DrawnRoads(int screen) {
  std::map<std::string, Point> rooms;
  const std::string map = ReadSource("assets/interface/int_map/scene.xml");
  const std::regex room(
      Cat(R"re(<(?:town|far)_room s=")re", screen, R"re(" r="([a-z0-9]+)" pos="([-\d.]+) ([-\d.]+)")re"));
  for (std::sregex_iterator it(map.begin(), map.end(), room), end; it != end; ++it)
    rooms[(*it)[1]] = {std::stod((*it)[2]), std::stod((*it)[3])};
  // Any end of a road gets a room, however far away, so a misplaced end shows up as a wrong pair.
  // It needs at least one room on the screen.
  const auto nearest = [&](Point end) {
    return std::ranges::min_element(
               rooms, {},
               [&](const auto& entry) { return std::hypot(entry.second.x - end.x, entry.second.y - end.y); })
        ->first;
  };

  const std::string art = ReadSource(Cat("assets/interface/resources/map/layers/lvl", screen, "/art.svg"));
  std::smatch drawn;
  EXPECT_TRUE(
      std::regex_search(art, drawn, std::regex(R"re(<path d="([^"]*)" fill="none" stroke="#f6ebc8")re")));
  const std::string path = drawn[1];
  std::set<Road> roads;
  // A stretch is a move, a control point and an end. From "M10 20Q15 5 30 20" the groups take (10,
  // 20) and (30, 20), and the control point 15 5 is skipped.
  const std::regex stretch(R"re(M([-\d.]+) ([-\d.]+)Q[-\d.]+ [-\d.]+ ([-\d.]+) ([-\d.]+))re");
  for (std::sregex_iterator it(path.begin(), path.end(), stretch), end; it != end; ++it) {
    roads.insert(Between(nearest({std::stod((*it)[1]), std::stod((*it)[2])}),
                         nearest({std::stod((*it)[3]), std::stod((*it)[4])})));
  }
  return roads;
}

TEST(MapRoads, LeadWhereTheGatesLead) {
  const std::pair<int, Name> chapters[] = {{1, "level1"}, {2, "level2"}, {3, "level3"}, {4, "levelext"}};
  // Comparing whole sets catches both a gate with no road and a road with no gate.
  for (const auto& [screen, chapter] : chapters)
    EXPECT_EQ(DrawnRoads(screen), GatedRoads(chapter)) << "screen " << screen;
}

class GuideTest : public TownTest {
 protected:
  void Open() { Click("obj_int_button_guide"); }
  void Button(Name which) { Click(Cat("btn_int_strategy_guide_button_", which)); }
  int Page() { return Record().strategy_guide_page.value(); }
};

TEST_F(GuideTest, EveryPageFitsAndHasItsPictures) {
  constexpr double kTextHeight = 545;
  Open();
  int pages = 0;
  // Pages count up from 1 and the page after the last reads -1, which ends the loop. The assertion
  // inside stops the test if a press does not move on by exactly one, as the loop might otherwise
  // never end.
  for (Button("next"); Page() != -1; Button("next")) {
    ASSERT_EQ(Page(), ++pages);
    EXPECT_LE(scene().DrawSize("txt_int_strategy_guide_page").h, kTextHeight) << "page " << pages;
  }
  EXPECT_GT(pages, 1);
  // From -1, going back leads to the last page.
  Button("prev");
  EXPECT_EQ(Page(), pages);
}

TEST_F(GuideTest, ContentsLeadToChaptersAndThePlaceIsKept) {
  const auto document = host().assets.ParseGuideDocument("assets/guide/guide.xml");
  ASSERT_TRUE(document);
  Open();
  // Every chapter of the guide has its row.
  for (std::size_t row = 1; row <= document->toc.chapters.size(); ++row) {
    // Rows count from 1 and chapters from 0, so row 1 is compared with chapters[0]. Expected
    // titles come from the guide file, not from the screen.
    const std::string node = Cat("obj_int_strategy_guide_toc_chapter_", row);
    ASSERT_TRUE(scene().Exists(node)) << node;
    Click(node);
    EXPECT_EQ(scene().Props("txt_int_strategy_guide_title").text, document->toc.chapters[row - 1]);
    Button("toc");
  }
  Click("obj_int_strategy_guide_toc_chapter_2");
  EXPECT_EQ(scene().Props("txt_int_strategy_guide_title").text,
            scene().Props("txt_int_strategy_guide_toc_chapter_2").text);
  const int page = Page();
  Click("obj_int_strategy_guide_page_image_1");
  Click("wnd_int_strategy_guide_image");
  Button("close");
  Restart();
  Settle();
  Open();
  // One step forward landing on page + 1 shows that the book reopened at the page where it was
  // closed, even across a restart.
  Button("next");
  EXPECT_EQ(Page(), page + 1);

  Button("close");
  // A kept page that the guide does not have must open the contents.
  record().strategy_guide_page = 999;
  Open();
  EXPECT_TRUE(CanPress("obj_int_strategy_guide_toc_chapter_1"));
}

// The book covers the screen, and a remark made before it opened would lie across its titles.
TEST_F(GuideTest, ARemarkIsPutAwayAsTheBookOpens) {
  level().interface().BBTShow("bbt_crater_see_intro");
  Settle();
  ASSERT_TRUE(CanPress("obj_int_blackbartext"));
  Open();
  Settle();
  EXPECT_FALSE(CanPress("obj_int_blackbartext"));
  EXPECT_LT(scene().Props("obj_int_blackbartext").pos_y, 0);
}

}  // namespace
}  // namespace qm
