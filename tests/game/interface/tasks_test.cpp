// The key-task dialog and the task panel.
#include <gmock/gmock.h>

#include "game/levels/common/story_chapter.h"
#include "game/levels/room_fixture.h"
#include "game/shared/messages.h"
#include "game/shared/saved_game.h"
#include "platform/assets/assets.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Plays the task dialog, the task panel and the hint through a running game: requests go in
// through level().interface(), presses by node name or by point, and the results are read from
// scene texts, the inventory, the save and bus events. The first two fixtures load named game
// rooms. The hint tests at the end build a catalog of their own, whose menu level makes a profile
// and switches to a chapter with one room, so that the list holds just what the test shows. Where
// a test wants the game part-way through something, it checks before calling Settle.
constexpr Name kDialog = "obj_int_dialog_task";

class KeyTaskDialog : public RoomFixture {
 protected:
  KeyTaskDialog() : RoomFixture({"rm_mastershouse"}) {}

  void Add(const std::string& task) {
    // The end action appends its own task name, so `ended` shows both the order in which dialogs
    // closed and whether an action was lost or ran twice. The name is captured by value because
    // the action runs after Add has returned.
    level().interface().KeyTaskAdd(task, [this, task] { ended.push_back(task); });
  }
  std::string Written() { return scene().Props("txt_int_dialog_task_description").text; }
  std::string TextOf(Name task) { return host().assets.LookupString(Cat("str_dialog_task_", task)); }
  void WaitForTyping() {
    // Stops at the first non-empty text, which leaves the caller in the middle of the typing.
    WaitUntil([this] { return !Written().empty(); }, "the first letter");
  }

  std::vector<std::string> ended;
};

TEST_F(KeyTaskDialog, RequestsDuringTheFadeAndTheTypingWaitTheirTurnAndLoseNoEndAction) {
  Add("see_help");
  Step();
  // One step after the first request the dialog is still coming up; the third request below
  // arrives once letters are being typed.
  Add("see_automaton");
  WaitForTyping();
  Add("see_trap");

  for (const Name task : {"see_help", "see_automaton", "see_trap"}) {
    // The full text must appear before the dialog is closed, so a request that was dropped or
    // shown out of turn fails here under its own task name.
    WaitUntil([&] { return Written() == TextOf(task); }, task, 5);
    Settle();
    Do(kDialog);
  }
  EXPECT_THAT(ended, ElementsAre("see_help", "see_automaton", "see_trap"));
  EXPECT_FALSE(CanPress(kDialog));
}

TEST_F(KeyTaskDialog, APressOnTheCardOrBesideItWhileItTypesWritesItOutAndLeavesItOpen) {
  for (const Point press : {Point{512, 334}, Point{60, 400}, Point{980, 120}}) {
    Add("see_help");
    WaitForTyping();
    // Proves that the typing is still going on. Had it already ended, the comparison after the
    // press would hold without the press doing anything.
    ASSERT_NE(Written(), TextOf("see_help"));
    Press(press);
    EXPECT_EQ(Written(), TextOf("see_help")) << press.x << "," << press.y;
    Settle();
    EXPECT_TRUE(CanPress(kDialog)) << "still open after a press at " << press.x << "," << press.y;
    Do(kDialog);
  }
  EXPECT_THAT(ended, ElementsAre("see_help", "see_help", "see_help"));
}

TEST_F(KeyTaskDialog, APressOnTheButtonWhileItTypesOnlyFinishesTheTyping) {
  Add("see_help");
  // The centre is read before the typing starts and pressed later as a point, so the press lands
  // on that spot whichever node takes it.
  const Point button = scene().FieldBounds("obj_int_button_task")->Centre();
  WaitForTyping();
  ASSERT_NE(Written(), TextOf("see_help"));
  Press(button);
  EXPECT_EQ(Written(), TextOf("see_help"));
  Settle();
  Do(kDialog);
  EXPECT_THAT(ended, ElementsAre("see_help"));
  EXPECT_FALSE(CanPress(kDialog));

  Do("obj_int_button_task");
  EXPECT_TRUE(CanPress(kDialog));
  // The header is compared with its string key, while the description is compared with the
  // looked-up text.
  EXPECT_EQ(scene().Props("txt_int_dialog_task_header").text, "str_dialog_task_header_current_task");
}

class TaskPanel : public RoomFixture {
 protected:
  TaskPanel() : RoomFixture({"rm_crater", "ho_inplane"}) {}

  // Joins the three colour parameters into one string, so that rows can be compared without the
  // test knowing the colour values.
  std::string ColorOfRow(int row) {
    const NodeProps& text = scene().Props(Cat("txt_int_taskpanel_task_", row));
    return Cat(text.param0, " ", text.param1, " ", text.param2);
  }
};

TEST_F(TaskPanel, AMarkedTaskWithoutARecordIsStillMarked) {
  constexpr int kTabletRow = 11;
  const std::string marked = ColorOfRow(kTabletRow);
  // The two rows must differ at the start, or the comparisons after the restart and after the drop
  // would prove nothing.
  ASSERT_NE(marked, ColorOfRow(1));
  // Empties the record's list but keeps the entry itself; the restart then has to mark the row
  // without it.
  level().saved.profile_data.CurrentSet().entries.at("win_inplane").unmark.clear();
  Restart();
  Settle();
  EXPECT_EQ(ColorOfRow(kTabletRow), marked);

  Drop("spr_inplane_note", "obj_inplane_use_note");
  EXPECT_EQ(ColorOfRow(kTabletRow), ColorOfRow(1));
}

// The cabin's "Open the log tablet" is wider than its column: it is drawn smaller, so that a gap is left
// before the name beside it and the two do not read as one.
TEST_F(TaskPanel, ANameStaysClearOfTheNameBesideIt) {
  constexpr int kColumns = 4;
  constexpr double kGap = 12;
  for (int row = 1; row < 12; ++row) {
    // Rows 4 and 8 end a line and have no neighbour to the right. The last pair looked at is 11
    // and 12.
    if (row % kColumns == 0) continue;
    const std::optional<Rect> name = scene().FieldBounds(Cat("txt_int_taskpanel_task_", row));
    const std::optional<Rect> next = scene().FieldBounds(Cat("txt_int_taskpanel_task_", row + 1));
    ASSERT_TRUE(name && next) << row;
    // Measured from the right edge of one name to the left edge of the next: a name at 100 that is
    // 150 wide needs its neighbour at 262 or further.
    EXPECT_GE(next->x - (name->x + name->w), kGap) << row;
  }
}

TEST_F(TaskPanel, TwoLastFindsThatOverlapCompleteTheListOnce) {
  int completions = 0;
  const Subscription counter =
      host().bus.BusSubscribe<Event_DialogHo_Show>([&](const auto&) { ++completions; });
  level().interface().TaskPanelShow({{.name = "object1"}, {.name = "object2"}});
  Settle();
  Press("spr_inplane_object1");
  // No Settle between the two presses, so the second find begins while the first is still under
  // way; the count of 0 below confirms that neither has completed the list yet.
  Press("spr_inplane_object2");
  ASSERT_EQ(completions, 0);
  Settle();
  EXPECT_EQ(completions, 1);

  Do("obj_int_dialog_ho_button");
  EXPECT_THAT(Inventory(), ElementsAre("inv_flachlight"));
}

TEST_F(TaskPanel, TheHintInTheTabletWithNothingToFindThereLeadsOutBesideIt) {
  Drop("spr_inplane_note", "obj_inplane_use_note");
  Do("gzz_inplane_tablet");
  level().interface().TaskPanelShow({{.name = "object1", .hint = {{{"spr_inplane_object1"}}}}});
  Settle();
  std::vector<Command_Effect_ShowHoHint::Target> shown;
  const Subscription hint = host().bus.BusSubscribe<Command_Effect_ShowHoHint>(
      [&](const Command_Effect_ShowHoHint& command) { shown = command.hint; });
  level().interface().TaskPanelHoHintShow();
  ASSERT_EQ(shown.size(), 1);
  // The hint must name something other than the tablet's close button, and the press on its
  // position below must still lead out of the close-up.
  EXPECT_NE(shown[0].obj_name, CloseButtonOf("zz_inplane_tablet"));

  Press(Point{shown[0].pos_x, shown[0].pos_y});
  Settle();
  EXPECT_FALSE(level().subroom().IsInSubRoom());
}

// A sorting room whose list is whatever the test shows.
class SortingRoom : public Place {
 public:
  explicit SortingRoom(Level& level) : Place(level, "ho_insorting") {}
  void Init() override {}
};

// The menu level creates the profile that the story needs and passes straight on to level1, which
// opens the sorting room. The inventory place is borrowed from the game's own catalog.
Catalog AroundTheSortingRoom() {
  Catalog catalog;
  catalog.places["level1_inv"] = GameCatalog().places.at("level1_inv");
  catalog.places["ho_insorting"] = {"assets/levels/tasks/ho_insorting",
                                    [](Level& level) { return std::make_unique<SortingRoom>(level); }};
  catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
    level.host.profiles.CreateProfile("PLAYER");
    level.common().LevelSwitch(LevelId::level1);
  };
  catalog.levels[LevelId::level1] = [](Level& level, const LevelRequest&) {
    StartStoryChapter(
        level,
        {.room_names = {"ho_insorting"}, .progress_names_room = {{"opn_insorting"}, {"win_insorting"}}},
        "ho_insorting");
  };
  return catalog;
}

struct CasketDraw {
  std::size_t casket;  // Its place among the candidates.
  std::size_t drawn;
  bool opened;
  // An index into the list with the casket already inserted, as are the two indexes above.
  std::size_t shown;
};

class CasketHint : public testing::TestWithParam<CasketDraw>, public GamePlayer {
 protected:
  // Settling here lets the switch from the menu to level1 finish before a test touches the panel.
  CasketHint() : GamePlayer({}, AroundTheSortingRoom()) { Settle(); }

  // The object that the hint shows, when the random draw falls on `drawn` of `objects`.
  std::string Shown(const std::vector<std::string>& objects, std::size_t drawn) {
    TaskList tasks;
    for (const std::string& object : objects) tasks.push_back({.name = object, .hint = {{{object}}}});
    level().interface().TaskPanelShow(tasks);
    Settle();

    // Tries seeds from 0 up until the first number drawn from a fresh generator is `drawn`. This
    // needs `drawn` to be below the list's size, or the search would not end.
    std::uint64_t seed = 0;
    while (Random(seed).Int(0, static_cast<int>(objects.size()) - 1) != static_cast<int>(drawn)) ++seed;
    // A new generator from the same seed, so that its first draw repeats the one found. It is set
    // after Settle and right before the hint is asked for, so that no other draw uses it up.
    host().random = Random(seed);
    std::string shown;
    const Subscription hint = host().bus.BusSubscribe<Command_Effect_ShowHoHint>(
        [&](const Command_Effect_ShowHoHint& command) { shown = command.hint.at(0).obj_name; });
    level().interface().TaskPanelHoHintShow();
    return shown;
  }
};

constexpr Name kCasket = "gzz_insorting_casket";

TEST_P(CasketHint, TheDrawIsMadeFirstAndACasketStillShutGivesWayToTheFirstOrSecond) {
  const CasketDraw draw = GetParam();
  std::vector<std::string> objects = {"spr_insorting_stamp", "spr_insorting_parcel", "spr_insorting_ticket"};
  objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(draw.casket), std::string(kCasket));
  // The casket's state is the third flag, wherever the casket stands in the list.
  level().common().Entry("win_insorting").fields.Set("opened", std::vector<bool>{false, false, draw.opened});
  EXPECT_EQ(Shown(objects, draw.drawn), objects[draw.shown]);
}

// A shut casket that is drawn gives way to the first object, or to the second when it is itself
// the first. A draw that misses it stands, and so does a draw of the opened casket.
INSTANTIATE_TEST_SUITE_P(Draws, CasketHint,
                         testing::Values(CasketDraw{.casket = 2, .drawn = 2, .opened = false, .shown = 0},
                                         CasketDraw{.casket = 0, .drawn = 0, .opened = false, .shown = 1},
                                         CasketDraw{.casket = 2, .drawn = 1, .opened = false, .shown = 1},
                                         CasketDraw{.casket = 2, .drawn = 2, .opened = true, .shown = 2}),
                         [](const auto& test) {
                           const CasketDraw& draw = test.param;
                           return Cat("casket", draw.casket, "drawn", draw.drawn,
                                      draw.opened ? "open" : "shut");
                         });

TEST_F(CasketHint, ACasketThatIsTheOnlyCandidateIsShown) {
  EXPECT_EQ(Shown({std::string(kCasket)}, 0), kCasket);
}

}  // namespace
}  // namespace qm
