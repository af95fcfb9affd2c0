// The hidden-object scenes of the story, played by pointer in the story and as replays.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <algorithm>

#include <optional>
#include <set>
#include <tuple>

#include "game/interface/int_taskpanel.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/level3/ho_stones/rune_strip.h"
#include "game/levels/quiet_menu.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"
#include "game/shared/saved_game.h"
#include "game/written_record.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"
#include "playtest/game/mill_solver.h"
#include "playtest/game/search_solver.h"
#include "playtest/game/stones_solver.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Plays the hidden-object scenes by pointer, in the story and as replays. A Search row describes a
// scene, CatalogAround makes a small game of it, and Searcher enters that game and gives access to
// its two saved records. EverySearch runs the same checks over a list of rows, and the later
// fixtures look at one scene's own mechanics under both chapters. Progress is judged from the
// saved record as well as from the nodes on screen, so many tests restart and then enter again,
// because what is shown must be rebuilt from the record.
struct Search {
  // The stem of the scene's names: "inplane" gives the place ho_inplane, the entries opn_inplane
  // and win_inplane, the gate grm_inplane_crater and the win's picture spr_inplane_win.
  std::string base;
  // Written without its prefix: "crater" stands for rm_crater, and is also the end of the gate's
  // name.
  std::string room;
  // The one item that the inventory holds after the win. It is empty for a scene that gives
  // nothing.
  std::string reward;
  // How many finds the saved record holds once the scene is won, a closing find included where the
  // scene has one.
  std::size_t finds;
  // Chooses both the catalog slot that the chapter is put in and, through SetOf, the set that the
  // story's record is read from.
  LevelId chapter = LevelId::level1;
  // How the solver plays it, one find at a time and to its end.
  bool (*step)(GamePlayer&) = PlaySearchStep;
  void (*solve)(GamePlayer&) = SolveHiddenObjectScene;
  // The pictures of its room that the win takes away.
  std::vector<std::string> room_pictures = {};
};

// GoogleTest finds this by argument-dependent lookup and prints the scene's name in a failure
// message, where it would otherwise dump the bytes of the struct.
void PrintTo(const Search& search, std::ostream* out) { *out << search.base; }

const Search kPlane{"inplane", "crater", "inv_flachlight", 12};
const Search kKiosk{"inkiosk", "mainstreet", "inv_townhalldoorring", 13};
const Search kAlbum{"story", "yard", "inv_artificialflowers", 13};
const Search kShop{"botanicshop", "street", "inv_plant", 13};
const Search kTruck{"intruck", "nearmineentrance", "inv_nuts", 12, LevelId::level2};
const Search kHalves{"truck", "backyard", "inv_wheelwrench", 12, LevelId::level2};
const Search kSorting{"insorting", "mail", "inv_diamond", 13, LevelId::level2};
// This row replaces the default step and solver, because some of the mill's things come only after
// a wait. Its two pictures are created under rm_river by CatalogAround, and must be gone after the
// win.
const Search kMill{"mill",           "river",
                   "inv_fishingrod", 12,
                   LevelId::level3,  PlayMillStep,
                   SolveMill,        {"spr_river_mill_ho_bucket", "spr_river_mill_ho_fishingrod"}};
// No reward here. The shared win test expects the inventory to hold exactly the reward, so this
// row would not fit the EverySearch list as it stands; the stones have their own win test.
const Search kStones{"stones", "river", "", 12, LevelId::level3};
const Search kCloset{"instoragecloset", "abandonedhouse", "inv_brokenmetaldetector", 13, LevelId::level3};
const Search kTownHall{"inthetownhallext", "mainstreetext", "inv_gearkeyext", 12, LevelId::levelext};
const Search kTent{"intentext", "survivalscampext", "inv_crossbowarrowext", 12, LevelId::levelext};

// A game whose menu is empty, and whose chapter is this one scene beside a bare room.
Catalog CatalogAround(const Search& search) {
  Catalog catalog = CatalogWithQuietMenu(GameMode::hardcore);  // No tips.
  // The search is captured by value: the callback is kept in the catalog and run at later level
  // switches, when the argument may no longer exist.
  catalog.levels[search.chapter] = [search](Level& level, const LevelRequest&) {
    const std::string place = "ho_" + search.base;
    const ChapterTable game{.room_names = {place},
                            .progress_names_room = {{"opn_" + search.base}, {"win_" + search.base}}};
    const std::string room = "rm_" + search.room;
    // The room is a bare node, enough for the scene's gate and the win to have somewhere to lead.
    // It and its pictures are made before the chapter starts.
    level.scene.CreateSceneNode(room, NodeKind::obj);
    for (const std::string& picture : search.room_pictures) {
      level.scene.CreateSceneNode(picture, NodeKind::spr);
      level.scene.SetNodeParent(picture, room);
    }
    // The chapter starts in the scene itself, so a Searcher is in it as soon as it is built.
    StartStoryChapter(level, game, place);
  };
  return catalog;
}

class Searcher : public GamePlayer {
 public:
  // The base class takes its catalog from the argument, since search_ is not set yet at that
  // point. Enter runs last because it reads search_.
  explicit Searcher(const Search& search) : GamePlayer({}, CatalogAround(search)), search_(search) {
    Enter(search.chapter);
  }

  void Enter(LevelId chapter) {
    host().display.ApplyWideLayout(false);  // Where the HUD leaves the least room.
    // The replay opens the room that the scr set names, for example ho_inplane_scr, so this has to
    // be written before the switch. It is written for the story too, whose own set is left as it
    // is.
    level().saved.profile_data.Set(SetId::scr).common.currentroom = Cat("ho_", search_.base, kReplaySuffix);
    level().common().LevelSwitch(chapter);
    Settle();
  }
  // Goes back to the story's chapter, even from a replay. A test that runs in both chapters has to
  // call Restart and then Enter with its own parameter instead.
  void Reload() {
    Restart();
    Enter(search_.chapter);
  }
  // Looked up on each call, so it gives the present record after a reload. The entry has to exist,
  // as the result of Find is dereferenced unchecked.
  const ProgressEntry& Story() { return *Record().Set(SetOf(search_.chapter)).Find("win_" + search_.base); }
  const ProgressEntry& Replay() {
    return *Record().Set(SetId::scr).Find(Cat("win_", search_.base, kReplaySuffix));
  }

 private:
  Search search_;
};

class EverySearch : public testing::TestWithParam<Search> {};

// The base serves as the test's name, so the bases in this list must differ from each other and
// hold nothing but letters, digits and underscores. The rows kHalves and kStones are not in it and
// are tested further down.
INSTANTIATE_TEST_SUITE_P(Story, EverySearch,
                         testing::Values(kPlane, kKiosk, kAlbum, kShop, kTruck, kSorting, kMill, kCloset,
                                         kTownHall, kTent),
                         [](const auto& test) { return test.param.base; });

// The words on the panel's tab keep to the straight run of its enamel, 156 of the 200 units of its picture,
// and touch neither of its pointed ends.
TEST_P(EverySearch, ItsWordsOnThePanelsTabKeepClearOfTheTabsPointedEnds) {
  Searcher player(GetParam());
  const Scene& scene = player.scene();
  // DrawSize gives the size before scaling, so the width on screen is that size times the node's
  // own scale.
  const double words =
      scene.DrawSize("txt_int_taskpanel_title").w * scene.Props("txt_int_taskpanel_title").scale_x;
  const double tab =
      scene.DrawSize("spr_int_taskpanel_title").w * scene.Props("spr_int_taskpanel_title").scale_x;
  // The straight run is 78 percent of the tab. A tab 400 wide has 312 of it, and the words then
  // have to stay under 304, the 8 being a margin.
  EXPECT_LT(words + 8, tab * 156 / 200) << scene.Props("txt_int_taskpanel_title").text;
  EXPECT_LT(tab, 600) << "the tab stays clear of the panel's corners";
}

// The win's dish shows the reward in its middle, wherever the scene keeps the reward's picture.
TEST_P(EverySearch, ItsRewardStandsInTheMiddleOfTheWinsDish) {
  const Search& search = GetParam();
  Searcher player(search);
  // The single step is used because the solver would press the dialog's button and leave the
  // scene. A step that finds nothing to do returns false, and the wait gives the scene time to go
  // on; 60 turns bound the loop if the dialog does not come.
  for (int step = 0; step < 60 && !player.CanPress("obj_int_dialog_ho_button"); ++step) {
    if (!search.step(player)) player.Wait(0.2);
  }
  ASSERT_TRUE(player.CanPress("obj_int_dialog_ho_button"));
  player.Wait(1);  // The dish has grown to its size.
  const Rect dish = *player.scene().FieldBounds("obj_int_dialog_ho_focus");
  const std::optional<Rect> reward = DrawnBox(player.scene(), Cat("spr_", search.base, "_win"));
  ASSERT_TRUE(reward);
  EXPECT_NEAR(reward->x + reward->w / 2, dish.x + dish.w / 2, 20);
  EXPECT_NEAR(reward->y + reward->h / 2, dish.y + dish.h / 2, 20);
}

TEST_P(EverySearch, IsWonThoughTheGameIsRestartedAtEveryOtherStep) {
  const Search& search = GetParam();
  Searcher player(search);
  // With one find to a step, a search of 12 stops at 10 finds and one of 13 stops at 12, so the
  // win is left to the solver. The limit of 20 rounds ends the loop when steps add no finds.
  for (int round = 0; round < 20 && player.Story().found.size() + 2 < search.finds; ++round) {
    search.step(player);
    search.step(player);
    player.Reload();
    // A thing that is in the record must not be built again, or it could be found twice.
    for (const FindRecord& find : player.Story().found) EXPECT_FALSE(player.scene().Exists(find.object));
  }
  search.solve(player);
  EXPECT_TRUE(player.Story().done);
  EXPECT_EQ(player.Story().found.size(), search.finds);
  EXPECT_EQ(player.CurrentRoom(), "rm_" + search.room);
  // A game loaded after the win rebuilds the reward and what the win took from the room.
  for (int reload = 0; reload < 2; ++reload) {
    // An exact match: the reward is there once and nothing else is, before a reload and also after
    // one.
    EXPECT_THAT(player.Inventory(), ElementsAre(search.reward));
    for (const std::string& picture : search.room_pictures) EXPECT_FALSE(player.scene().Exists(picture));
    player.Reload();
  }
}

TEST_P(EverySearch, IsLeftHalfDoneAndTakenUpAgain) {
  const Search& search = GetParam();
  Searcher player(search);
  // With one find to a step, a find or two are left, so the scene is still open when its gate is
  // used.
  for (int step = 0; step < 11; ++step) search.step(player);
  player.Do(Cat("grm_", search.base, "_", search.room));
  ASSERT_EQ(player.CurrentRoom(), "rm_" + search.room);

  // The game is not restarted here. The scene is entered again in the same run, so this covers
  // what leaving and returning does to its state, where the test above covers a reload.
  player.level().common().GotoRoom("ho_" + search.base);
  search.solve(player);
  EXPECT_EQ(player.Story().found.size(), search.finds);
}

TEST_P(EverySearch, ReplayCanBeLeftResumedAndWonTwiceWithoutTouchingTheStory) {
  const Search& search = GetParam();
  Searcher player(search);
  player.Enter(LevelId::levelscr);
  for (int step = 0; step < 4; ++step) search.step(player);
  // The count is read from the record and not taken to be 4, since a step is allowed to make no
  // find.
  const std::size_t found = player.Replay().found.size();
  player.Do(Cat("grm_", search.base, "_scr_", search.room));
  ASSERT_EQ(player.level().request().from, MenuEntry::mysteryroom);

  // The first turn resumes the replay that was left, and so starts with the finds made above. The
  // second follows a win and must start from nothing.
  for (const std::size_t found_before : {found, std::size_t{0}}) {
    player.Enter(LevelId::levelscr);
    EXPECT_EQ(player.Replay().found.size(), found_before);
    search.solve(player);
    ASSERT_EQ(player.level().request().from, MenuEntry::mysteryroom);
    EXPECT_TRUE(player.Replay().done);
    EXPECT_EQ(player.Replay().found.size(), search.finds);

    // As the mystery room does with a replay that has been won.
    auto& entries = player.level().saved.profile_data.Set(SetId::scr).entries;
    ProgressEntry& win = entries[Cat("win_", search.base, kReplaySuffix)];
    // Clears the three flags of a won replay but leaves its list of finds. That the next entry
    // counts 0 finds shows that the scene empties the list itself when it starts anew.
    win.done = win.start = entries[Cat("opn_", search.base, kReplaySuffix)].done = false;
  }
  EXPECT_TRUE(player.Story().found.empty());
  EXPECT_FALSE(player.Story().done);
}

TEST(PlaneSearch, TheTabletNeedsItsNoteAndThenTheCodeOnIt) {
  Searcher player(kPlane);
  const auto enter = [&](std::initializer_list<int> keys) {
    for (const int key : keys) player.Do(Cat("obj_inplane_tablet_num", key));
  };
  // Dropped away from the tablet, the note has no effect and can be dragged again, so the tablet
  // stays out of reach until the note is laid on its own spot.
  player.Drag("spr_inplane_note", Point{500, 300});
  player.Settle();
  EXPECT_FALSE(player.CanPress("gzz_inplane_tablet"));
  player.Drag("spr_inplane_note", "obj_inplane_use_note");
  player.Settle();
  player.Do("gzz_inplane_tablet");

  // The 5 and the 2 in the middle are right, but the 4 after them throws the entry back to its
  // start, so the 3 and the 7 do not complete it. The first dot is dark again, and the four right
  // keys in a row then work.
  enter({9, 6, 4, 6, 5, 2, 4, 3, 7});
  EXPECT_FALSE(player.CanPress("obj_inplane_tablet_pagenext2"));
  EXPECT_EQ(player.scene().Props("spr_inplane_tablet_pos1").alp, 0);
  enter({5, 2, 3, 7});
  EXPECT_TRUE(player.CanPress("obj_inplane_tablet_pagenext2"));
  // The button to the next page is up, but the thing itself stays out of reach while the page has
  // not been turned.
  EXPECT_FALSE(player.CanPress("spr_inplane_object10"));
}

// The note on the tablet, and the tablet opened.
void WakeTheTablet(Searcher& player) {
  player.Drag("spr_inplane_note", "obj_inplane_use_note");
  player.Settle();
  player.Do("gzz_inplane_tablet");
}

TEST(PlaneSearch, TheTabletTakesItsKeysAsSoonAsItLooksReadyAndGreysTheOthersMeanwhile) {
  Searcher player(kPlane);
  player.Drag("spr_inplane_note", "obj_inplane_use_note");
  player.Settle();
  // Press returns at once, where Do would wait until everything is at rest and miss the first
  // moment at which the tablet looks ready.
  player.Press("gzz_inplane_tablet");
  player.WaitUntil([&] {
    const NodeProps& tablet = player.scene().Props("zz_inplane_tablet");
    return tablet.alp == 1 && tablet.scale_x == 1;
  });
  // Its dot lights with the press, not only once the tablet takes the next key.
  player.Press("obj_inplane_tablet_num5");
  EXPECT_EQ(player.scene().Props("spr_inplane_tablet_pos1").alp, 1);
  // Until it takes the next key, the other keys are seen greyed out.
  EXPECT_LT(player.scene().Props("obj_inplane_tablet_num2").color_r, 1);
  // The pressed key keeps its full colour while the others are greyed, so the greying tells the
  // player which key was taken.
  EXPECT_EQ(player.scene().Props("obj_inplane_tablet_num5").color_r, 1);
  player.Settle();
  // step_code is the place of the key expected next: it starts at 1, and one right key makes it 2.
  EXPECT_EQ(player.Story().fields.Int("step_code", 1, 5), 2);
  EXPECT_EQ(player.scene().Props("spr_inplane_tablet_pos1").alp, 1);
  EXPECT_EQ(player.scene().Props("obj_inplane_tablet_num2").color_r, 1);
}

TEST(PlaneSearch, AGameClosedAsTheTabletTurnsToItsSecondPageAsksForTheLastKeyAgain) {
  Searcher player(kPlane);
  WakeTheTablet(player);
  for (const int key : {5, 2, 3}) player.Do(Cat("obj_inplane_tablet_num", key));
  player.Press("obj_inplane_tablet_num7");
  // All four keys are in, so the step stands at 5, one past the last key. The game is closed at
  // the first moment the record says so, before the page has turned.
  player.WaitUntil([&] { return player.Story().fields.Int("step_code", 1, 5) == 5; });
  player.Reload();

  player.Do("gzz_inplane_tablet");
  // The saved 5 comes back as 4: three dots are lit, the fourth is dark, and one press of the last
  // key leads on to the page. Coming back with 5 would leave no key to press that turns it.
  EXPECT_EQ(player.Story().fields.Int("step_code", 1, 5), 4);
  EXPECT_EQ(player.scene().Props("spr_inplane_tablet_pos3").alp, 1);
  EXPECT_EQ(player.scene().Props("spr_inplane_tablet_pos4").alp, 0);
  player.Do("obj_inplane_tablet_num7");
  EXPECT_TRUE(player.CanPress("obj_inplane_tablet_pagenext2"));
}

// Over sittings shorter than a minute each, a search that takes longer is no quick win.
TEST(PlaneSearch, ItsStopwatchRunsOnFromWhereTheLastSittingLeftIt) {
  Searcher player(kPlane);
  for (int sitting = 1; sitting <= 2; ++sitting) {
    PlaySearchStep(player);
    player.Wait(35);
    player.Reload();
    // At least 35 seconds after the first sitting and 70 after the second. A stopwatch that began
    // again with each sitting would stay near 35 and let the search pass for one under a minute.
    EXPECT_GE(player.Story().time_passing, 35 * sitting);
  }
  SolveHiddenObjectScene(player);
  EXPECT_TRUE(player.Story().done);
  EXPECT_FALSE(player.Record().achievements.done.contains("ho_one_min"));
}

TEST(SearchRecords, MarkedTasksAreSavedAsRecordsAndRevealsAsFlags) {
  {
    // The inner block ends this player before the kiosk's is made, so the two games do not run
    // side by side.
    Searcher player(kPlane);
    WakeTheTablet(player);
    // The whole object is compared, so an entry too many fails as well. Waking the tablet has
    // released object12, while object10 is still held back; the marks are written as 0 and 1, not
    // as booleans.
    EXPECT_EQ(WrittenEntry(player.Record(), "win_inplane").at("unmark"),
              nlohmann::json::parse(R"({"object10": {"done": 0}, "object12": {"done": 1}})"));
  }
  Searcher player(kKiosk);
  const auto kiosk = [&](const nlohmann::json& own) {
    nlohmann::json entry = WrittenEntry(player.Record(), "win_inkiosk");
    // The fields that entries have in common are taken out, so the literals below list just what
    // the kiosk itself writes, and a new field of its own has to be added to them.
    for (const Name common : {"done", "start", "found", "time_passing"}) entry.erase(common);
    EXPECT_EQ(entry, own);
  };
  kiosk(nlohmann::json::parse(R"({"part_done": [false, false, false], "cur_item": [4, 4, 4],
      "loupenote": [false, false], "rock": false, "horses": false, "bell": false,
      "clktask": [false, false, false, false]})"));
  // The four presses each leave a trace in the record: the opening of the second clktask flag, the
  // reading of the first note in loupenote, and the find of task 5, which takes the second card's
  // cur_item from 4 to 3. Putting the note away changes nothing more.
  player.Do("obj_inkiosk_clk_task_2");
  player.Do("spr_inkiosk_paper1");
  player.Do("spr_inkiosk_paper1_big");
  player.Do("spr_inkiosk_task_5");
  kiosk(nlohmann::json::parse(R"({"part_done": [false, false, false], "cur_item": [4, 3, 4],
      "loupenote": [true, false], "rock": false, "horses": false, "bell": false,
      "clktask": [false, true, false, false]})"));
}

// The second card holds tasks 5 to 8. The last two are pressed 0.2 seconds apart, so both are
// already found while their pictures are still flying. The card starts to slide when the first of
// them lands and does not wait for the counter to reach 0.
TEST(KioskSearch, ACardSlidesAwayAtTheFirstLandingOnceAllItsThingsAreFound) {
  Searcher player(kKiosk);
  const auto card = [&] { return player.scene().Props("spr_inkiosk_taskpanel_task2").pos_y; };
  const auto count = [&] { return player.scene().Props("txt_inkiosk_taskpanel_count_2").text; };
  for (const Name node : {"spr_inkiosk_task_5", "spr_inkiosk_task_6", "spr_inkiosk_bell"}) player.Do(node);
  player.Press("spr_inkiosk_task_8");
  player.Wait(0.2);
  player.Press("spr_inkiosk_task_7");
  // The counter drops at a landing, not at a press, so "x 1" marks the moment when one of the two
  // has arrived and the other is still on its way.
  player.WaitUntil([&] { return count() == "x 1"; });
  player.Wait(0.1);
  EXPECT_GT(card(), 0);
  EXPECT_EQ(count(), "x 1");

  player.Settle();
  EXPECT_EQ(count(), "x 0");
  EXPECT_EQ(card(), 130);
  EXPECT_FALSE(player.level().interface().IsLocked());
}

TEST(KioskSearch, TheBlueNotesFadeWithTheirShadowsAndCanBeReadAgain) {
  Searcher player(kKiosk);
  // The second round shows that reading the note does not use it up: both it and its shadow come
  // back in full.
  for (int round = 0; round < 2; ++round) {
    player.Do("spr_inkiosk_paper4");
    EXPECT_EQ(player.scene().Props("spr_inkiosk_paper4_shadow").alp, 0);
    // The open note says how it is put away, off the paper and on the screen.
    constexpr Name kCaption = "spr_inkiosk_paper4_big_caption";
    EXPECT_TRUE(player.scene().IsShown(kCaption));
    EXPECT_EQ(player.scene().Props(kCaption).text, "str_note_put_away");
    const Rect line = *player.scene().FieldBounds(kCaption);
    EXPECT_LT(line.y + line.h, 768);
    EXPECT_GT(line.y, 0);
    // The node's position is the middle of the paper, so half the drawn height up and down gives
    // its edges. The caption has to lie wholly below the lower edge or wholly above the upper one.
    const double paper_middle = player.scene().GetNodePosition("spr_inkiosk_paper4_big").y;
    const double paper_half = player.scene().DrawSize("spr_inkiosk_paper4_big").h / 2;
    EXPECT_TRUE(line.y >= paper_middle + paper_half || line.y + line.h <= paper_middle - paper_half)
        << "the line leaves the note's words and signature free";
    player.Do("spr_inkiosk_paper4_big");
    EXPECT_EQ(player.scene().Props("spr_inkiosk_paper4_shadow").alp, 1);
  }
}

// Each note, open, says how it is put away where that line can be read: not across the Leave sign below it.
TEST(KioskSearch, EveryOpenNoteSaysHowItIsPutAwayClearOfTheWayOut) {
  Searcher player(kKiosk);
  // Taken before a note is opened, so it is the sign as it stands in the scene.
  const Rect way_out = *DrawnBox(player.scene(), "grm_inkiosk_mainstreet", /*faded_too=*/false);
  for (int note = 1; note <= 4; ++note) {
    const std::string paper = "spr_inkiosk_paper" + std::to_string(note);
    player.Do(paper);
    const Rect line = *player.scene().FieldBounds(paper + "_big_caption");
    // Two boxes are apart if one lies wholly above, below, left or right of the other. Edges that
    // touch still count as clear.
    EXPECT_TRUE(line.y + line.h <= way_out.y || line.y >= way_out.y + way_out.h ||
                line.x + line.w <= way_out.x || line.x >= way_out.x + way_out.w)
        << paper;
    player.Do(paper + "_big");
  }
}

// A lollipop rises only a little out of its "Sweet" jar; a press low on the jar, by its label, takes it.
TEST(KioskSearch, ASweetRisenOutOfItsJarIsTakenByAPressLowOnTheJar) {
  Searcher player(kKiosk);
  // A jar lists the presses that bring its sweet up, in order, the sweet's node, and a point low
  // on the jar. For the second jar a note has to be read and put away before the jar itself is
  // pressed.
  struct Jar {
    std::vector<Name> opening;
    Name sweet;
    Point low;
  };
  const Jar jars[] = {{{"obj_inkiosk_clk_task_2"}, "spr_inkiosk_task_2", {318, 224}},
                      {{"spr_inkiosk_paper2", "spr_inkiosk_paper2_big", "obj_inkiosk_clk_task_4"},
                       "spr_inkiosk_task_4",
                       {236, 372}}};
  for (const Jar& jar : jars) {
    for (const Name step : jar.opening) player.Do(step);
    // The press goes to a fixed point on the screen and not to the sweet's node, so what is tested
    // is how far down the sweet can be caught.
    player.Press(jar.low);
    player.Settle();
    EXPECT_FALSE(player.scene().Exists(jar.sweet)) << jar.sweet;
  }
}

TEST(KioskSearch, AGameSavedDuringAFlightCountsThatFind) {
  Searcher player(kKiosk);
  player.Do("spr_inkiosk_task_5");
  // Press leaves task 6 in flight. The counter shows 3, for task 5 alone has landed, but the
  // record already holds both, and after the reload the counter is rebuilt as 4 - 2.
  player.Press("spr_inkiosk_task_6");
  EXPECT_EQ(player.scene().Props("txt_inkiosk_taskpanel_count_2").text, "x 3");
  player.Reload();
  EXPECT_EQ(player.scene().Props("txt_inkiosk_taskpanel_count_2").text, "x 2");
  // These things need something else to be opened or moved first, and a reload must not put them
  // within reach by itself.
  for (const int hidden : {1, 2, 3, 4, 7, 10, 11, 13})
    EXPECT_FALSE(player.CanPress(Cat("spr_inkiosk_task_", hidden))) << hidden;
}

TEST(AlbumSearch, AStageNeedsBothOfItsThingsAndTheRecordCountsThem) {
  Searcher player(kAlbum);
  // Gives the pair of finds counted and current stage. A field that is missing becomes -1, which
  // matches none of the expected pairs, so its absence shows up as a failure.
  const auto counted = [&] {
    const Fields& saved = player.Story().fields;
    return std::pair{saved.Int("task_count", 0, 13).value_or(-1), saved.Int("stage", 1, 7).value_or(-1)};
  };
  EXPECT_EQ(counted(), std::pair(0, 1));
  player.Do("spr_story_heal");
  EXPECT_EQ(counted(), std::pair(1, 1));
  // The next stage's thing stays out of reach after one find of two. With the second find the
  // stage goes from 1 to 2 and the sign can be taken.
  EXPECT_FALSE(player.CanPress("spr_story_sign"));
  player.Do("spr_story_ironrock");
  EXPECT_EQ(counted(), std::pair(2, 2));
  EXPECT_TRUE(player.CanPress("spr_story_sign"));
  EXPECT_EQ(player.scene().Props("txt_story_task").text, "str_story_2");

  // Older records went by their finds alone.
  player.level().saved.profile_data.Set(SetId::std).entries["win_story"].fields.Clear();
  // The fields were cleared but the list of finds still has two entries, so the 3 can only come
  // from counting finds, and the stage has to be worked out from them too.
  player.Do("spr_story_sign");
  EXPECT_EQ(counted(), std::pair(3, 2));
}

// The stage's text names each of its two things in gold until it is found, and then in the words' colour.
TEST(AlbumSearch, AStagesTextNamesInGoldOnlyWhatIsStillToFind) {
  Searcher player(kAlbum);
  // Gives the text's key and whether each of its two colour parameters is set. A parameter is
  // emptied once its thing is found, so true means still to find.
  const auto named = [&] {
    const NodeProps& text = player.scene().Props("txt_story_task");
    return std::tuple{text.text, !text.param0.empty(), !text.param1.empty()};
  };
  EXPECT_EQ(named(), std::tuple("str_story_1", true, true));
  player.Do("spr_story_heal");
  // The heal is named second in the text, so it is param1 that empties. In the next stage the
  // microscop empties param0: the order of finding does not matter, each thing has its own place.
  EXPECT_EQ(named(), std::tuple("str_story_1", true, false));
  player.Do("spr_story_ironrock");
  EXPECT_EQ(named(), std::tuple("str_story_2", true, true));
  player.Do("spr_story_microscop");
  EXPECT_EQ(named(), std::tuple("str_story_2", false, true));
  // The emptied parameter is rebuilt from the finds: without that, a reload would show the found
  // thing in gold again.
  player.Reload();
  EXPECT_EQ(named(), std::tuple("str_story_2", false, true));
}

TEST(ShopSearch, AFindClosesItsGapAndBringsTheNextPartIntoReach) {
  Searcher player(kShop);
  EXPECT_FALSE(player.CanPress("spr_botanicshop_part_6"));
  player.Do("spr_botanicshop_part_3");
  // Once part 3 is gone, the strip closes over its place. That brings part 6 to a position in
  // view, and with it into reach in the scene, while part 7 is still beyond the view.
  EXPECT_EQ(player.scene().Props("spr_botanicshop_taskpanel_part_2").pos_x, -90);
  EXPECT_EQ(player.scene().Props("spr_botanicshop_taskpanel_part_6").pos_x, 240);
  EXPECT_TRUE(player.CanPress("spr_botanicshop_part_6"));
  EXPECT_FALSE(player.CanPress("spr_botanicshop_part_7"));
}

// The truck's lamp, in the story and in its replay: the names of the replay carry "_scr".
class TruckSearch : public testing::TestWithParam<LevelId> {
 protected:
  // Building player_ has already entered the story chapter. This call moves on to the chapter
  // under test, which for the replay means a second switch.
  TruckSearch() { player_.Enter(GetParam()); }

  std::string Node(Name kind, Name rest) const { return Cat(kind, "_", id_, "_", rest); }
  const ProgressEntry& Entry() {
    return GetParam() == LevelId::levelscr ? player_.Replay() : player_.Story();
  }
  // Which of the two hooks the lamp hangs on, as saved. It is empty when the record has no such
  // value, and so unequal to both.
  std::optional<int> State() { return Entry().fields.Int("state", 1, 2); }
  // The same handle, lamp_1, is dragged whichever hook the lamp is on. The number belongs to the
  // hook that it is dropped at.
  void HangOn(int hook) {
    player_.Drag(Node("obj", "lamp_1"), Node("obj", Cat("use_lamp_", hook)));
    player_.Settle();
  }
  // The record stores the release from the mark, so a task is marked while its done is still
  // false. A task with no such entry makes at() throw.
  bool IsMarked(Name task) { return !Entry().unmark.at(std::string(task)).done; }
  // What can be pressed, and how the lamp looks, must say the same as the saved hook.
  void ExpectLampOn(int hook) {
    // Turns 1 into 2 and 2 into 1.
    const int other = 3 - hook;
    EXPECT_EQ(State(), hook);
    EXPECT_EQ(player_.scene().Props(Node("spr", Cat("lamp_", hook, "_over"))).alp, 1);
    EXPECT_EQ(player_.scene().Props(Node("spr", Cat("lamp_", other, "_over"))).alp, 0);
    // The light_ pictures run against the lamp: with the lamp on hook 1, light_1 is at 0 and
    // light_2 at 1, while the lamp_ pictures are the other way round.
    EXPECT_EQ(player_.scene().Props(Node("spr", Cat("light_", hook))).alp, 0);
    EXPECT_EQ(player_.scene().Props(Node("spr", Cat("light_", other))).alp, 1);
    // On hook 1 the lamp brings the helmet within reach, on hook 2 the clock. The two stand for
    // the halves: the one in reach is unmarked and the other is marked, in the scene and in the
    // record alike.
    const Name lit = hook == 1 ? "helmet" : "clock";
    const Name dark = hook == 1 ? "clock" : "helmet";
    EXPECT_TRUE(player_.CanPress(Node("spr", lit)));
    EXPECT_FALSE(player_.CanPress(Node("spr", dark)));
    EXPECT_FALSE(player_.scene().Props(Node("spr", dark)).input) << "a hint would sparkle on it";
    EXPECT_FALSE(IsMarked(lit));
    EXPECT_TRUE(IsMarked(dark));
    // The lamp can be taken from the hook where it is seen.
    const Point handle = player_.scene().GetNodePosition(Node("obj", "lamp_1"));
    EXPECT_EQ(handle, (hook == 1 ? Point{920, 155} : Point{90, 155}));
  }

  Searcher player_{kTruck};
  const std::string id_ = GetParam() == LevelId::levelscr ? "intruck_scr" : "intruck";
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, TruckSearch, testing::Values(LevelId::level2, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(TruckSearch, TheLampLightsOneHalfAtATimeAndIsRefusedOnItsOwnHook) {
  ExpectLampOn(1);
  // The camera can be pressed with the lamp on either hook, so it belongs to neither half.
  EXPECT_TRUE(player_.CanPress(Node("spr", "camera")));
  // A drop on the hook that the lamp already hangs on must leave everything as it is, the record
  // included.
  HangOn(1);
  ExpectLampOn(1);
  HangOn(2);
  ExpectLampOn(2);
  EXPECT_TRUE(player_.CanPress(Node("spr", "camera")));
  HangOn(1);
  ExpectLampOn(1);
}

TEST_P(TruckSearch, AGameClosedWithTheLampOnTheOtherHookShowsItThereAndLightsThatHalf) {
  // One thing is found with the lamp on its first hook and one with it on the second, so the
  // record to be restored has finds from both positions. Two reloads show that a restored game
  // also saves itself correctly.
  player_.Do(Node("spr", "nut"));
  HangOn(2);
  player_.Do(Node("spr", "brush"));
  for (int reload = 0; reload < 2; ++reload) {
    player_.Restart();
    player_.Enter(GetParam());
    ExpectLampOn(2);
    EXPECT_FALSE(player_.scene().Exists(Node("spr", "nut")));
    EXPECT_FALSE(player_.scene().Exists(Node("spr", "brush")));
  }
  HangOn(1);
  ExpectLampOn(1);
}

TEST(TruckSearch, AThingInTheDarkIsHintedAtTheOtherHookAndTheLamp) {
  Searcher player(kTruck);
  for (const Name task : {"camera", "spring", "lamp", "helmet", "nut", "car", "bag", "apple"})
    player.Do(Cat("spr_intruck_", task));
  const IntTaskPanel* panel = player.level().interface().Find(InterfaceWidget_TaskPanel);
  // front() on an empty list is undefined, so the test stops here if there is no hint.
  ASSERT_FALSE(panel->HintCandidates().empty());
  // The hint gives the hook to hang the lamp on and the lamp itself, not the thing in the dark,
  // which cannot be pressed until the lamp has moved.
  EXPECT_THAT(panel->HintCandidates().front(), ElementsAre("obj_intruck_use_lamp_2", "obj_intruck_lamp_1"));
}

// The big truck's halves, in the story and in its replay.
class HalvesSearch : public testing::TestWithParam<LevelId> {
 protected:
  HalvesSearch() { player_.Enter(GetParam()); }

  // Leaves out the kind, which callers put in front: Find("paint", 2) presses spr_truck_paint_2 in
  // the story, and Cell("paint", 2) reads spr_truck_taskpanel_paint_2.
  std::string Node(Name rest) const {
    return Cat(GetParam() == LevelId::levelscr ? "truck_scr_" : "truck_", rest);
  }
  void Find(Name task, int half) { player_.Do(Cat("spr_", Node(task), "_", half)); }
  const NodeProps& Sign(Name task) { return player_.scene().Props(Cat("spr_", Node("taskpanel_"), task)); }
  double Cell(Name task, int half) {
    return player_.scene().Props(Cat("spr_", Node("taskpanel_"), task, "_", half)).alp;
  }

  Searcher player_{kHalves};
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, HalvesSearch, testing::Values(LevelId::level2, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(HalvesSearch, EachHalfLightsItsOwnCellAndAFullSignMakesRoomForTheNext) {
  // The key's sign is measured before anything is found, so the later check is on how far it has
  // moved and not on where it stood.
  const double key_x = Sign("key").pos_x;
  Find("paint", 2);
  EXPECT_EQ(Cell("paint", 1), 0);
  EXPECT_EQ(Cell("paint", 2), 1);
  // Half 2 alone lights its cell but leaves the sign at full width. The second half shrinks the
  // sign to 0, whichever half comes last.
  EXPECT_EQ(Sign("paint").scale_x, 1);
  Find("paint", 1);
  EXPECT_EQ(Sign("paint").scale_x, 0);
  // One sign is 105 wide, so a closed one moves those to its right by that much. The ingot's sign,
  // at -262.5, lies to the left of the paint's and stays.
  EXPECT_DOUBLE_EQ(Sign("key").pos_x, key_x - 105);
  EXPECT_DOUBLE_EQ(Sign("ingot").pos_x, -262.5) << "a sign to the left stays";
}

TEST_P(HalvesSearch, AGameClosedMidwayLightsTheHalvesThatWereFoundAndClosesUpTheSigns) {
  const double key_x = Sign("key").pos_x;
  Find("ingot", 2);
  Find("paint", 1);
  Find("paint", 2);
  Find("glasses", 1);
  Find("glasses", 2);
  for (int reload = 0; reload < 2; ++reload) {
    player_.Restart();
    player_.Enter(GetParam());
    EXPECT_EQ(Cell("ingot", 1), 0);
    EXPECT_EQ(Cell("ingot", 2), 1) << "the half that was found, not the other";
    EXPECT_TRUE(player_.CanPress(Cat("spr_", Node("ingot"), "_1")));
    EXPECT_FALSE(player_.scene().Exists(Cat("spr_", Node("ingot"), "_2")));
    EXPECT_EQ(Sign("paint").scale_x, 0);
    EXPECT_EQ(Sign("glasses").scale_x, 0);
    // Paint and glasses are both full and both lie to the left of the key, so it moves two widths,
    // 210. The forging's sign has just one of them on its left and goes from 52.5 to -52.5.
    EXPECT_DOUBLE_EQ(Sign("key").pos_x, key_x - 2 * 105);
    EXPECT_DOUBLE_EQ(Sign("forging").pos_x, 52.5 - 105);
  }
}

// Leaving by the gate between the last find and the completion would take the win elsewhere.
TEST(HalvesSearch, TheLastFindHoldsTheInputUntilTheSceneIsLeft) {
  Searcher player(kHalves);
  player.Enter(LevelId::levelscr);
  // Eleven of the twelve halves, so the press below makes the last find.
  for (int step = 0; step < 11; ++step) PlaySearchStep(player);
  const IntTaskPanel* panel = player.level().interface().Find(InterfaceWidget_TaskPanel);
  // Press does not wait, so the loop can watch the frames between the find and the completion.
  player.Press(panel->HintCandidates().front().front());
  const auto left = [&] { return player.level().request().from == MenuEntry::mysteryroom; };
  // Looks every 0.02 seconds for up to 6 seconds, and stops once the scene is left or the
  // completion dialog takes a press.
  for (int frame = 0; frame < 300 && !left() && !player.CanPress("obj_int_dialog_ho_button"); ++frame) {
    ASSERT_FALSE(player.CanPress("grm_truck_scr_backyard")) << "after " << frame * 0.02 << " s";
    player.Wait(0.02);
  }
  if (player.CanPress("obj_int_dialog_ho_button")) player.Do("obj_int_dialog_ho_button");
  player.WaitUntil(left, "the mystery room");
  EXPECT_TRUE(player.Replay().done);
}

// The sorting room's plates, box and casket, in the story and in its replay.
class SortingSearch : public testing::TestWithParam<LevelId> {
 protected:
  SortingSearch() { player_.Enter(GetParam()); }

  std::string Node(Name kind, Name rest) const {
    return Cat(kind, GetParam() == LevelId::levelscr ? "_insorting_scr_" : "_insorting_", rest);
  }
  std::string Task(int n) const { return Node("spr", Cat("task_", n)); }
  std::string Plate(int k) const { return Node("spr", Cat("taskpanel_plate", k)); }
  const ProgressEntry& Entry() {
    return GetParam() == LevelId::levelscr ? player_.Replay() : player_.Story();
  }
  // An absent field gives an empty list, which then fails the comparison with three flags and does
  // not throw.
  std::vector<bool> Flags(Name field) { return Entry().fields.Flags(field, 3).value_or(std::vector<bool>()); }
  void Do(Name kind, Name rest) { player_.Do(Node(kind, rest)); }
  void OpenDrawer() { Do("obj", "clkboxopen"); }
  // Lays a logo on a plate where the plate stands, by pointer.
  void Lay(int logo, int plate) {
    player_.Drag(Node("spr", Cat("logo", logo)), Plate(plate));
    player_.Settle();
  }
  // Group 1 is tasks 1 to 4, group 2 is 5 to 8, and group 3 is 9 to 12. Task 11 is passed over
  // because it lies in the casket; FindInCasket takes it.
  void FindGroup(int group) {
    for (int n = group * 4 - 3; n <= group * 4; ++n) {
      if (n == 11) continue;
      player_.Do(Task(n));
    }
  }
  // The steps depend on each other: the close-up, then the diary's page, then the note that covers
  // the feather, then the feather. The last press closes the close-up again, so the plates and the
  // tray can be used afterwards. The third plate has to be open by then.
  void FindInCasket() {
    Do("gzz", "casket");
    Do("obj", "diary_big_page_1");
    Do("spr", "note_big_note_1");
    player_.Do(Task(11));
    player_.Do(Cat("obj_int_frame_subroom_button_", Node("zz", "casket")));
  }
  void Reload() {
    player_.Restart();
    player_.Enter(GetParam());
  }

  Searcher player_{kSorting};
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, SortingSearch, testing::Values(LevelId::level2, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(SortingSearch, AnyLogoOpensThePlateItIsLaidOnAndOnlyThatGroupTakesClicks) {
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(player_.CanPress(Task(n))) << n;
  const Point plate_1 = player_.scene().GetNodePosition(Plate(1));
  Lay(3, 1);
  EXPECT_FALSE(player_.scene().Exists(Plate(1)));
  // The two lists are indexed differently: opened by plate and used_obj by logo. Logo 3 on plate 1
  // therefore sets the first flag of one and the third of the other.
  EXPECT_THAT(Flags("opened"), ElementsAre(true, false, false));
  EXPECT_THAT(Flags("used_obj"), ElementsAre(false, false, true));
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(player_.CanPress(Task(n))) << n;
  for (int n = 5; n <= 12; ++n) EXPECT_FALSE(player_.CanPress(Task(n))) << n;
  // The markers of logos 1 and 2 now stand over plates 2 and 3.
  EXPECT_EQ(player_.scene().Props(Node("obj", "taskpanel_hint1")).pos_x, 0);
  EXPECT_EQ(player_.scene().Props(Node("obj", "taskpanel_hint2")).pos_x, 180);

  // Where plate 1 was there is nothing to lay a logo on.
  player_.Drag(Node("spr", "logo2"), plate_1);
  player_.Settle();
  // The logo that was dropped where the plate used to be is kept and can still be laid elsewhere.
  // Losing it would leave a plate without a logo to open it.
  EXPECT_TRUE(player_.scene().Exists(Node("spr", "logo2")));
  EXPECT_THAT(Flags("opened"), ElementsAre(true, false, false));
  EXPECT_EQ(player_.scene().Props(Node("spr", "logo2")).res, "assets/levels/level2/ho_insorting/layers/1_2");
}

// A logo is taken up where a player takes it, by the middle of its picture.
TEST_P(SortingSearch, ALogoPressedAtItsMiddleIsCarriedToAPlate) {
  const Rect logo = player_.Bounds(Node("spr", "logo2"));
  player_.Hover(Point{logo.x + logo.w / 2, logo.y + logo.h / 2});
  player_.ButtonDown();
  // The logo is dropped at the plate's position, having been taken by the centre of its own
  // picture and not by its node's position, so the two need not agree.
  player_.Glide(player_.scene().GetNodePosition(Plate(2)));
  player_.ButtonUp();
  player_.Settle();
  EXPECT_THAT(Flags("opened"), ElementsAre(false, true, false));
}

TEST_P(SortingSearch, LogoOneAndTheCasketWaitForTheDrawer) {
  EXPECT_FALSE(player_.CanPress(Node("spr", "logo1")));
  EXPECT_FALSE(player_.CanPress(Node("gzz", "casket")));
  // The drawer frees both at once, and its state is saved as tablebox. Anything that uses logo 1
  // or the casket has to open it first.
  OpenDrawer();
  EXPECT_TRUE(player_.CanPress(Node("spr", "logo1")));
  EXPECT_TRUE(player_.CanPress(Node("gzz", "casket")));
  EXPECT_EQ(Entry().fields.Flag("tablebox"), true);
}

// The feather lies under the note, and belongs to the third plate's group.
TEST_P(SortingSearch, TheFeatherTakesClicksOnceTheNoteIsGoneAndTheThirdPlateOpen) {
  OpenDrawer();
  Do("gzz", "casket");
  Do("obj", "diary_big_page_1");
  Do("spr", "note_big_note_1");
  EXPECT_EQ(Entry().fields.Flag("page2"), true);
  // The note is out of the way, but with the third plate shut that is only half of what the
  // feather needs.
  EXPECT_FALSE(player_.CanPress(Task(11)));
  // The close-up is closed so that the plate can be reached. Logo 1 is free since the drawer was
  // opened, and any logo will do for the third plate.
  player_.Do(Cat("obj_int_frame_subroom_button_", Node("zz", "casket")));
  Lay(1, 3);
  Do("gzz", "casket");
  EXPECT_TRUE(player_.CanPress(Task(11)));
}

// The tray lies on the task panel, and a close-up's frame comes down to just above the panel.
TEST_P(SortingSearch, ThePartsTrayStaysClearOfTheCasketsFrame) {
  OpenDrawer();
  Do("gzz", "casket");
  const Rect frame = player_.Bounds(Cat("grd_int_frame_subroom_", Node("zz", "casket")));
  const Rect tray = player_.Bounds(Node("spr", "taskpanel_2_tray"));
  // The boxes overlap when they do so in both directions. The comparisons are strict, so a tray
  // whose edge touches the frame still passes.
  const bool overlap = tray.x < frame.x + frame.w && frame.x < tray.x + tray.w &&
                       tray.y < frame.y + frame.h && frame.y < tray.y + tray.h;
  EXPECT_FALSE(overlap) << "the tray " << tray.x << " " << tray.y << " " << tray.w << " " << tray.h
                        << ", the frame " << frame.x << " " << frame.y << " " << frame.w << " " << frame.h;
}

TEST_P(SortingSearch, EachGroupFreesItsPartWhichFitsOnlyItsOwnPlaceAndTheThirdOpensTheBox) {
  OpenDrawer();
  // Opens all three plates at the start, so that from here on it is the finds that decide which
  // part is free.
  for (const int plate : {1, 2, 3}) Lay(plate, plate);
  FindGroup(1);
  EXPECT_THAT(Flags("opened_taskpart"), ElementsAre(true, false, false));
  EXPECT_TRUE(player_.CanPress(Node("spr", "taskpanel_2_taskpart1")));
  EXPECT_FALSE(player_.CanPress(Node("spr", "taskpanel_2_taskpart2")));

  // A press on the box is no way to open it.
  Do("obj", "use_object_1");
  EXPECT_THAT(Flags("used_taskpart"), ElementsAre(false, false, false));

  FindGroup(2);
  // Part 2 is free by now, so what refuses it is the place, which belongs to part 1. It is not
  // used up, and goes into its own place just after.
  player_.Drag(Node("spr", "taskpanel_2_taskpart2"), Node("obj", "use_object_1"));
  player_.Settle();
  EXPECT_THAT(Flags("used_taskpart"), ElementsAre(false, false, false));
  for (const int part : {1, 2}) {
    player_.Drag(Node("spr", Cat("taskpanel_2_taskpart", part)), Node("obj", Cat("use_object_", part)));
    player_.Settle();
  }
  EXPECT_THAT(Flags("used_taskpart"), ElementsAre(true, true, false));

  FindGroup(3);
  FindInCasket();
  Reload();  // Mid-way: the found things, the plates and the parts stay as they were.
  for (int n = 1; n <= 12; ++n) EXPECT_FALSE(player_.scene().Exists(Task(n))) << n;
  EXPECT_FALSE(player_.scene().Exists(Plate(3)));
  EXPECT_EQ(player_.scene().Props(Node("spr", "use_taskpart_1")).alp, 1);
  // Two of three parts are in, so the box is still shut after the reload and its content cannot be
  // taken.
  EXPECT_FALSE(player_.CanPress(Task(13)));

  player_.Drag(Node("spr", "taskpanel_2_taskpart3"), Node("obj", "use_object_3"));
  player_.Settle();
  EXPECT_EQ(Entry().fields.Flag("anim"), true);
  EXPECT_TRUE(player_.CanPress(Task(13)));
  Reload();
  // After a reload the clip already stands at the frame where the box is open, and task 13 can be
  // pressed straight away without the opening being played again.
  EXPECT_EQ(player_.scene().Props(Node("anm", "open")).frame, 350);
  EXPECT_TRUE(player_.CanPress(Task(13)));
}

TEST_P(SortingSearch, AGameClosedWhileAGroupsCoverSlidesUncoversItsPartOnReturn) {
  OpenDrawer();
  Lay(2, 1);
  for (int n = 1; n <= 3; ++n) player_.Do(Task(n));
  // The fourth find of the group starts the cover sliding, and 0.2 seconds later the game is
  // closed. The find is in the record but the slide is not over, so the return has to take the
  // cover away by itself.
  player_.Press(Task(4));
  player_.Wait(0.2);
  Reload();
  EXPECT_FALSE(player_.scene().Exists(Node("spr", "taskpanel_2_plate1")));
  EXPECT_TRUE(player_.CanPress(Node("spr", "taskpanel_2_taskpart1")));
}

// In the story the casket holds the player's attention, and the tray, which stands over the backdrop, darkens
// with the scene behind it; the replay lets a part be laid all the same.
TEST_P(SortingSearch, APartLaidWhileTheCasketIsOpenCountsInTheReplayOnly) {
  const bool replay = GetParam() == LevelId::levelscr;
  OpenDrawer();
  Lay(1, 1);
  FindGroup(1);
  Do("gzz", "casket");
  EXPECT_EQ(player_.scene().Props(Node("obj", "taskpanel_2")).color_r, replay ? 1 : 0.2);
  player_.Drag(Node("spr", "taskpanel_2_taskpart1"), Node("obj", "use_object_1"));
  player_.Settle();
  // The drop is the same in both runs and the expected flag is the parameter itself: true in the
  // replay, false in the story.
  EXPECT_EQ(Flags("used_taskpart").at(0), replay);
  player_.Do(Cat("obj_int_frame_subroom_button_", Node("zz", "casket")));
  // Closing the close-up gives the tray its full colour back, so the darkening lasts no longer
  // than the casket is open.
  EXPECT_EQ(player_.scene().Props(Node("obj", "taskpanel_2")).color_r, 1);
}

// The mill, in the story and in its replay: the feather and the boat come a while after the opening and stay,
// and the key waits for the four tools of its board.
constexpr double kFeatherWait = 4;

class MillSearch : public testing::TestWithParam<LevelId> {
 protected:
  MillSearch() { player_.Enter(GetParam()); }

  std::string Node(Name kind, Name rest) const { return Cat(kind, "_", id_, "_", rest); }
  std::string Task(int n) const { return Node("spr", Cat("task_", n)); }
  const ProgressEntry& Entry() {
    return GetParam() == LevelId::levelscr ? player_.Replay() : player_.Story();
  }
  // Marked means that the task cannot be found yet. The record keeps the release, so the flag is
  // turned round here.
  bool IsMarked(int n) { return !Entry().unmark.at(Cat("task_", n)).done; }
  // The entry has settled some time after the scene opened; the feather's first wait tells how long.
  double SinceOpening() { return kFeatherWait - player_.scene().Props(Node("tmr", "task_1")).time; }
  // Compares the first node of each hint, which for these hints is the thing to press or the place
  // that stands in for it.
  bool IsHinted(Name object) {
    const auto hints = SearchHints(player_);
    return std::ranges::any_of(hints, [&](const auto& objects) { return objects.front() == object; });
  }
  // Each of the two: marked and out of reach while it waits, findable once its clip has begun.
  void ExpectShowing(int n, bool showing) {
    EXPECT_EQ(player_.CanPress(Task(n)), showing) << n;
    EXPECT_EQ(IsMarked(n), !showing) << n;
    EXPECT_EQ(IsHinted(Task(n)), showing) << n;
    // While the thing is away, the hint points at its dummytask_ node. The two swap together, so a
    // hint is on offer at all times but does not name something that cannot be pressed.
    EXPECT_EQ(IsHinted(Node("spr", Cat("dummytask_", n))), !showing) << n;
  }

  Searcher player_{kMill};
  const std::string id_ = GetParam() == LevelId::levelscr ? "mill_scr" : "mill";
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, MillSearch, testing::Values(LevelId::level3, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(MillSearch, TheFeatherAndTheBoatComeAfterTheirWaitsAndStay) {
  // Seconds after the opening; the feather comes at 4 and settles at 10, the boat comes at 6 and rests at 13.
  const struct {
    double at;
    bool feather;
    bool boat;
  } moments[] = {{0.5, false, false}, {3.9, false, false}, {4.1, true, false}, {6.1, true, true},
                 {10.1, true, true},  {13.1, true, true},  {30, true, true}};
  // The clock starts at what has already passed: if the feather's timer has 3.7 seconds left, 0.3
  // are gone, and the first wait is 0.2 to reach 0.5. Entering has to settle within that first
  // half second.
  double now = SinceOpening();
  for (const auto& moment : moments) {
    // Waits for the difference between two moments, for example 0.2 seconds from 3.9 to 4.1, so
    // the check falls just before and just after the feather comes.
    player_.Wait(moment.at - now);
    now = moment.at;
    SCOPED_TRACE(now);
    ExpectShowing(1, moment.feather);
    ExpectShowing(7, moment.boat);
  }
}

TEST_P(MillSearch, AFeatherCaughtOnItsWayDownLeavesItsCycleForGood) {
  // Past the feather's wait of 4 seconds and before it settles at 10, so it is caught while it is
  // falling.
  player_.Wait(4.5);
  player_.Do(Task(1));
  // With the timer and the clip both gone, nothing is left that could start another round and
  // bring the feather back.
  for (const Name part : {"tmr", "anm"}) EXPECT_FALSE(player_.scene().Exists(Node(part, "task_1")));
  EXPECT_FALSE(player_.scene().Exists(Node("spr", "dummytask_1")));
  for (int reload = 0; reload < 2; ++reload) {
    // Longer than the feather's wait, so after the reload a cycle that had been set up again would
    // have shown itself by the next check.
    player_.Wait(10);
    EXPECT_FALSE(IsMarked(1));
    EXPECT_FALSE(player_.scene().Exists(Task(1)));
    EXPECT_FALSE(IsHinted(Node("spr", "dummytask_1")));
    player_.Restart();
    player_.Enter(GetParam());
  }
  SolveMill(player_);
  EXPECT_TRUE(Entry().done);
}

// The feather drifts as it falls: a press a little off its thin picture, where it was a moment ago, still
// catches it.
TEST_P(MillSearch, APressNearTheDriftingFeatherCatchesIt) {
  player_.Wait(4.5);
  const Point feather = player_.scene().GetNodePosition(Task(1));
  // 40 units below the position just read, so the press is off the picture's middle.
  player_.Press(Point{feather.x, feather.y + 40});
  player_.Settle();
  EXPECT_TRUE(std::ranges::any_of(Entry().found, [](const auto& find) { return find.task == "task_1"; }));
}

TEST_P(MillSearch, TheKeyComesOffItsHookWithTheFourthToolAndAReloadKeepsTheBoard) {
  const auto board_shows = [&](int n) {
    return player_.scene().Props(Node("spr", Cat("task_", n, "_big"))).alp;
  };
  // Taken out of their numbered order: the key depends on all four tools being there, not on which
  // one comes last.
  for (const int n : {10, 8, 9}) {
    player_.Do(Task(n));
    EXPECT_FALSE(player_.CanPress(Task(12)));
    EXPECT_TRUE(IsMarked(12));
    EXPECT_FALSE(IsHinted(Task(12)));
  }
  player_.Do(Task(11));
  EXPECT_TRUE(player_.CanPress(Task(12)));
  EXPECT_FALSE(IsMarked(12));
  player_.Wait(0.3);
  for (int reload = 0; reload < 2; ++reload) {
    // The tools are gone from the scene and shown on the board, and each has its own flag in the
    // record, from which the board is rebuilt.
    for (const int n : {8, 9, 10, 11}) {
      EXPECT_EQ(board_shows(n), 1) << n;
      EXPECT_FALSE(player_.scene().Exists(Task(n))) << n;
      EXPECT_EQ(Entry().fields.Flag(Cat("task_", n)), true) << n;
    }
    // The key is off its hook but not yet found, and the record tells these two apart: the mark is
    // gone while its flag is still false.
    EXPECT_EQ(Entry().fields.Flag("task_12"), false);
    EXPECT_TRUE(player_.CanPress(Task(12)));
    EXPECT_TRUE(IsHinted(Task(12)));
    player_.Restart();
    player_.Enter(GetParam());
  }
}

// The feather's clip would otherwise run out in the empty scene, start a wait there and bring the feather
// back at a moment of its own.
TEST(MillSearch, LeftWhileTheFeatherShowsItIsAwayOnReturnAndComesAfterItsFullWait) {
  Searcher player(kMill);
  player.Wait(5);
  ASSERT_TRUE(player.CanPress("spr_mill_task_1"));
  player.Do("grm_mill_river");
  ASSERT_EQ(player.CurrentRoom(), "rm_river");
  // Longer than either cycle takes, 10 seconds for the feather and 13 for the boat, so a cycle
  // left running would have come to its end in the empty scene.
  player.Wait(20);
  for (const Name cycle : {"task_1", "task_7"}) {
    EXPECT_FALSE(player.scene().Props(Cat("tmr_mill_", cycle)).playing) << cycle;
    EXPECT_FALSE(player.scene().Props(Cat("anm_mill_", cycle)).playing) << cycle;
  }

  player.level().common().GotoRoom("ho_mill");
  player.Settle();
  // The timer holds the time still to wait, so the full wait less that is what has passed since
  // the return.
  const double since_opening = kFeatherWait - player.scene().Props("tmr_mill_task_1").time;
  EXPECT_EQ(player.scene().Props("spr_mill_task_1").alp, 0) << "the feather hangs where it was left";
  EXPECT_FALSE(player.CanPress("spr_mill_task_1"));
  // Brings the time since the return to 3.9 seconds: if 0.3 have passed, it waits 3.6. The next
  // 0.2 lead across the 4-second mark, so both sides of it are seen.
  player.Wait(kFeatherWait - 0.1 - since_opening);
  EXPECT_FALSE(player.CanPress("spr_mill_task_1"));
  player.Wait(0.2);
  EXPECT_TRUE(player.CanPress("spr_mill_task_1"));
}

constexpr Name kMillCue = "assets/levels/common/audio/aud_tention4_mus";

TEST(MillSearch, OnlyTheWonSceneLeavesToItsCue) {
  const auto cues = [](Searcher& player) {
    // Taking the started sounds also empties the list, so each call counts those since the one
    // before.
    const auto started = player.host().sound.TakeStarted();
    return std::ranges::count(started, std::string(kMillCue), &SoundRequest::path);
  };
  Searcher player(kMill);
  player.Do("grm_mill_river");
  EXPECT_EQ(cues(player), 0);
  player.level().common().GotoRoom("ho_mill");
  SolveMill(player);
  ASSERT_EQ(player.CurrentRoom(), "rm_river");
  EXPECT_EQ(cues(player), 1);
}
// A replay's last find plays the story's piece only where the replay has it too.
TEST(SearchReplays, TheLastFindPlaysOnlyTheReplaysOwnPiece) {
  const std::pair<Search, std::vector<std::string>> cues[]{
      {kPlane, {"assets/levels/common/audio/aud_danger1_mus"}},
      {kKiosk, {"assets/levels/common/audio/aud_tention3_mus"}},
      {kTruck, {}},
      {kHalves, {}}};
  for (const auto& [search, cue] : cues) {
    Searcher player(search);
    player.Enter(LevelId::levelscr);
    // Drops what was started on entering, so the list below holds just what solving the scene
    // brought.
    player.host().sound.TakeStarted();
    search.solve(player);
    ASSERT_TRUE(player.Replay().done) << search.base;
    std::vector<std::string> music;
    for (const SoundRequest& started : player.host().sound.TakeStarted())
      if (started.category == SoundCategory::soundtrack) music.push_back(started.path);
    // Compares the whole list of music: a story piece that the replay lacks fails it, and so does
    // the right piece played twice.
    EXPECT_EQ(music, cue) << search.base;
  }
}

TEST(PlaneSearch, LeftAfterTheWinPlaysItsOwnPieceAndLeftUnsolvedTheRotation) {
  // Keeps the last piece of music that was started, which is the one left playing after the room
  // has changed; other sounds are passed over.
  const auto last_music = [](Searcher& player) {
    std::string last;
    for (const SoundRequest& started : player.host().sound.TakeStarted())
      if (started.category == SoundCategory::soundtrack) last = started.path;
    return last;
  };
  Searcher player(kPlane);
  PlaySearchStep(player);
  player.Do("grm_inplane_crater");
  EXPECT_THAT(last_music(player), testing::HasSubstr("mus_env/aud_track"));
  player.level().common().GotoRoom("ho_inplane");
  SolveHiddenObjectScene(player);
  ASSERT_EQ(player.CurrentRoom(), "rm_crater");
  EXPECT_EQ(last_music(player), "assets/levels/common/audio/aud_danger1_mus");
}

// Every strip that matching can leave holds a whole pair in view, whichever pair goes first.
TEST(RuneStrip, NoStripThatPlayReachesStalls) {
  // Walks through all strips that can be reached from the full one. The set remembers what has
  // been seen, and the list holds what is still to be looked into.
  std::set<stones::Strip> seen{stones::FullStrip()};
  std::vector<stones::Strip> waiting{stones::FullStrip()};
  while (!waiting.empty()) {
    const stones::Strip strip = waiting.back();
    waiting.pop_back();
    const std::vector<int> pairs = stones::WholePairsInView(strip);
    // A strip has no whole pair in view exactly when it has no runes left. A strip with runes and
    // no pair would leave the player with nothing to match.
    EXPECT_EQ(pairs.empty(), strip.empty()) << "a stall with " << strip.size() << " runes left";
    for (const int pair : pairs) {
      // insert says whether the strip is new, so one that can be reached by several orders is
      // looked into once. Each step takes a pair away, so the walk comes to an end. The set has
      // its own copy by the time the strip is moved on.
      if (stones::Strip next = stones::WithoutPair(strip, pair); seen.insert(next).second)
        waiting.push_back(std::move(next));
    }
  }
  EXPECT_EQ(seen.size(), 29u) << "28 strips with runes, and the empty one";
  // At the start there is a single move. The other tests and the solver's first step build on pair
  // 1 being it.
  EXPECT_EQ(stones::WholePairsInView(stones::FullStrip()), std::vector{1});
}

TEST(RuneStrip, ANameGivesItsNumberOnlyWhenItEndsInOneInRange) {
  const std::vector<std::tuple<Name, int, std::optional<int>>> cases{{"itm_stones_task_17", 24, 17},
                                                                     {"itm_stones_scr_task_17", 24, 17},
                                                                     {"task_12", 12, 12},
                                                                     {"itm_stones_task_17_add", 24, {}},
                                                                     {"task_13", 12, {}},
                                                                     {"task_0", 12, {}},
                                                                     {"task_-3", 12, {}},
                                                                     {"task_4x", 12, {}},
                                                                     {"task_", 12, {}}};
  // The whole tail after the last underscore has to be a number from 1 to the given limit: 12
  // passes with a limit of 12 and 13 does not, and neither do 0, -3, 4x, an empty tail or a name
  // with more after the number.
  for (const auto& [name, most, number] : cases) EXPECT_EQ(stones::NumberAtEnd(name, most), number) << name;
}

// The stones in the river's archway, in the story and in its replay: the same presses in both.
class StonesSearch : public testing::TestWithParam<LevelId> {
 protected:
  StonesSearch() { player_.Enter(GetParam()); }

  bool IsReplay() const { return GetParam() == LevelId::levelscr; }
  std::string Node(Name kind, Name rest) const {
    return Cat(kind, IsReplay() ? "_stones_scr_" : "_stones_", rest);
  }
  std::string Rune(int rune) const { return Node("itm", Cat("task_", rune)); }
  double Highlight(int rune) { return player_.scene().Props(Rune(rune) + "_add").alp; }
  const ProgressEntry& Entry() { return IsReplay() ? player_.Replay() : player_.Story(); }
  // Counts a sound and empties the list of started ones, so a call whose result is dropped marks
  // the point that the next count begins from.
  int Played(Name sound) {
    int count = 0;
    for (const SoundRequest& started : player_.host().sound.TakeStarted())
      count += static_cast<int>(started.path == Cat("assets/levels/common/audio/", sound));
    return count;
  }
  // Two presses, the first to pick a rune and the second to match it. Both have to be in view at
  // that time.
  void Match(int first, int second) {
    player_.Do(Rune(first));
    player_.Do(Rune(second));
  }
  // The runes of the strip, each on its slot; the first five in view and pressable, the others out of sight.
  void ExpectStrip(const stones::Strip& strip) {
    for (int rune = 1; rune <= stones::kRunes; ++rune) {
      // A rune is in the scene exactly when the strip holds it, so matched runes that linger fail
      // as well as waiting ones that are lost.
      EXPECT_EQ(player_.scene().Exists(Rune(rune)), std::ranges::count(strip, rune) == 1) << rune;
    }
    for (int slot = 1; slot <= std::ssize(strip); ++slot) {
      // Slots are counted from 1 and the strip's vector from 0.
      const std::string rune = Rune(strip[static_cast<std::size_t>(slot - 1)]);
      const NodeProps& props = player_.scene().Props(rune);
      EXPECT_DOUBLE_EQ(props.pos_x, stones::SlotX(slot)) << rune;
      EXPECT_EQ(props.alp, slot <= stones::kSlots ? 1 : 0) << rune;
      EXPECT_EQ(player_.CanPress(rune), slot <= stones::kSlots) << rune;
    }
  }
  void ExpectBroken(int pair) {
    EXPECT_FALSE(player_.scene().Exists(Node("spr", Cat("task_", pair))));
    EXPECT_FALSE(player_.scene().Exists(Node("obj", Cat("use_task_", pair))));
    // The broken stone is shown by its clip, standing at the end of the break, in place of the
    // picture and the spot that are gone.
    EXPECT_EQ(player_.scene().Props(Node("anm", Cat("task_", pair))).frame, 600);
    EXPECT_EQ(player_.scene().Props(Node("anm", Cat("task_", pair))).alp, 1);
  }

  Searcher player_{kStones};
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, StonesSearch, testing::Values(LevelId::level3, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(StonesSearch, AtFirstOnePairIsInViewAndAPressPicksOrDropsARune) {
  ExpectStrip(stones::FullStrip());
  const IntTaskPanel* panel = player_.level().interface().Find(InterfaceWidget_TaskPanel);
  // Runes 1 and 4 make up pair 1, the one whole pair among the first five, so there is exactly one
  // hint.
  EXPECT_THAT(panel->HintCandidates(), ElementsAre(ElementsAre(Rune(1), Rune(4))))
      << "the hint shows the runes to press, and not their stone in the wall";
  EXPECT_EQ(player_.scene().Props("txt_int_taskpanel_title").text, "str_stones_taskpanel_title");
  Played("");
  player_.Do(Rune(1));
  EXPECT_EQ(Highlight(1), 1);
  player_.Do(Rune(2));
  EXPECT_EQ(Highlight(1), 0) << "another pair's rune takes the choice";
  EXPECT_EQ(Highlight(2), 1);
  player_.Do(Rune(2));
  EXPECT_EQ(Highlight(2), 0);
  // Three presses and three clicks: rune 1 is picked, rune 2 takes over the choice, and the second
  // press on rune 2 drops it. None of them counts as a find.
  EXPECT_EQ(Played("level3/aud_clk_sign"), 3);
  ExpectStrip(stones::FullStrip());
  EXPECT_TRUE(Entry().found.empty());
}

TEST_P(StonesSearch, AMatchBreaksItsStoneAndTheStripClosesUpInEitherOrder) {
  stones::Strip strip = stones::FullStrip();
  // The pairs come in an order in which both runes are in view each time, and some are pressed
  // with the higher number first, as with 6 and 5.
  for (const auto& [first, second] : {std::pair{1, 4}, {6, 5}, {7, 2}, {3, 9}, {11, 8}}) {
    Played("");
    Match(first, second);
    const int pair = stones::PairOf(first);
    // The expected strip is worked out next to the game from the same rule, so each match is
    // compared with the state after all those before it.
    strip = stones::WithoutPair(strip, pair);
    ExpectStrip(strip);
    EXPECT_EQ(Played("level3/aud_pickaxe_hit"), 1);
    EXPECT_TRUE(std::ranges::count(Entry().found, Cat("task_", pair), &FindRecord::task)) << pair;
    EXPECT_FALSE(player_.scene().Exists(Node("spr", Cat("task_", pair))));
    EXPECT_EQ(player_.scene().Props(Node("anm", Cat("task_", pair))).frame, 600);
  }
  // Runes 1 to 9 and 11 are gone, so the first five that are left begin with 10 and then go on
  // from 12.
  EXPECT_THAT(stones::Visible(strip), ElementsAre(10, 12, 13, 14, 15));
}

TEST_P(StonesSearch, AGameClosedMidwayShowsTheBrokenStonesAndIsWonFromThere) {
  Match(1, 4);
  // Runes 5 and 6 are pair 4, which is why stone 4 is expected to be broken below.
  Match(5, 6);
  // A rune picked without its partner. It is a choice of the moment and not progress, so the
  // reload has to forget it.
  player_.Do(Rune(2));
  player_.Restart();
  player_.Enter(GetParam());
  ExpectBroken(1);
  ExpectBroken(4);
  ExpectStrip(stones::WithoutPair(stones::WithoutPair(stones::FullStrip(), 1), 4));
  EXPECT_EQ(Highlight(2), 0) << "a reload picks no rune";
  SolveStones(player_);
  EXPECT_TRUE(Entry().done);
  EXPECT_EQ(Entry().found.size(), 12u);
}

TEST_P(StonesSearch, ARunePickedBeforeIsMatchedByAPressOnItsPartner) {
  player_.Do(Rune(4));  // The second rune of the pair that the hint names.
  // The step has to match the pair by pressing rune 1. Pressing rune 4 again would drop the
  // choice, as a second press on the same rune does.
  ASSERT_TRUE(PlayStonesStep(player_));
  ExpectStrip(stones::WithoutPair(stones::FullStrip(), 1));
  SolveStones(player_);
  EXPECT_TRUE(Entry().done);
}

// Leaving by the gate between the last match and the end would take the win elsewhere.
TEST_P(StonesSearch, TheLastMatchHoldsTheInputUntilTheSceneIsLeft) {
  // Plays all the pairs but one.
  for (int pair = 1; pair < stones::kPairs; ++pair) ASSERT_TRUE(PlayStonesStep(player_));
  const IntTaskPanel* panel = player_.level().interface().Find(InterfaceWidget_TaskPanel);
  // A copy, because the panel's list changes with the match while both names are still needed.
  const IntTaskPanel::Candidate last = panel->HintCandidates().at(0);
  player_.Do(last[0]);
  player_.Press(last[1]);
  const auto left = [&] {
    return IsReplay() ? player_.level().request().from == MenuEntry::mysteryroom
                      : player_.CurrentRoom() == "rm_river";
  };
  for (int frame = 0; frame < 300 && !left(); ++frame) {
    ASSERT_FALSE(player_.CanPress(Node("grm", "river"))) << "after " << frame * 0.02 << " s";
    // The stones have no completion dialog to press, so the scene has to find its own way out
    // while the input is held.
    ASSERT_FALSE(player_.CanPress("obj_int_dialog_ho_button"));
    player_.Wait(0.02);
  }
  player_.WaitUntil(left, "the way out");
  EXPECT_TRUE(Entry().done);
}

TEST(StonesSearch, TheWallComesDownAndTheRiverIsBackWithItsCueAfterAReload) {
  Searcher player(kStones);
  for (int pair = 1; pair < stones::kPairs; ++pair) ASSERT_TRUE(PlayStonesStep(player));
  // With one pair left, the wall is rebuilt from the record, and the crash and the cue below have
  // to come from the last match alone.
  player.Reload();
  player.host().sound.TakeStarted();
  SolveStones(player);
  std::vector<std::string> started;
  for (const SoundRequest& sound : player.host().sound.TakeStarted()) started.push_back(sound.path);
  EXPECT_THAT(started, testing::IsSupersetOf({"assets/levels/common/audio/level3/aud_stones_crash",
                                              "assets/levels/common/audio/aud_danger_moment3_mus"}));
  EXPECT_EQ(player.CurrentRoom(), "rm_river");
  EXPECT_TRUE(player.Story().done);
  EXPECT_TRUE(player.Inventory().empty()) << "the stones give nothing";
  // No chapter is entered after this restart, so what follows reads the saved record itself and
  // not what a scene has made of it.
  player.Restart();
  EXPECT_EQ(player.Record().Set(SetId::std).common.currentroom, "rm_river") << "the game goes on there";
  EXPECT_TRUE(player.Story().done);
  EXPECT_EQ(player.Story().found.size(), 12u);
}

TEST(StonesSearch, TheReplayIsLeftResumedAndWonTwiceWithoutTouchingTheStory) {
  Searcher player(kStones);
  player.Enter(LevelId::levelscr);
  for (int pair = 0; pair < 3; ++pair) PlayStonesStep(player);
  player.Do("grm_stones_scr_river");
  ASSERT_EQ(player.level().request().from, MenuEntry::mysteryroom);
  // Three finds when the replay that was left is resumed, and none after the win, once its flags
  // have been cleared below.
  for (const std::size_t found_before : {std::size_t{3}, std::size_t{0}}) {
    player.Enter(LevelId::levelscr);
    EXPECT_EQ(player.Replay().found.size(), found_before);
    SolveStones(player);
    ASSERT_EQ(player.level().request().from, MenuEntry::mysteryroom);
    EXPECT_TRUE(player.Replay().done);
    auto& entries = player.level().saved.profile_data.Set(SetId::scr).entries;
    ProgressEntry& win = entries["win_stones_scr"];
    win.done = win.start = entries["opn_stones_scr"].done = false;
  }
  EXPECT_TRUE(player.Story().found.empty());
}

// The panel's tab says what to do with the runes while the scene is up, and is the tab of a list of names
// again once the scene is left.
TEST(StonesSearch, TheTabSaysToMatchTheRunesAndIsItsOldSelfAfterwards) {
  Searcher player(kStones);
  EXPECT_EQ(player.scene().Props("txt_int_taskpanel_title").text, "str_stones_taskpanel_title");
  EXPECT_GT(player.scene().Props("spr_int_taskpanel_title").scale_x, 0.9) << "the tab grew to hold the words";
  player.Do("grm_stones_river");
  ASSERT_EQ(player.CurrentRoom(), "rm_river");
  EXPECT_EQ(player.scene().Props("txt_int_taskpanel_title").text, "str_int_taskpanel_title");
  // The words set by the scene also widened the tab, so leaving has to put back both the text and
  // its scale.
  EXPECT_DOUBLE_EQ(player.scene().Props("spr_int_taskpanel_title").scale_x, 0.9);
}

// A saved find that names no pair of this scene is passed over, not taken for a stone.
TEST(StonesSearch, AFindOfNoPairInTheSavedGameIsPassedOver) {
  Searcher player(kStones);
  player.Do("itm_stones_task_1");
  player.Do("itm_stones_task_4");
  // Two numbers out of range and one that is no number at all, added behind a real find. The names
  // have the usual form, so it is the number that has to be checked.
  for (const Name task : {"task_99", "task_0", "task_seven"})
    player.level()
        .saved.profile_data.Set(SetId::std)
        .entries["win_stones"]
        .found.push_back({std::string(task), Cat("spr_stones_", task)});
  player.Do("grm_stones_river");
  player.Reload();
  player.level().common().GotoRoom("ho_stones");
  player.Settle();
  // The real find among them still counts, and the other runes can still be played.
  EXPECT_FALSE(player.scene().Exists("itm_stones_task_1"));
  EXPECT_TRUE(player.CanPress("itm_stones_task_2"));
  SolveStones(player);
  // The win has to come from the pairs that were truly matched: the added records neither bring it
  // early nor stand in its way.
  EXPECT_TRUE(player.Story().done);
}

// The storage closet's pairs, in the story and in its replay.
class ClosetSearch : public testing::TestWithParam<LevelId> {
 protected:
  ClosetSearch() { player_.Enter(GetParam()); }

  bool IsReplay() const { return GetParam() == LevelId::levelscr; }
  std::string Node(Name kind, Name rest) const {
    return Cat(kind, "_instoragecloset", IsReplay() ? "_scr_" : "_", rest);
  }
  std::string Cover(Name word, int n) const { return Node("spr", Cat(word, "_", n, "_cover")); }
  const ProgressEntry& Entry() { return IsReplay() ? player_.Replay() : player_.Story(); }
  // Entry gives the record to read, and this gives the same one to change. Using the brackets
  // would also create it if it were not there.
  ProgressEntry& Stored() {
    return player_.level()
        .saved.profile_data.Set(IsReplay() ? SetId::scr : SetId::std)
        .entries[Cat("win_instoragecloset", IsReplay() ? "_scr" : "")];
  }
  Point At(Name node) { return player_.scene().GetNodePosition(node); }
  // Counts the lamps that are fully lit; one that is still fading in is not included.
  int LitLamps() {
    int lit = 0;
    for (int i = 1; i <= 6; ++i)
      lit += player_.scene().Props(Node("spr", Cat("taskpanel_lamp_", i, "_add"))).alp == 1;
    return lit;
  }
  // The pairs still to find, as the counter shows them.
  std::string Counter() {
    // The number is a parameter of the text, so each reading also checks that the counter still
    // shows the right text.
    const NodeProps& counter = player_.scene().Props(Node("txt", "taskpanel"));
    EXPECT_EQ(counter.text, "str_int_taskpanel_pattern_couples");
    return counter.param4;
  }
  bool InPanel(Name node) { return player_.scene().GetNodeFamily(node).parent == Node("obj", "taskpanel"); }
  // Lifts both covers of one word. It relies on no other cover being open, or the first press
  // would close a wrong pair.
  void Pair(Name word) {
    player_.Do(Cover(word, 1));
    player_.Do(Cover(word, 2));
  }
  void Reload() {
    player_.Restart();
    player_.Enter(GetParam());
  }

  Searcher player_{kCloset};
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, ClosetSearch, testing::Values(LevelId::level3, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(ClosetSearch, AWrongPairSlidesShutAndARightOneIsFoundAndLightsALamp) {
  // The place of the shut cover is kept, so that sliding back can be told from stopping part of
  // the way.
  const Point shut = At(Cover("ball", 1));
  EXPECT_EQ(Counter(), "6");
  player_.Do(Cover("ball", 1));
  EXPECT_NE(At(Cover("ball", 1)), shut);
  EXPECT_FALSE(player_.CanPress(Cover("ball", 1)));
  EXPECT_EQ(Entry().choose, "ball");
  // With one cover open, the shadow of the thing to look for is moved into the panel.
  EXPECT_TRUE(InPanel(Node("spr", "ball_shadow_1")));

  // The cookie does not go with the ball, so both covers slide back and can be pressed again, and
  // the record forgets the choice. No find and no lamp comes of it.
  player_.Do(Cover("cookie", 2));
  EXPECT_EQ(At(Cover("ball", 1)), shut);
  EXPECT_TRUE(player_.CanPress(Cover("ball", 1)));
  EXPECT_TRUE(player_.CanPress(Cover("cookie", 2)));
  EXPECT_EQ(Entry().choose, "");
  EXPECT_TRUE(Entry().fields.TextLists("couples")->empty());
  EXPECT_EQ(LitLamps(), 0);

  Pair("ball");
  EXPECT_FALSE(player_.scene().Exists(Node("spr", "ball_1")));
  EXPECT_FALSE(player_.scene().Exists(Node("spr", "ball_2")));
  // A pair counts as two finds but as one completed couple, and it lights one lamp.
  EXPECT_EQ(Entry().found.size(), 2u);
  EXPECT_EQ(Entry().fields.TextLists("couples"), (Fields::TextRows{{"ball", "ball"}}));
  // This list runs in step with the one above: the first row of covers belongs to the first row of
  // words.
  EXPECT_EQ(Entry().fields.TextLists("name_task_objects"),
            (Fields::TextRows{{Cover("ball", 1), Cover("ball", 2)}}));
  EXPECT_EQ(Entry().fields.Int("completed_couples", 0, 6), 1);
  EXPECT_EQ(LitLamps(), 1);
  EXPECT_EQ(Counter(), "5");
  EXPECT_FALSE(player_.CanPress(Node("spr", "last")));
  player_.Wait(1);
  EXPECT_EQ(player_.scene().Props(Cover("ball", 1)).alp, 0)
      << "a found pair's covers linger over the shelf as if still to lift";
  EXPECT_EQ(player_.scene().Props(Cover("ball", 2)).alp, 0);
}

// The pair is recorded before input returns: a press in between would be taken for a wrong second cover.
TEST_P(ClosetSearch, InputComesBackOnlyOnceTheRightPairIsRecorded) {
  player_.Do(Cover("radio", 1));
  player_.Press(Cover("radio", 2));
  // Stops at the first moment at which input is free and does not settle, so the record is read
  // just when a player could press again.
  player_.WaitUntil([&] { return player_.InputIsFree(); }, "input");
  EXPECT_EQ(Entry().found.size(), 2u);
  EXPECT_EQ(Entry().choose, "");
}

TEST_P(ClosetSearch, AGameClosedWithAPairHalfOpenShowsItSoAndLightsOnlyTheFoundPairs) {
  for (const Name word : {"scissors", "brush", "cookie"}) Pair(word);
  player_.Do(Cover("radio", 2));
  const Point open = At(Cover("radio", 2));
  Reload();

  // Three pairs are found and the fourth is half open. The open one adds no lamp and is still
  // counted among the three to find.
  EXPECT_EQ(LitLamps(), 3);
  EXPECT_EQ(Counter(), "3");
  // The counter is folded away while a cover is open, as the shadow takes its place in the panel.
  EXPECT_EQ(player_.scene().Props(Node("txt", "taskpanel")).scale_x, 0);
  // Cover 2 is the one that is open, and the panel still shows shadow 1: the shadow belongs to the
  // word and not to the cover that was lifted.
  EXPECT_TRUE(InPanel(Node("spr", "radio_shadow_1")));
  EXPECT_EQ(player_.scene().Props(Node("spr", "radio_shadow_1")).alp, 1);
  EXPECT_EQ(At(Cover("radio", 2)), open);
  EXPECT_EQ(player_.scene().Props(Cover("radio", 2)).alp, 1) << "half a pair is not found yet";
  EXPECT_EQ(player_.scene().Props(Cover("brush", 1)).alp, 0);
  EXPECT_FALSE(player_.CanPress(Cover("radio", 2)));
  EXPECT_FALSE(player_.CanPress(Cover("brush", 1)));
  EXPECT_FALSE(player_.scene().Exists(Node("spr", "brush_1")));
  EXPECT_EQ(Entry().choose, "radio");

  player_.Do(Cover("radio", 1));
  // Three pairs make six finds, and the half that was saved open needs just one more press to make
  // eight.
  EXPECT_EQ(Entry().found.size(), 8u);
  EXPECT_EQ(LitLamps(), 4);
}

TEST_P(ClosetSearch, AfterTheSixthPairOnlyTheLastThingIsLeftAndAReloadKeepsItSo) {
  for (const Name word : {"ball", "cookie", "shuttlecock", "radio", "brush", "scissors"}) Pair(word);
  for (int sitting = 0; sitting < 2; ++sitting) {
    EXPECT_EQ(LitLamps(), 6);
    EXPECT_EQ(player_.scene().Props(Node("txt", "taskpanel")).alp, 0);
    EXPECT_TRUE(InPanel(Node("txt", "last")));
    EXPECT_EQ(player_.scene().Props(Node("txt", "last")).alp, 1);
    EXPECT_EQ(player_.scene().Props(Node("txt", "last")).text, "str_instoragecloset_lasttask");
    EXPECT_TRUE(player_.CanPress(Node("spr", "last")));
    Reload();
  }
  // Press and a wait for the record, not Do: the win is looked for as soon as it is saved. Six
  // pairs and the last thing make 13 finds.
  player_.Press(Node("spr", "last"));
  player_.WaitUntil([&] { return Entry().done; }, "the win");
  EXPECT_EQ(Entry().found.size(), 13u);
}

// Whatever is lifted, nothing else in the closet is hidden by it, and the last thing lies in the open.
TEST_P(ClosetSearch, ACoverHidesOnlyItsOwnThingShutOrOpen) {
  const std::vector<Name> words{"ball", "cookie", "shuttlecock", "radio", "brush", "scissors"};
  std::vector<std::string> covers;
  // The last thing comes first in this list, so the thing under covers[i] is things[i + 1].
  std::vector<std::string> things{Node("spr", "last")};
  for (const Name word : words) {
    for (const int n : {1, 2}) {
      covers.push_back(Cover(word, n));
      things.push_back(Node("spr", Cat(word, "_", n)));
    }
  }
  // Compares one cover, where it is now, with the other covers, with the things that are not its
  // own, and with the last thing.
  const auto expect_apart = [&](const std::string& cover, std::size_t own) {
    for (std::size_t i = 0; i < covers.size(); ++i) {
      if (covers[i] != cover) {
        EXPECT_FALSE(player_.scene().NodesOverlap(cover, covers[i])) << cover << " " << covers[i];
      }
      if (i != own) {
        EXPECT_FALSE(player_.scene().NodesOverlap(cover, things[i + 1])) << cover << " " << things[i + 1];
      }
    }
    EXPECT_FALSE(player_.scene().NodesOverlap(cover, things[0])) << cover;
  };
  std::vector<Point> shut;
  shut.reserve(covers.size());
  for (const std::string& cover : covers) shut.push_back(At(cover));
  for (std::size_t i = 0; i < covers.size(); ++i) {
    expect_apart(covers[i], i);
    // Looked at before this press and after it, since an open cover lies somewhere else than a
    // shut one.
    player_.Do(covers[i]);
    expect_apart(covers[i], i);
    // The covers are listed in twos, so two places on is a cover of the next word: 0 goes with 2,
    // and 11 comes round to 1. That makes it a wrong pair, and both covers shut.
    const std::size_t other = (i + 2) % covers.size();
    player_.Do(covers[other]);  // Another pair's: both slide shut, back over their things.
    EXPECT_EQ(At(covers[i]), shut[i]) << covers[i];
    EXPECT_EQ(At(covers[other]), shut[other]) << covers[other];
  }
}

// A record whose pairs do not fit together keeps the pairs that its finds name, and nothing half open.
TEST_P(ClosetSearch, PairsSavedOutOfShapeFallBackOnTheFinds) {
  Pair("brush");
  const std::string brush_1 = Cover("brush", 1);
  const std::string brush_2 = Cover("brush", 2);
  const std::string ball_1 = Cover("ball", 1);
  // Each row holds one way for the two lists to disagree: a half-open word before the end, a word
  // that the scene does not have, a word opened again after it was found, the covers of another
  // word, and a cover too few.
  const struct {
    Fields::TextRows couples;
    Fields::TextRows covers;
  } broken[] = {
      {{{"ball"}, {"brush", "brush"}}, {{ball_1}, {brush_1, brush_2}}},  // Half open, but not last.
      {{{"brush", "brush"}, {"kettle"}}, {{brush_1, brush_2}, {ball_1}}},
      {{{"brush", "brush"}, {"brush"}}, {{brush_1, brush_2}, {brush_1}}},
      {{{"brush", "brush"}}, {{ball_1, Cover("ball", 2)}}},  // Another pair's covers.
      {{{"brush", "brush"}}, {{brush_1}}},
  };
  for (const auto& [couples, covers] : broken) {
    Stored().fields.Set("couples", couples);
    Stored().fields.Set("name_task_objects", covers);
    // The change is stored before the restart, which otherwise would bring back the record as it
    // was last written.
    player_.level().saved.StoreProfiles();
    Reload();
    // The finds name the brush alone, so both lists are rebuilt with that one pair. The ball's
    // covers, though named in some of the rows, stay shut and can be pressed.
    EXPECT_EQ(Entry().fields.TextLists("couples"), (Fields::TextRows{{"brush", "brush"}}));
    EXPECT_EQ(Entry().fields.TextLists("name_task_objects"), (Fields::TextRows{{brush_1, brush_2}}));
    EXPECT_EQ(Entry().choose, "");
    EXPECT_TRUE(player_.CanPress(ball_1));
    EXPECT_FALSE(player_.CanPress(brush_1));
  }
}

TEST(ClosetSearch, TheWinGivesTheDetectorNotToBeDraggedAndLeadsBackToTheHouseOnce) {
  Searcher player(kCloset);
  SolveHiddenObjectScene(player);
  ASSERT_EQ(player.CurrentRoom(), "rm_abandonedhouse");
  const std::vector<SoundRequest> heard = player.host().sound.TakeStarted();
  EXPECT_TRUE(std::ranges::any_of(heard, [](const SoundRequest& sound) {
    return sound.path == "assets/levels/common/audio/aud_danger1_mus" && !sound.loop;
  })) << "the house is met with its warning, once";
  EXPECT_THAT(player.Inventory(), ElementsAre("inv_brokenmetaldetector"));
  // The broken detector lies in the bar but cannot be dragged out of it.
  EXPECT_FALSE(player.scene().Props("inv_brokenmetaldetector").drag);
  player.Reload();
  // Exactly one after the reload: rebuilding the inventory must not give the reward a second time.
  EXPECT_THAT(player.Inventory(), ElementsAre("inv_brokenmetaldetector"));
}

// Another place's completion dialog closing (a search in a close-up, say) is none of the closet's business.
TEST(ClosetSearch, AnotherPlacesCompletionDialogLeavesTheClosetAsItIs) {
  Searcher player(kCloset);
  player.Do("spr_instoragecloset_ball_1_cover");
  // The event carries the name of the place whose dialog has closed. The closet has to compare it
  // with its own before it gives the reward and leaves.
  player.host().bus.BusSend(Event_DialogHo_Hide{"zz_ironzoo_automaton"});
  player.Settle();
  EXPECT_EQ(player.CurrentRoom(), "ho_instoragecloset");
  EXPECT_TRUE(player.Inventory().empty());
  EXPECT_FALSE(player.CanPress("spr_instoragecloset_ball_1_cover"));
  EXPECT_EQ(player.Story().choose, "ball");
}

// The tent's strip of silhouettes, in the story and in its replay: the same presses in both.
class TentSearch : public testing::TestWithParam<LevelId> {
 protected:
  TentSearch() { player_.Enter(GetParam()); }

  bool IsReplay() const { return GetParam() == LevelId::levelscr; }
  std::string Node(Name kind, Name rest) const {
    return Cat(kind, IsReplay() ? "_intentext_scr_" : "_intentext_", rest);
  }
  std::string Part(int part) const { return Node("spr", Cat("part_", part)); }
  std::string Silhouette(int part) const { return Node("spr", Cat("taskpanel_part_", part)); }
  const ProgressEntry& Entry() { return IsReplay() ? player_.Replay() : player_.Story(); }
  // The parts in the order of their silhouettes on the strip, as the scene file gives it.
  std::vector<int> StripOrder() {
    // Reads the order from the scene's own nodes: a child whose name ends in part_7 gives 7, in
    // the story as in the replay. A name that does not end in a number would make stoi throw.
    std::vector<int> order;
    for (const std::string& child : player_.scene().GetNodeFamily(Node("obj", "taskpanel_objects")).children)
      order.push_back(std::stoi(child.substr(child.rfind('_') + 1)));
    return order;
  }
  // The parts still to find, packed from the first slot: the first five in view and pickable, the rest
  // hidden beyond the view; the found ones gone with their silhouettes.
  void ExpectStrip(const std::vector<int>& waiting) {
    for (int part = 1; part <= 12; ++part) {
      // The parts that are still waiting are checked in the loop below, by their slot.
      if (std::ranges::count(waiting, part) > 0) continue;
      EXPECT_FALSE(player_.scene().Exists(Part(part))) << part;
      EXPECT_EQ(player_.scene().Props(Silhouette(part)).scale_x, 0) << part;
    }
    for (int slot = 0; slot < std::ssize(waiting); ++slot) {
      const int part = waiting[static_cast<std::size_t>(slot)];
      const NodeProps& props = player_.scene().Props(Silhouette(part));
      // The slots are 110 apart: slot 0 is at -200, slot 4, the last in view, at 240, and slot 5,
      // the first one hidden, at 350.
      EXPECT_DOUBLE_EQ(props.pos_x, -200 + 110 * slot) << part;
      EXPECT_EQ(props.alp, slot < 5 ? 1 : 0) << part;
      EXPECT_EQ(props.scale_x, 1) << part;
      EXPECT_EQ(player_.CanPress(Part(part)), slot < 5) << part;
    }
  }
  // Takes a slot and not a part, and removes the part from the caller's list, so that the list
  // goes on matching the strip. The slot has to be in view, since the part could not be picked
  // otherwise.
  void Find(std::vector<int>& waiting, int slot) {
    const auto part = waiting.begin() + slot;
    player_.Do(Part(*part));
    waiting.erase(part);
  }

  Searcher player_{kTent};
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, TentSearch, testing::Values(LevelId::levelext, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(TentSearch, OnlyThePartsOfTheFiveSilhouettesInViewCanBePickedOrHinted) {
  std::vector<int> waiting = StripOrder();
  ASSERT_EQ(waiting.size(), 12u);
  // If the strip ran from 1 to 12, a check by slot could not be told from one by number.
  ASSERT_NE(waiting, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}))
      << "the strip asks out of turn";
  ExpectStrip(waiting);
  const IntTaskPanel* panel = player_.level().interface().Find(InterfaceWidget_TaskPanel);
  std::set<std::string> hinted;
  // The last node of a hint is the part to pick. Comparing sets shows that the five in view are
  // hinted and that no others are.
  for (const IntTaskPanel::Candidate& candidate : panel->HintCandidates()) hinted.insert(candidate.back());
  std::set<std::string> in_view;
  for (int slot = 0; slot < 5; ++slot) in_view.insert(Part(waiting[static_cast<std::size_t>(slot)]));
  EXPECT_EQ(hinted, in_view);

  // A press on a part whose silhouette waits out of view finds nothing.
  const Rect out_of_view = player_.Bounds(Part(waiting[7]));
  player_.Press(Point{out_of_view.x + out_of_view.w / 2, out_of_view.y + out_of_view.h / 2});
  player_.Settle();
  ExpectStrip(waiting);
  EXPECT_TRUE(Entry().found.empty());
}

TEST_P(TentSearch, AFindShrinksItsSilhouetteAndSlidesTheOnesBehindItOneSlotAlong) {
  std::vector<int> waiting = StripOrder();
  const int found = waiting[1];
  const int sixth = waiting[5];
  player_.Press(Part(found));
  // Stops in the middle of the slide, which Do or Find would wait out.
  player_.Wait(0.15);
  EXPECT_TRUE(player_.level().interface().IsLocked());
  EXPECT_FALSE(player_.CanPress(Part(waiting[0])));
  EXPECT_LT(player_.scene().Props(Silhouette(found)).scale_x, 1);
  EXPECT_EQ(player_.scene().Props(Silhouette(waiting[0])).pos_x, -200) << "the ones before it stay";
  const NodeProps& coming = player_.scene().Props(Silhouette(sixth));
  EXPECT_EQ(coming.alp, 1) << "the sixth shows as it slides in";
  // The sixth is on its way from slot 5 at 350 to slot 4 at 240, so it has to be somewhere between
  // them and already visible.
  EXPECT_GT(coming.pos_x, 240);
  EXPECT_LT(coming.pos_x, 350);
  EXPECT_EQ(player_.scene().Props(Silhouette(waiting[6])).alp, 0);
  player_.Settle();
  // The list is changed only now, since the checks during the slide still use the old slots.
  waiting.erase(waiting.begin() + 1);
  ExpectStrip(waiting);
  ASSERT_EQ(Entry().found.size(), 1u);
  EXPECT_EQ(Entry().found[0].task, Cat("part_", found));
  EXPECT_EQ(Entry().found[0].object, Part(found));

  // From the last slot in view, and then down to the last few, where nothing comes in any more.
  Find(waiting, 4);
  ExpectStrip(waiting);
  while (waiting.size() > 4) Find(waiting, 0);
  // Four are left and the third is taken, so the strip closes up with no hidden silhouette to
  // bring in.
  Find(waiting, 2);
  ExpectStrip(waiting);
  while (!waiting.empty()) Find(waiting, 0);
  EXPECT_TRUE(Entry().done);
}

TEST_P(TentSearch, AGameClosedAfterFourFindsPacksTheRestFromTheFirstSlot) {
  std::vector<int> waiting = StripOrder();
  // The slots are those of the strip as it shrinks. Counted from 0 in the first order, the places
  // taken are 0, 4, 6 and 2, so the gaps are spread and the rest has to be packed together again.
  for (const int slot : {0, 3, 4, 1}) Find(waiting, slot);
  player_.Restart();
  player_.Enter(GetParam());
  EXPECT_EQ(Entry().found.size(), 4u);
  ExpectStrip(waiting);
  SolveHiddenObjectScene(player_);
  EXPECT_TRUE(Entry().done);
  EXPECT_EQ(Entry().found.size(), 12u);
}

TEST(TentSearch, TheWinGivesTheArrowAndLightsTheCrossbowsBadgeAlsoAfterAReload) {
  Searcher player(kTent);
  // The badge has two pictures, one for when the arrow is missing and one for when it is at hand.
  // The crossbow itself is not in the inventory here, but its badge has to change all the same.
  const auto badge = [&] { return player.scene().Props("inv_crossbowwithoutarrowext_plus").res; };
  EXPECT_EQ(badge(), "assets/levels/common/common_res/plus_noact");
  SolveHiddenObjectScene(player);
  ASSERT_EQ(player.CurrentRoom(), "rm_survivalscampext");
  const std::vector<SoundRequest> heard = player.host().sound.TakeStarted();
  EXPECT_TRUE(std::ranges::any_of(heard, [](const SoundRequest& sound) {
    return sound.path == "assets/levels/common/audio/aud_danger1_mus" && !sound.loop;
  }));
  for (int reload = 0; reload < 2; ++reload) {
    EXPECT_THAT(player.Inventory(), ElementsAre("inv_crossbowarrowext"));
    EXPECT_EQ(badge(), "assets/levels/common/common_res/plus");
    player.Reload();
  }
}

// The town hall's donut, in the story and in its replay.
class TownHallSearch : public testing::TestWithParam<LevelId> {
 protected:
  TownHallSearch() { player_.Enter(GetParam()); }

  bool IsReplay() const { return GetParam() == LevelId::levelscr; }
  std::string Node(Name kind, Name rest) const {
    return Cat(kind, IsReplay() ? "_inthetownhallext_scr_" : "_inthetownhallext_", rest);
  }
  const ProgressEntry& Entry() { return IsReplay() ? player_.Replay() : player_.Story(); }
  // Empty when the record has no such field, so comparing with false also shows that the field has
  // been written.
  std::optional<bool> Bitten() { return Entry().fields.Flag("donut"); }
  void ExpectBitten() {
    EXPECT_EQ(Bitten(), true);
    EXPECT_FALSE(player_.CanPress(Node("obj", "clk_donut")));
    // The clip stands at its last stage, which is how the bitten donut is shown when the scene is
    // built again as well.
    EXPECT_EQ(player_.scene().Props(Node("anm", "clk_donut")).frame, 600);
  }

  Searcher player_{kTownHall};
};

INSTANTIATE_TEST_SUITE_P(StoryAndReplay, TownHallSearch,
                         testing::Values(LevelId::levelext, LevelId::levelscr),
                         [](const auto& test) { return std::string(ToString(test.param)); });

TEST_P(TownHallSearch, TheDonutIsBittenOnceUnderTheLockAndStaysBittenAfterAReload) {
  EXPECT_EQ(Bitten(), false) << "the first entry writes it";
  PlaySearchStep(player_);
  player_.Press(Node("obj", "clk_donut"));
  // In the middle of the bite: the input is locked and the record still says that the donut is
  // whole, for the flag is written when the bite is over.
  player_.Wait(0.3);
  EXPECT_TRUE(player_.level().interface().IsLocked());
  EXPECT_EQ(Bitten(), false);
  player_.Settle();
  ExpectBitten();
  EXPECT_EQ(Entry().found.size(), 1u) << "the bite is no find";
  for (int reload = 0; reload < 2; ++reload) {
    player_.Restart();
    player_.Enter(GetParam());
    ExpectBitten();
    EXPECT_FALSE(player_.scene().Exists(Node("obj", "clk_donut")));
  }
  SolveHiddenObjectScene(player_);
  EXPECT_TRUE(Entry().done);
  EXPECT_EQ(Entry().found.size(), 12u);
}

TEST_P(TownHallSearch, TheDonutCanBeBittenBeforeTheLastFindAndTheWinComesAsEver) {
  // Eleven of twelve finds, so the bite comes when a single one is missing and must not be taken
  // for it.
  for (int find = 0; find < 11; ++find) ASSERT_TRUE(PlaySearchStep(player_));
  player_.Do(Node("obj", "clk_donut"));
  ExpectBitten();
  EXPECT_FALSE(Entry().done);
  SolveHiddenObjectScene(player_);
  EXPECT_TRUE(Entry().done);
}

TEST(TownHallSearch, AReplayWonWithTheDonutBittenStartsAgainWithItWhole) {
  Searcher player(kTownHall);
  player.Enter(LevelId::levelscr);
  player.Do("obj_inthetownhallext_scr_clk_donut");
  SolveHiddenObjectScene(player);
  ASSERT_EQ(player.level().request().from, MenuEntry::mysteryroom);
  auto& entries = player.level().saved.profile_data.Set(SetId::scr).entries;
  ProgressEntry& win = entries["win_inthetownhallext_scr"];
  // Just the flags are cleared here, as the mystery room does, and the donut's field is left as
  // the win left it. The false expected below has to be written by the scene as it starts anew.
  win.done = win.start = entries["opn_inthetownhallext_scr"].done = false;

  player.Enter(LevelId::levelscr);
  EXPECT_EQ(player.Replay().fields.Flag("donut"), false);
  EXPECT_TRUE(player.CanPress("obj_inthetownhallext_scr_clk_donut"));
  EXPECT_EQ(player.scene().Props("anm_inthetownhallext_scr_clk_donut").frame, 0);
  // All twelve things are back, so the new start has cleared the finds along with the donut.
  for (int n = 1; n <= 12; ++n) EXPECT_TRUE(player.CanPress(Cat("spr_inthetownhallext_scr_object_", n))) << n;
}

TEST(TownHallSearch, TheWinGivesTheGearKeyAndMeetsTheMainStreetWithItsCue) {
  Searcher player(kTownHall);
  SolveHiddenObjectScene(player);
  ASSERT_EQ(player.CurrentRoom(), "rm_mainstreetext");
  const std::vector<SoundRequest> heard = player.host().sound.TakeStarted();
  // The cue is started as a piece that plays through once and is not looped.
  EXPECT_TRUE(std::ranges::any_of(heard, [](const SoundRequest& sound) {
    return sound.path == "assets/levels/common/audio/aud_danger2_mus" && !sound.loop;
  }));
  EXPECT_THAT(player.Inventory(), ElementsAre("inv_gearkeyext"));
}

}  // namespace
}  // namespace qm
