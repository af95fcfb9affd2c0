// The mini-games: their rules, and each played by pointer in the story and as a replay.
#include <gmock/gmock.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/levels/level1/mg_climbdown/cliff.h"
#include "game/levels/level1/mg_escape/drains.h"
#include "game/levels/level2/mg_controlpanel/panel_rules.h"
#include "game/levels/level2/mg_engraving/engraving_path.h"
#include "game/levels/levelscr/replays.h"
#include "game/levels/mini_game_player.h"
#include "game/levels/quiet_menu.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/saved_game.h"
#include "platform/desktop/renderer.h"
#include "platform/host.h"
#include "playtest/game/climbdown_solver.h"
#include "playtest/game/controlpanel_solver.h"
#include "playtest/game/engraving_solver.h"
#include "playtest/game/escape_solver.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

struct Game {
  std::string base;
  std::string room;
  std::string next_room;
  void (*solve)(GamePlayer&);
  std::vector<std::string> opening;  // The first presses; "%" stands for the game's id.
  std::string live_at_start;
  std::string live_after_opening;
};

const Game kCliff{"climbdown",
                  "crater",
                  "rm_mainstreet",
                  SolveClimbDown,
                  {"spr_%_items_3_symbol_1_1", "spr_%_items_3_symbol_1_2", "spr_%_items_3_symbol_2_2",
                   "spr_%_items_3_symbol_2_1", "spr_%_items_3_symbol_3_1", "spr_%_items_3_symbol_3_2",
                   "spr_%_items_2_symbol_4_1"},
                  "spr_%_items_3_symbol_1_1",
                  "spr_%_items_2_symbol_1_1"};

const Game kDrains{
    "escape",         "cellar",        "rm_yard", SolveEscape, {"obj_%_arrows_3", "obj_%_arrows_4"},
    "obj_%_arrows_3", "obj_%_arrows_2"};

class Puzzler : public MiniGamePlayer {
 public:
  // `chapter` is the game's chapter, or the replays'.
  Puzzler(const Game& game, LevelId chapter)
      : MiniGamePlayer(CatalogWithQuietMenu(GameMode::advanced),
                       chapter == LevelId::levelscr ? LevelId::level1 : chapter, game.base,
                       chapter == LevelId::levelscr ? Variant::kReplay : Variant::kStory),
        game_(game) {}

  void PlayOpening() {
    for (const std::string& node : game_.opening) Do(node);
  }
  bool IsAtStart() { return CanPress(Named(game_.live_at_start)) && !IsAfterOpening(); }
  bool IsAfterOpening() { return CanPress(Named(game_.live_after_opening)); }

 private:
  Game game_;
};

class EveryMiniGame : public testing::TestWithParam<Game> {};

INSTANTIATE_TEST_SUITE_P(Chapter1, EveryMiniGame, testing::Values(kCliff, kDrains),
                         [](const auto& test) { return test.param.base; });

TEST_P(EveryMiniGame, IsTakenUpAgainAfterLeavingAndAfterARestartAndWon) {
  const Game& game = GetParam();
  Puzzler player(game, LevelId::level1);
  player.PlayOpening();
  player.level().common().SetEventDone("see_trap");  // Or the cellar would open with its film.
  player.Do("grm_%_" + game.room);
  ASSERT_EQ(player.CurrentRoom(), "rm_" + game.room);
  player.level().common().GotoRoom("mg_" + game.base);
  player.Settle();
  EXPECT_TRUE(player.IsAfterOpening());

  player.Restart();
  player.Enter();
  EXPECT_TRUE(player.IsAfterOpening());
  game.solve(player);
  EXPECT_TRUE(player.Entry().done);
  EXPECT_EQ(player.CurrentRoom(), game.next_room);
}

TEST_P(EveryMiniGame, CanBeResetAndSkipped) {
  Puzzler player(GetParam(), LevelId::level1);
  player.PlayOpening();
  player.Do("obj_int_button_reset_impl");
  EXPECT_TRUE(player.IsAtStart());
  player.Restart();
  player.Enter();
  EXPECT_TRUE(player.IsAtStart());

  player.level().interface().ButtonSkipReload(0);
  player.Do("obj_int_button_skip_button");
  EXPECT_TRUE(player.Entry().done);
  EXPECT_EQ(player.CurrentRoom(), GetParam().next_room);
}

// The rules panel stands whole inside the screen, frame and all, in both layouts; it goes with the puzzle.
TEST_P(EveryMiniGame, ShowsItsRulesPanelWhollyOnScreenAndTakesItAwayWhenWonBeforeTheBarComesBack) {
  constexpr Name kPanel = "obj_int_button_info_button";
  Puzzler player(GetParam(), LevelId::level1);
  for (const bool wide : {true, false}) {
    player.host().display.ApplyWideLayout(wide);
    player.Settle();
    const std::optional<Rect> panel = player.scene().FieldBounds(kPanel);
    ASSERT_TRUE(panel);
    const Rect screen = player.host().display.VisibleField();
    EXPECT_GE(panel->x, screen.x) << wide;
    EXPECT_LE(panel->x + panel->w, screen.x + screen.w) << wide;
    EXPECT_LE(panel->y + panel->h, screen.y + screen.h) << wide;
  }

  // As the rules slide down at the win, the bar waits for them to be gone, so that they never show through
  // it.
  player.level().interface().ButtonSkipReload(0);
  player.Press("obj_int_button_skip_button");
  for (int step = 0; step < 20 && player.scene().Props("int_button_info_impl").visible; ++step) {
    EXPECT_EQ(player.scene().Props("int_inventory").alp, 0) << step;
    player.Wait(0.05);
  }
  player.Settle();
  EXPECT_FALSE(player.scene().Props("int_button_info_impl").visible);
  EXPECT_EQ(player.scene().Props("int_inventory").alp, 1);
}

// Coming in from a room, the rules rise where the bar stood only once it has faded away: drawn over them, it
// would hide their words.
TEST_P(EveryMiniGame, RaisesItsRulesOnlyOnceTheBarIsOutOfTheirWay) {
  constexpr double kOutOfSight = 588;
  const Game& game = GetParam();
  Puzzler player(game, LevelId::level1);
  player.level().common().SetEventDone("see_trap");  // Or the cellar would open with its film.
  player.Do("grm_%_" + game.room);
  ASSERT_EQ(player.CurrentRoom(), "rm_" + game.room);
  ASSERT_EQ(player.scene().Props("int_inventory").alp, 1);
  player.level().common().GotoRoom("mg_" + game.base);
  bool rose = false;
  for (int step = 0; step < 80 && !rose; ++step) {
    player.Wait(0.05);
    const double y = player.scene().Props("int_button_info_impl").pos_y;
    if (player.scene().Props("int_inventory").alp > 0) {
      EXPECT_GE(y, kOutOfSight) << "the rules rise under the bar, " << step;
    } else {
      rose = y < kOutOfSight;
    }
  }
  EXPECT_TRUE(rose);
}

TEST_P(EveryMiniGame, ReplayCanBeLeftResumedAndWonTwiceWithoutTouchingTheStory) {
  const Game& game = GetParam();
  Puzzler player(game, LevelId::levelscr);
  player.PlayOpening();
  player.Do("grm_%_" + game.room);
  ASSERT_EQ(player.level().request().from, MenuEntry::mysteryroom);

  for (const bool resumed : {true, false}) {
    player.Enter();
    EXPECT_TRUE(resumed ? player.IsAfterOpening() : player.IsAtStart());
    game.solve(player);
    ASSERT_EQ(player.level().request().from, MenuEntry::mysteryroom);
    EXPECT_TRUE(player.Entry().done);
    player.Entry().done = player.Entry().start = false;  // As the mystery room does.
  }
  const ProgressEntry* story = player.Record().Set(SetId::std).Find("win_" + game.base);
  EXPECT_TRUE(!story || !story->start);
}

// A replay's win leads straight back to the mystery room: no piece of music of its own, and no win sound,
// but where the replay plays the story's win in full.
class EveryReplay : public testing::TestWithParam<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(MysteryRoom, EveryReplay, testing::ValuesIn(kReplayMiniGames),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EveryReplay, IsWonWithoutTheStorysMusicOrSoundUnlessItPlaysTheStorysWin) {
  const std::string base(GetParam());
  MiniGamePlayer player(CatalogWithQuietMenu(GameMode::advanced), LevelId::level1, base, Variant::kReplay);
  player.host().sound.TakeStarted();
  // A game played in stages is skipped stage by stage.
  for (int stage = 0; stage < 3 && player.level().request().from != MenuEntry::mysteryroom; ++stage) {
    player.Skip();
    player.Settle();
  }
  ASSERT_EQ(player.level().request().from, MenuEntry::mysteryroom);

  std::vector<std::string> music;
  bool win_sound = false;
  for (const SoundRequest& started : player.host().sound.TakeStarted()) {
    if (started.category == SoundCategory::soundtrack) music.push_back(started.path);
    win_sound = win_sound || started.path == "assets/levels/common/audio/aud_mg_win";
  }
  const bool as_story = base == "climbdown" || base == "makingshininglampbase";
  EXPECT_EQ(win_sound, as_story);
  if (base == "makingshininglampbase") {
    EXPECT_THAT(music, testing::ElementsAre("assets/levels/common/audio/aud_danger_moment2_mus"));
  } else {
    EXPECT_THAT(music, testing::IsEmpty());
  }
}

TEST(Cliff, OnlyTheTwoSidesOfAPairMatch) {
  Cliff cliff;
  using enum Cliff::Outcome;
  const std::pair<Cliff::Sign, Cliff::Outcome> presses[] = {
      {{4, 1}, kSelected}, {{4, 1}, kDeselected}, {{4, 1}, kSelected}, {{1, 1}, kMismatch},
      {{1, 2}, kSelected}, {{2, 2}, kMismatch},   {{2, 2}, kSelected}, {{2, 1}, kMatch}};
  for (const auto& [sign, outcome] : presses) EXPECT_EQ(cliff.Press(sign), outcome);
  EXPECT_TRUE(cliff.IsGone(3, 2));
  EXPECT_FALSE(cliff.IsGone(3, 1));
  EXPECT_FALSE(cliff.IsAllClick());
}

TEST(Cliff, ASaveThatCannotBePlayedOnIsNotTrusted) {
  Fields saved;
  Cliff().Store(saved);
  saved.Set("game", 2);
  saved.Set("current_item", std::vector{5, 1});
  EXPECT_EQ(Cliff::Load(saved).selection(), (Cliff::Sign{5, 1}));
  saved.Set("current_item", std::vector{5, 2});
  EXPECT_FALSE(Cliff::Load(saved).selection());
  saved.Set("items", Fields::FlagRows{{false, false, false}, {true, true}, {true, true, true}});
  EXPECT_EQ(Cliff::Load(saved).level(), Cliff::kTop);
}

TEST(Cliff, ReadsTheListOfNumbersThatOlderSavesKeptForEachLevel) {
  Fields saved;
  saved.Set("game", 2);
  for (const auto& [level, gone] : {std::pair{1, std::vector{0, 0, 0}}, {2, {1, 0}}, {3, {1, 1, 1}}})
    saved.Set(Cat("items_", level), gone);
  const Cliff cliff = Cliff::Load(saved);
  EXPECT_EQ(cliff.level(), 2);
  EXPECT_TRUE(cliff.IsGone(2, 1) && cliff.IsGone(3, 3));
  EXPECT_FALSE(cliff.IsGone(2, 2) || cliff.IsGone(1, 1));
  cliff.Store(saved);
  EXPECT_FALSE(saved.Ints("items_2", 0, 1));
  EXPECT_EQ(Cliff::Load(saved).level(), 2);
}

TEST(Cliff, IsSavedFromTheFirstEntryOnWithOneListOfFlagsForEachLevel) {
  Puzzler player(kCliff, LevelId::level1);
  const auto saved = [&] {
    return nlohmann::json::parse(ToJson(player.Record()))["progress"]["std"]["win_climbdown"];
  };
  const auto flags = [](std::string_view text) { return nlohmann::json::parse(text); };
  EXPECT_EQ(saved()["game"], 3);
  EXPECT_EQ(saved()["items"], flags("[[false, false, false], [false, false], [false, false, false]]"));
  player.PlayOpening();
  const nlohmann::json after = saved();
  EXPECT_EQ(after.value("game", 0), 2);
  EXPECT_EQ(after.value("items", nlohmann::json()),
            flags("[[false, false, false], [false, false], [true, true, true]]"));
  EXPECT_EQ(after.value("current_item", nlohmann::json()), flags("[4, 1]"));
  EXPECT_FALSE(after.contains("items_3"));
}

TEST(Drains, EveryPassageRunsTheWayItsArrowPointsAndCanBeWalkedBack) {
  Puzzler player(kDrains, LevelId::levelscr);
  const auto position = [&](int crossing) {
    return player.scene().GetNodePosition(Cat("obj_escape_scr_cross_", crossing));
  };
  for (int from = 1; from <= drains::kCrossings; ++from) {
    for (const drains::Arrow arrow : drains::kArrows) {
      const std::optional<int> to = drains::Link(from, arrow);
      if (!to) continue;
      SCOPED_TRACE(Cat(from, " to ", *to));
      EXPECT_EQ(drains::Link(*to, drains::kArrows[(arrow + 1) % 4]), from);
      EXPECT_EQ(position(*to).x > position(from).x, arrow == drains::kRight);
      EXPECT_EQ(position(*to).y > position(from).y, arrow == drains::kDown);
    }
  }
}

TEST(EngravingPath, APressIsTakenOnTheNextPointOrFurtherAlongAStraightStretch) {
  using engraving::Advance;
  struct Case {
    int next;
    int point;
    std::optional<int> after;
  };
  for (const Case& press : {Case{2, 6, {}},    // The runner's own point.
                            Case{2, 47, 3},    // The first step.
                            Case{4, 11, 5},    // From 5, down the stretch 5, 11, 17.
                            Case{4, 17, 6},    //
                            Case{4, 51, {}},   // Past the stretch's end.
                            Case{6, 3, 10},    // From 17 to 3 in one cut.
                            Case{6, 9, {}},    // Off the line.
                            Case{41, 41, 43},  //
                            Case{41, 72, {}},  //
                            Case{44, 42, 45},  // The last point.
                            Case{45, 42, {}}}) {
    EXPECT_EQ(Advance(press.next, press.point), press.after) << press.next << " " << press.point;
  }
}

// A cut across a stretch is one line, so every point of the stretch must lie on it.
TEST(EngravingPath, EveryPointThatCanBePressedAheadLiesOnTheLineFromTheRunner) {
  for (int next = engraving::kFirstNext; next <= engraving::kPathLength; ++next) {
    const Point runner = engraving::PositionOf(engraving::PathPoint(next - 1));
    const Point expected = engraving::PositionOf(engraving::PathPoint(next));
    for (int point = 1; point <= engraving::kPoints; ++point) {
      const std::optional<int> after = engraving::Advance(next, point);
      if (!after || *after == next + 1) continue;
      const Point ahead = engraving::PositionOf(point);
      const Point along = expected - runner;
      const Point to = ahead - runner;
      // The two grids sit a hair off each other's middles, so "on the line" is to within a degree.
      const double sine =
          (along.x * to.y - along.y * to.x) / std::hypot(along.x, along.y) / std::hypot(to.x, to.y);
      EXPECT_LT(std::abs(sine), 0.02) << "point " << point << " from place " << next;
    }
  }
}

class EngravingBench : public testing::Test {
 protected:
  const Game game_{"engraving", "mineralfactory", "rm_mineralfactory", SolveEngraving, {}, {}, {}};
  Puzzler player_{game_, LevelId::levelscr};

  void PressPoint(int point) { player_.Do(Cat("obj_%_cell_", point)); }
  int Lines() {
    int lines = 0;
    for (const std::string& child : player_.scene().GetNodeFamily(player_.Named("obj_%_cells")).children)
      lines += Contains(child, "line");
    return lines;
  }
  Point Runner() { return player_.scene().GetNodePosition(player_.Named("spr_%_runner")); }
};

TEST_F(EngravingBench, ACutAlongAStretchComesBackStrokeByStrokeAndAWrongPointWipesThePlate) {
  for (const int point : {47, 5, 51}) PressPoint(point);
  EXPECT_EQ(player_.Entry().fields.Int("state", 2, 44), 2) << "51 lies past the stretch from 5";
  EXPECT_EQ(Lines(), 0);
  for (const int point : {47, 5, 17}) PressPoint(point);
  EXPECT_EQ(player_.Entry().fields.Int("state", 2, 44), 6);
  EXPECT_EQ(Lines(), 3);

  player_.Restart();
  player_.Enter();
  EXPECT_EQ(Lines(), 4) << "5 to 11 and 11 to 17";
  EXPECT_EQ(Runner(), engraving::PositionOf(17));
  PressPoint(3);
  EXPECT_EQ(player_.Entry().fields.Int("state", 2, 44), 10);
  PressPoint(3);
  EXPECT_EQ(Lines(), 0);
  EXPECT_EQ(Runner(), engraving::PositionOf(6));
  EXPECT_EQ(player_.Entry().fields.Int("state", 2, 44), 2);
}

TEST_F(EngravingBench, IsWonByFollowingTheTemplatesLineAndShowsTheFinishedPattern) {
  PressPoint(47);
  SolveEngraving(player_);
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_EQ(player_.level().request().from, MenuEntry::mysteryroom);
}

// The bench's shortcut, where the scene lets it be pressed, goes with the press and wins at once.
TEST_F(EngravingBench, APressOnTheShortcutTakesItAwayAndWins) {
  const std::string shortcut = player_.Named("obj_%_clk");
  player_.scene().SetSceneProps(shortcut, {prop::input = true, prop::active = true});
  player_.Press(shortcut);
  EXPECT_FALSE(player_.scene().Exists(shortcut));
  player_.Settle();
  EXPECT_TRUE(player_.Entry().done);
  EXPECT_EQ(player_.level().request().from, MenuEntry::mysteryroom);
}

// The light breathes from full down to half and back every 1.8 s, over what the scene gives it.
TEST_F(EngravingBench, TheLightPulsesOverItsOwnOpacity) {
  double low = 1;
  double high = 0;
  for (int step = 0; step < 36; ++step) {
    const double alp = player_.Alpha("spr_%_light");
    low = std::min(low, alp);
    high = std::max(high, alp);
    player_.Wait(0.05);
  }
  EXPECT_NEAR(low, 0.5, 0.03);
  EXPECT_NEAR(high, 1, 0.03);
}

TEST(ControlPanelRules, WheelsGoRoundAndAPressTurnsOverItsRowAndColumn) {
  using namespace controlpanel;
  EXPECT_EQ(Turn(9, /*up=*/true), 0);
  EXPECT_EQ(Turn(0, /*up=*/false), 9);
  EXPECT_EQ(Turn(1, /*up=*/true), 2);

  Grid lit(kSide, std::vector<int>(kSide, kLit));
  Press(lit, 2, 3);
  int dark = 0;
  for (int row = 1; row <= kSide; ++row) {
    for (int column = 1; column <= kSide; ++column) {
      const bool turned = row == 2 || column == 3;
      EXPECT_EQ(lit.at(row - 1).at(column - 1), turned ? kDark : kLit) << row << " " << column;
      dark += turned;
    }
  }
  EXPECT_EQ(dark, 7);

  // The start grid falls to these four presses, in whatever order.
  std::array<std::pair<int, int>, 4> presses{{{1, 2}, {1, 4}, {3, 3}, {4, 3}}};
  do {
    Grid grid = StartGrid();
    EXPECT_FALSE(IsSolved(grid));
    for (const auto& [row, column] : presses) Press(grid, row, column);
    EXPECT_TRUE(IsSolved(grid));
  } while (std::ranges::next_permutation(presses).found);
}

TEST(ControlPanelRules, ALampShowsTheLinkedSwitchThatMovedLast) {
  using namespace controlpanel;
  Switches switches = kStartSwitches;
  Lamps lamps = kStartSwitches;  // As a fresh panel shows them.
  for (const int n : {6, 2}) {
    switches.at(n - 1) = 1;
    Apply(lamps, switches, n);
  }
  EXPECT_TRUE(AllLit(lamps));
  // Rebuilt from the switches alone, lamp 4 follows switch 6, which is off at the start.
  EXPECT_EQ(Rebuilt(kStartSwitches), (Lamps{1, 0, 0, 0, 1, 0}));
  switches = kStartSwitches;
  lamps = Rebuilt(switches);
  switches.at(4) = 0;  // Switch 5 off darkens lamps 4 and 1, whatever switch 3 and 2 say.
  Apply(lamps, switches, 5);
  EXPECT_EQ(lamps, (Lamps{0, 0, 0, 0, 1, 0}));
}

const Game kPanel{"controlpanel", "controlroom", "rm_controlroom", SolveControlPanel, {}, {}, {}};

class ControlPanelBench : public testing::Test {
 protected:
  Puzzler player_{kPanel, LevelId::levelscr};

  void Press(Name kind, const std::string& node) { player_.Do(Cat(kind, "_%_", node)); }
  void Up(int wheel, int times) {
    for (int n = 0; n < times; ++n) Press("spr", Cat("stage_1_arrow_", wheel, "_up"));
  }
  void SetCode() {
    Up(1, 1);
    Up(3, 2);
    Up(4, 5);
  }
  const NodeProps& Props(Name kind, const std::string& node) {
    return player_.scene().Props(player_.Named(Cat(kind, "_%_", node)));
  }
  bool Live(Name kind, const std::string& node) {
    return player_.CanPress(player_.Named(Cat(kind, "_%_", node)));
  }
  std::string Info() { return player_.level().FindPlace(player_.CurrentRoom())->GetInfo().value_or(""); }
  std::vector<double> Lamps() {
    std::vector<double> lamps;
    for (int n = 1; n <= controlpanel::kSwitches; ++n)
      lamps.push_back(Props("spr", Cat("stage_2_mmg_lamp_", n)).alp);
    return lamps;
  }
  void Resume() {
    player_.Restart();
    player_.Enter();
  }
  void ToStageTwo() {
    SetCode();
    Press("spr", "stage_1_button_enter");
    Press("obj", "stage_1_code_button");
    for (const auto& [row, column] : {std::pair{1, 2}, {1, 4}, {3, 3}, {4, 3}})
      Press("spr", Cat("stage_1_cell_", row, "_", column));
    Press("spr", "stage_1_button_fin");
  }
  void Reset() { player_.Do("obj_int_button_reset_impl"); }
};

TEST_F(ControlPanelBench, StageOneComesBackAfterARestartAndAResetStartsItAgain) {
  EXPECT_FALSE(Live("spr", "stage_1_button_enter"));
  SetCode();
  EXPECT_TRUE(Live("spr", "stage_1_button_enter"));
  Up(4, 1);  // Found once, the code stays found.
  EXPECT_TRUE(Live("spr", "stage_1_button_enter"));
  Press("spr", "stage_1_button_enter");
  Press("obj", "stage_1_code_button");
  Press("spr", "stage_1_cell_1_2");

  Resume();
  EXPECT_EQ(Props("obj", "stage_1_number").pos_x, -150);
  EXPECT_DOUBLE_EQ(Props("spr", "stage_1_button_enter").ang, 3.14);
  EXPECT_EQ(Props("obj", "stage_1_code_button").alp, 1);
  EXPECT_TRUE(Live("spr", "stage_1_cell_3_3"));
  EXPECT_TRUE(Props("spr", "stage_1_cell_1_1").res.ends_with("buttoin2"));
  EXPECT_EQ(Info(), "first");

  Reset();
  EXPECT_EQ(Props("obj", "stage_1_number").pos_x, 304);
  EXPECT_EQ(Props("txt", "stage_1_num_4").text, "1");
  EXPECT_TRUE(Props("spr", "stage_1_cell_1_1").res.ends_with("buttoin3"));
  EXPECT_FALSE(Live("spr", "stage_1_cell_3_3"));
  EXPECT_TRUE(Live("spr", "stage_1_arrow_1_up"));
  EXPECT_EQ(Info(), "first");
}

// The knob turns under the input lock; the wheels then slide away while the power button already takes a
// press, and a reset meanwhile brings them back for good.
TEST_F(ControlPanelBench, ThePowerButtonTakesAPressWhileTheWheelsSlideAway) {
  SetCode();
  player_.Press(player_.Named("spr_%_stage_1_button_enter"));
  player_.Wait(0.7);
  ASSERT_GT(Props("obj", "stage_1_number").pos_x, -150) << "the wheels are still on their way";
  EXPECT_TRUE(Live("obj", "stage_1_code_button"));
  Reset();
  player_.Wait(2);
  EXPECT_EQ(Props("obj", "stage_1_number").pos_x, 304);

  SetCode();
  player_.Press(player_.Named("spr_%_stage_1_button_enter"));
  player_.Wait(0.7);
  Press("obj", "stage_1_code_button");
  EXPECT_TRUE(Live("spr", "stage_1_cell_3_3"));
  player_.Wait(2);
  EXPECT_EQ(Props("obj", "stage_1_number").pos_x, -150);
}

TEST_F(ControlPanelBench, StageTwoRebuildsItsLampsFromTheSwitchesAndAResetKeepsTheStage) {
  ToStageTwo();
  EXPECT_EQ(Info(), "second");
  EXPECT_FALSE(Live("spr", "stage_1_arrow_1_up"));
  Press("obj", "stage_2_clk_battery");
  player_.Drag(player_.Named("spr_%_stage_2_battery_drag"), player_.Named("obj_%_stage_2_use_battery"));
  player_.Settle();
  EXPECT_EQ(Lamps(), (std::vector<double>{1, 0, 0, 1, 1, 0}));

  Resume();
  EXPECT_EQ(Lamps(), (std::vector<double>{1, 0, 0, 0, 1, 0}));
  EXPECT_EQ(Props("spr", "stage_2_battery_used").alp, 1);
  EXPECT_TRUE(Live("spr", "stage_2_mmg_trigger_6"));
  Press("spr", "stage_2_mmg_trigger_1");
  EXPECT_EQ(Props("spr", "stage_2_mmg_trigger_1").pos_y, 277);

  Reset();
  EXPECT_EQ(Info(), "second");
  EXPECT_EQ(Props("obj", "stage_1").pos_y, 600);
  EXPECT_EQ(Props("spr", "stage_2_cap_1_shadow").pos_y, 492);
  EXPECT_EQ(Props("spr", "stage_2_battery_used").alp, 0);
  EXPECT_EQ(Props("spr", "stage_2_mmg_trigger_1").pos_y, 230);
  EXPECT_FALSE(Live("spr", "stage_2_mmg_trigger_1"));
  EXPECT_TRUE(Live("obj", "stage_2_clk_battery"));
  EXPECT_EQ(Lamps(), (std::vector<double>{1, 0, 0, 0, 1, 0}));

  // A miss leaves the battery out; the switches then light the lamps and free the key.
  Press("obj", "stage_2_clk_battery");
  player_.Drag(player_.Named("spr_%_stage_2_battery_drag"), player_.Named("spr_%_stage_2_key_drag"));
  player_.Settle();
  EXPECT_FALSE(player_.Entry().fields.Record("state").Flag("use_battery").value_or(true));
  SolveControlPanel(player_);
  EXPECT_TRUE(player_.Entry().done);
}

TEST_F(ControlPanelBench, ASavedPanelOfTheWrongShapeStartsAfresh) {
  ToStageTwo();
  player_.Entry().fields.Record("state").Set("triggers", std::vector<int>{1, 0, 2, 1, 1, 0});
  Resume();
  EXPECT_EQ(Info(), "first");
  EXPECT_EQ(Props("obj", "stage_1").pos_y, 0);
  EXPECT_TRUE(Live("spr", "stage_1_arrow_1_up"));
  EXPECT_EQ(player_.Entry().fields.Record("state").Ints("triggers", 0, 1, 6),
            (std::vector<int>{1, 0, 0, 1, 1, 0}));
  SolveControlPanel(player_);
  EXPECT_TRUE(player_.Entry().done);
}

// The cover's fall, the key cover's slide and the start button's fade hold the input: a reset, a skip or
// the way out could otherwise meet them half-way.
TEST_F(ControlPanelBench, TheCoversAndTheStartButtonHoldTheInputWhileTheyMove) {
  ToStageTwo();
  player_.Press(player_.Named("obj_%_stage_2_clk_battery"));
  EXPECT_FALSE(player_.CanPress("obj_int_button_reset_impl")) << "while the cover falls";
  player_.Settle();
  player_.Drag(player_.Named("spr_%_stage_2_battery_drag"), player_.Named("obj_%_stage_2_use_battery"));
  player_.Settle();
  Press("spr", "stage_2_mmg_trigger_6");
  player_.Press(player_.Named("spr_%_stage_2_mmg_trigger_2"));
  player_.Wait(0.45);
  EXPECT_FALSE(player_.CanPress("obj_int_button_reset_impl")) << "while the key's cover slides";
  player_.Settle();
  player_.Drag(player_.Named("spr_%_stage_2_key_drag"), player_.Named("obj_%_stage_2_use_key"));
  player_.Settle();
  player_.Press(player_.Named("spr_%_stage_2_button_win"));
  EXPECT_FALSE(player_.CanPress(player_.Named("grm_%_controlroom"))) << "while the start button lights";
  player_.Settle();
  EXPECT_TRUE(player_.Entry().done);
}

// The code plate goes down into the desk and the key's shutter into its housing: nothing of either may stay
// in sight, under the HUD's bottom corners or in the wide layout's margin.
TEST_F(ControlPanelBench, WhatSlidesAwayGoesOutOfSight) {
  ASSERT_TRUE(player_.host().display.QueryWideLayout());
  Renderer renderer(player_.host().assets, static_cast<int>(kWideLayoutWidth),
                    static_cast<int>(kFieldHeight));
  const auto frame = [&] {
    renderer.Invalidate();
    renderer.DrawFrame(player_.scene());
    return renderer.ReadFrame();
  };
  struct Area {
    Name what;
    Rect field;
  };
  // Clear of the HUD's buttons and of the help text at the bottom's middle.
  const Area areas[] = {{"the desk on the left", {90, 700, 160, 60}},
                        {"the desk on the right", {810, 700, 150, 60}},
                        {"the left margin", {-171, 400, 160, 140}}};
  const auto differs = [&](const Bitmap& before, const Bitmap& after, const Rect& field) {
    const int left = static_cast<int>(field.x + (kWideLayoutWidth - kFieldWidth) / 2);
    for (int y = static_cast<int>(field.y); y < static_cast<int>(field.y + field.h); ++y) {
      for (int x = left; x < left + static_cast<int>(field.w); ++x) {
        const auto at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(before.width)) +
                        static_cast<std::size_t>(x);
        if (before.pixels.at(at) != after.pixels.at(at)) return true;
      }
    }
    return false;
  };

  const Bitmap before = frame();
  ToStageTwo();
  Press("obj", "stage_2_clk_battery");
  player_.Drag(player_.Named("spr_%_stage_2_battery_drag"), player_.Named("obj_%_stage_2_use_battery"));
  player_.Settle();
  Press("spr", "stage_2_mmg_trigger_6");
  Press("spr", "stage_2_mmg_trigger_2");
  ASSERT_EQ(Props("spr", "stage_2_cap_2").pos_x, 0);
  const Bitmap after = frame();
  for (const Area& area : areas) EXPECT_FALSE(differs(before, after, area.field)) << area.what;
}

TEST(ControlPanel, IsSkippedStageByStageAndWonInTheStoryBackInTheControlRoom) {
  Puzzler player(kPanel, LevelId::level2);
  player.level().interface().ButtonSkipReload(0);
  player.Do("obj_int_button_skip_button");
  EXPECT_FALSE(player.Entry().done);
  EXPECT_EQ(player.level().FindPlace("mg_controlpanel")->GetInfo(), "second");
  player.Do("obj_int_button_skip_button");
  EXPECT_FALSE(player.Entry().done) << "the skip must charge again";
  player.Restart();
  player.Enter();
  EXPECT_TRUE(player.CanPress("obj_controlpanel_stage_2_clk_battery"));
  SolveControlPanel(player);
  EXPECT_TRUE(player.Entry().done);
  EXPECT_EQ(player.CurrentRoom(), "rm_controlroom");
}

}  // namespace
}  // namespace qm
