#include "playtest/game/tours.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>

#include "game/interface/int_map.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "game/shared/saved_game.h"
#include "game/shared/subroom.h"
#include "playtest/game/front_end.h"
#include "playtest/game/kinds.h"
#include "playtest/game/solvers.h"
#include "playtest/game/walker.h"

namespace qm {
namespace {

void EnterMainMenu(GamePlayer& player) {
  PassIntro(player);
  PressWhenReady(player, "dialog_addprofile_button_center");
  // The mystery room is the bonus chapter's prize, so the tours start as someone who has won both stories.
  for (const SetId story : {SetId::std, SetId::ext})
    player.level().saved.profile_data.Set(story).common.gamewin = true;
}

void Use(GamePlayer& player, std::initializer_list<Name> controls) {
  for (const Name control : controls) PressWhenReady(player, control);
  player.Settle();
}

std::string WinSelectedReplay(GamePlayer& player) {
  Use(player, {"obj_mysteryroom_button_play"});
  std::string place = player.CurrentRoom();
  const std::string event = "win_" + GetObjectName(place);
  const Solver solver = FindSolver(event.substr(0, event.rfind("_scr")));
  if (!solver) throw PlayFailure("There is no solver for " + place);
  solver(player);
  player.WaitUntil([&] { return player.CurrentRoom() == "rm_mysteryroom"; }, "the win of " + place);
  return place;
}

// The done events of the story and of the bonus chapter, which no replay may change.
std::vector<std::string> DoneEvents(GamePlayer& player) {
  std::vector<std::string> done;
  for (const SetId set : {SetId::std, SetId::ext}) {
    for (const auto& [event, entry] : player.Record().Set(set).entries) {
      if (entry.done) done.push_back(Cat(ToString(set), ":", event));
    }
  }
  std::ranges::sort(done);
  return done;
}

// From the main menu, wins each replay that the mystery room offers twice, and gives how many it offered. A
// restart after each closes the game in the mystery room and comes back to it by the menu.
int WinEveryReplay(GamePlayer& player, bool restart_after_each) {
  const auto enter = [&] { Use(player, {"menu_but_extra", "btn_extra_secretroom"}); };
  enter();
  std::set<std::string> won;
  for (const auto& [list, count] : {std::pair{"mg", 13}, {"ho", 14}}) {
    for (int entry = 0; entry < count; ++entry) {
      Use(player, {Cat("obj_mysteryroom_button_", list), "obj_mysteryroom_button_arrow_up"});
      if (!player.CanPress("obj_mysteryroom_button_play")) continue;
      // A replay that has been won must be as good as new.
      for (int round = 0; round < 2; ++round) won.insert(WinSelectedReplay(player));
      if (!restart_after_each) continue;
      player.Restart();
      ReachMainMenu(player);
      enter();
    }
  }
  const auto built = std::ranges::count_if(GameCatalog().places,
                                           [](const auto& place) { return place.first.ends_with("_scr"); });
  if (std::ssize(won) != built)
    throw PlayFailure(fmt::format("Only {} of {} replays were offered", won.size(), built));
  return static_cast<int>(built);
}

// What is on top in a chapter of the story: an item view, else the top close-up, else the place.
class StoryViews {
 public:
  StoryViews(GamePlayer& player, Walker& walker) : player_(player), walker_(walker) {}

  // From now on also outside the chapters, as in the mystery room and its replays.
  void BeyondTheStory() { beyond_the_story_ = true; }

  // The view on top while the game waits for a move with no window over it; nothing else.
  std::optional<std::string> Still() {
    std::optional<std::string> top = Top();
    if (!top || !player_.InputIsFree() || !IsClear() || walker_.IsAsked()) return {};
    return top;
  }
  // A puzzle with a screen of its own that a switch has just begun to leave, while it is still on screen: its
  // last step is also the move that leaves it.
  std::optional<std::string> Left() {
    const bool switching = player_.level().room().IsSwitching();
    const std::optional<std::string> top = Top();
    std::optional<std::string> left;
    const bool is_puzzle = top && (top->starts_with("ho_") || top->starts_with("mg_"));
    if (switching && !was_switching_ && is_puzzle && *top == player_.CurrentRoom() && IsClear()) left = top;
    was_switching_ = switching;
    return left;
  }

 private:
  // No overlay and no map lies over the view.
  bool IsClear() {
    const Interface& hud = player_.level().interface();
    const IntMap* map = hud.Find(InterfaceWidget_Map);
    return hud.GetIntShown().empty() && !(map && map->is_in_map());
  }
  std::optional<std::string> Top() {
    if (!beyond_the_story_ && !FindChapter(player_.level().request().level)) return {};
    std::string view = player_.level().interface().GetCurrentInv();
    if (view.empty()) view = player_.level().subroom().GetCurrentSubRoom();
    if (view.empty()) view = player_.CurrentRoom();
    if (view.empty()) return {};
    return view;
  }

  GamePlayer& player_;
  Walker& walker_;
  bool was_switching_ = false;
  bool beyond_the_story_ = false;
};

// An item is opened as soon as it is carried, since few steps of the story lie inside one. One that opens has
// its "+"; another that shares its view, such as the dryer on its manual, is only laid on it.
void OpenItemViews(GamePlayer& player, Walker& walker, const std::set<std::string>& seen) {
  for (const std::string& item : player.Inventory()) {
    const std::string view = "deploy_" + item;
    if (player.scene().Exists(view) && player.scene().Exists(item + "_plus") && !seen.contains(view))
      walker.Approach({.room = std::string(kInsideComplexItem), .zz = view, .zz_gate = item});
  }
}

void InLayout(GamePlayer& player, bool wide) {
  // The layout is a setting, kept across the restarts at the hand-overs.
  if (player.host().display.QueryWideLayout() != wide) player.host().display.ApplyWideLayout(wide);
}

}  // namespace

std::string WalkReplays(const PlayerOptions& options) {
  GamePlayer player(options);
  EnterMainMenu(player);
  const int replays = WinEveryReplay(player, false);
  if (!player.Record().Set(SetId::std).entries.empty())
    throw PlayFailure("A replay has touched the story's progress");
  return fmt::format("levelscr: finished, {0} of {0} replays, {1:.0f} game seconds", replays,
                     player.PlayedSeconds());
}

std::string WalkWholeGame(const PlayerOptions& options, const WalkOptions& walk) {
  const auto start = std::chrono::steady_clock::now();
  GamePlayer player(options);
  Walker walker(player, walk);
  std::vector<std::string> lines{walker.WalkStory()};
  if (player.level().catalog.levels.contains(LevelId::levelext)) lines.push_back(walker.WalkBonusChapter());

  const std::vector<std::string> events = DoneEvents(player);
  player.Settle();
  PassNotice(player);
  const int replays = WinEveryReplay(player, walk.restart_every_step);
  if (DoneEvents(player) != events) throw PlayFailure("A replay has touched the story's progress");
  lines.push_back(fmt::format("levelscr: finished, {0} of {0} replays twice each", replays));

  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  const double played = player.PlayedSeconds();
  lines.push_back(
      fmt::format("all: finished, {} events and {} replays, {:.0f} game seconds in {:.1f} seconds "
                  "({:.0f} to 1)",
                  events.size(), 2 * replays, played, wall.count(), played / wall.count()));
  return fmt::format("{}", fmt::join(lines, "\n"));
}

void WriteGallery(const PlayerOptions& options, const std::string& dir, bool wide) {
  std::filesystem::create_directories(dir);
  const auto file = [&](Name view) { return Cat(dir, "/", view, ".png"); };
  const auto in_layout = [&](GamePlayer& player) { InLayout(player, wide); };

  // Each way starts from the main menu, and the picture is named after its last control.
  const std::initializer_list<std::initializer_list<Name>> ways{
      {"menu_but_play"},
      {"menu_but_gear"},
      {"menu_but_options"},
      {"menu_but_profile"},
      {"menu_but_credits"},
      {"menu_but_sequel"},
      {"menu_but_extra"},
      {"menu_but_extra", "btn_extra_secretroom"},
      {"menu_but_extra", "btn_extra_achievements"},
      {"menu_but_extra", "btn_extra_collectibles"},
      {"menu_but_extra", "btn_extra_collectibles_2"}};
  for (const auto& way : ways) {
    GamePlayer guest(options);
    in_layout(guest);
    EnterMainMenu(guest);
    guest.Shot(file("rm_menu"));
    for (const Name control : way) PressWhenReady(guest, control);
    guest.Wait(3);
    guest.Shot(file(*std::rbegin(way)));
  }

  GamePlayer player(options);
  in_layout(player);
  Walker walker(player);
  StoryViews views(player, walker);
  // A view is pictured the first time that it stands still on top, also inside a puzzle.
  std::set<std::string> seen;
  walker.on_view = [&](const std::string& view) {
    if (seen.insert(view).second) player.Shot(file(view));
  };
  player.after_step = [&] {
    const std::optional<std::string> left = views.Left();
    if (left) player.Shot(file(*left + "_after"));
    const std::optional<std::string> top = views.Still();
    if (top && seen.insert(*top).second) player.Shot(file(*top));
  };
  walker.on_step = [&](const std::string&) {
    if (const std::optional<std::string> top = views.Still()) player.Shot(file(*top + "_after"));
    OpenItemViews(player, walker, seen);
  };
  walker.WalkStory();
  if (player.level().catalog.levels.contains(LevelId::levelext)) walker.WalkBonusChapter();
  player.after_step = nullptr;
}

std::string WalkForKinds(const PlayerOptions& options, bool wide) {
  const auto start = std::chrono::steady_clock::now();
  GamePlayer player(options);
  InLayout(player, wide);
  Walker walker(player);
  StoryViews views(player, walker);
  KindChecks checks(player);
  std::set<std::string> seen;
  const auto look_first = [&] {
    const std::optional<std::string> top = views.Still();
    if (top && seen.insert(*top).second) checks.Look(*top);
  };
  walker.on_view = [&](const std::string& view) {
    if (seen.insert(view).second) checks.Look(view);
  };
  // What moves in a close-up or an item view is also held to its frame, five times a second.
  constexpr int kGlanceEvery = 10;
  int steps = 0;
  player.after_step = [&] {
    look_first();
    if (++steps % kGlanceEvery != 0) return;
    Level& level = player.level();
    std::string open = level.interface().GetCurrentInv();
    if (open.empty() && !level.subroom().IsAnim()) open = level.subroom().GetCurrentSubRoom();
    if (!open.empty() && !level.room().IsSwitching()) checks.Glance(open);
  };
  walker.on_step = [&](const std::string&) {
    checks.AfterStep();
    if (const std::optional<std::string> top = views.Still()) checks.Look(*top);
    OpenItemViews(player, walker, seen);
  };
  walker.before_act = [&](const HintRecord& record) { checks.BeforeAct(record); };
  walker.WalkStory();
  if (player.level().catalog.levels.contains(LevelId::levelext)) walker.WalkBonusChapter();
  player.Settle();
  PassNotice(player);
  views.BeyondTheStory();
  WinEveryReplay(player, false);
  player.after_step = nullptr;

  const KindVerdict verdict = Judge(checks.Faults(), wide, seen);
  std::vector<std::string> lines;
  lines.reserve(verdict.new_faults.size() + verdict.mended.size() + 1);
  for (const KindFault& fault : verdict.new_faults) lines.push_back(fault.Line());
  for (const std::string& entry : verdict.mended)
    lines.push_back("mended, to be taken off the list: " + entry);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  lines.push_back(fmt::format(
      "kinds: {} views looked at, {} faults, {} of them still to be mended, in {:.1f} seconds", seen.size(),
      checks.Faults().size(), checks.Faults().size() - verdict.new_faults.size(), wall.count()));
  std::string report = fmt::format("{}", fmt::join(lines, "\n"));
  if (!verdict.new_faults.empty()) throw PlayFailure(report);
  return report;
}

}  // namespace qm
