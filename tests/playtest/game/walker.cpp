#include "playtest/game/walker.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "game/shared/interface/interface.h"
#include "game/shared/names.h"
#include "game/shared/room.h"
#include "playtest/game/chapters.h"
#include "playtest/game/front_end.h"
#include "playtest/game/solvers.h"

namespace qm {
namespace {

constexpr Name kSkipButton = "obj_int_button_skip_button";
constexpr int kMostTries = 12;
constexpr int kMostStages = 3;
constexpr int kMovesBeforeLeaving = 2;

HintRecord RecordOf(const Collectible& thing) {
  HintRecord record{.type = HintType::get, .room = Cat("rm_", thing.room)};
  if (thing.close_up.empty()) {
    record.get_obj =
        Cat("spr_", thing.room, Contains(thing.event, "morph") ? "_collect_morph_item" : "_collect_item");
  } else {
    record.zz = Cat("zz_", thing.close_up);
    record.zz_gate = Cat("gzz_", thing.room, "_", thing.close_up);
    record.get_obj = Cat("spr_", thing.close_up, "_collect");
  }
  return record;
}

// The items in any order, each with its counter.
std::set<std::string> Belongings(GamePlayer& player) {
  std::set<std::string> items;
  for (const std::string& item : player.Inventory()) {
    const NodeProps* counter = player.scene().GetSceneProps(Cat("txt_", item, "_count"));
    items.insert(counter ? Cat(item, " x", counter->text) : item);
  }
  return items;
}

void AddPressable(GamePlayer& player, const std::string& node, std::set<std::string>& found) {
  const NodeProps& props = player.scene().Props(node);
  // Something shrunk to nothing cannot be pressed, whatever its input says.
  const bool is_drawn = props.visible && props.scale_x != 0 && props.scale_y != 0;
  if (!props.input || !props.active || !is_drawn || Contains(node, "_morph") || Contains(node, "_int_"))
    return;
  if ((props.event_mdown || props.drag) && !node.starts_with("#")) found.insert(node);
  for (const std::string& child : player.scene().GetNodeFamily(node).children)
    AddPressable(player, child, found);
}

// What takes presses in the view that is on top.
std::set<std::string> Pressable(GamePlayer& player, const std::string& view) {
  std::set<std::string> found;
  AddPressable(player, view, found);
  return found;
}

void RequireSame(Name what, const std::set<std::string>& before, const std::set<std::string>& after) {
  std::vector<std::string> differences;
  std::ranges::set_symmetric_difference(before, after, std::back_inserter(differences));
  if (!differences.empty())
    throw PlayFailure(fmt::format("A restart changed {}: {}", what, fmt::join(differences, " ")));
}

}  // namespace

Walker::Walker(GamePlayer& player, WalkOptions options)
    : player_(player), options_(std::move(options)), random_(options_.seed.value_or(0)) {
  if (!options_.shots_dir.empty()) std::filesystem::create_directories(options_.shots_dir);
}

bool Walker::IsDone(Name event) {
  // In a chapter, its own record; outside, the record of the chapter whose event it is.
  LevelId level = player_.level().request().level;
  if (!FindChapter(level)) {
    if (const WalkedChapter* owner = ChapterWithEvent(event)) level = owner->level;
  }
  const auto& entries = player_.Record().Set(SetOf(level)).entries;
  const auto found = entries.find(event);
  return found != entries.end() && found->second.done;
}

const WalkedChapter& Walker::Chapter() {
  const WalkedChapter* chapter = FindChapter(player_.level().request().level);
  if (!chapter) throw PlayFailure("The story has been left for " + player_.CurrentRoom());
  return *chapter;
}

void Walker::WalkUntil(Name event) {
  const WalkedChapter* target = ChapterWithEvent(event);
  if (!target) throw PlayFailure(Cat("There is no event ", event));
  if (!player_.level().catalog.levels.contains(target->level))
    throw PlayFailure(Cat("The game has no ", ToString(target->level), " yet"));
  if (!FindChapter(player_.level().request().level)) {
    // The bonus chapter is begun from the menu of a won story; anything else from a first boot.
    const bool story_won = player_.Record().Set(SetId::std).common.gamewin;
    if (target->level == LevelId::levelext && story_won) {
      StartBonusChapter(player_, options_.mode);
    } else {
      NewGame(player_, options_.mode);
    }
  }
  PassOverlays();
  while (Chapter().level < target->level) {
    const WalkedChapter& passed = Chapter();
    WalkInChapter(passed.last_event);
    ReachNextChapter(passed);
    if (passed.next_level == LevelId::menu) {
      StartBonusChapter(player_, options_.mode);
      PassOverlays();
    }
  }
  WalkInChapter(event);
}

void Walker::WalkInChapter(Name event) {
  while (!IsDone(event)) {
    const Task task = Choose();
    try {
      Play(task);
    } catch (const PlayFailure& failure) {
      if (!options_.shots_dir.empty()) player_.Shot(options_.shots_dir + "/failure.png");
      const Interface& hud = player_.level().interface();
      throw PlayFailure(fmt::format("At {} in {} (overlay '{}', input {}): {}", task.event,
                                    player_.CurrentRoom(), hud.GetIntShown(),
                                    hud.IsLocked() ? "locked" : "unlocked", failure.what()));
    }
  }
}

void Walker::ReachNextChapter(const WalkedChapter& passed) {
  if (passed.next_level == LevelId::menu) WatchTheCredits();
  player_.WaitUntil(
      [&] {
        return player_.level().request().level != passed.level && !player_.level().room().IsSwitching();
      },
      "the next chapter");
  const SetCommon& story = player_.Record().Set(SetOf(passed.level)).common;
  if (passed.next_level == LevelId::menu) {
    if (!story.gamewin || player_.CurrentRoom() != passed.next_room)
      throw PlayFailure(fmt::format("The end of {} led to {} with the game {}", ToString(passed.level),
                                    player_.CurrentRoom(), story.gamewin ? "won" : "not won"));
    RequireNotice(passed.notice);
    return;
  }
  if (story.chapter != passed.next_level || story.currentroom != passed.next_room)
    throw PlayFailure(fmt::format("The end of {} left the story in {} at '{}'", ToString(passed.level),
                                  ToString(story.chapter), story.currentroom));
  PassOverlays();
}

// The menu tells once what the win has opened, when the game has it.
void Walker::RequireNotice(Name notice) {
  constexpr Name kText = "txt_dialog_common";
  // A game without the bonus chapter does not tell of it.
  if (notice == "bonusunlock" && !player_.level().catalog.levels.contains(LevelId::levelext)) return;
  const std::string expected = Cat("str_dialog_common_", notice);
  player_.WaitUntil(
      [&] {
        return player_.scene().Exists(kText) && player_.scene().Props(kText).text == expected &&
               player_.CanPress("dialog_common_button_center");
      },
      "the notice " + expected);
}

// The story ends in the credits. A walk with a seed leaves them by their button once it shows; one
// without watches them to the end.
void Walker::WatchTheCredits() {
  constexpr Name kQuit = "obj_credits_btn_quit";
  constexpr double kRollSeconds = 240;
  player_.WaitUntil([&] { return player_.CurrentRoom() == kCredits; }, "the credits");
  if (options_.seed) {
    player_.WaitUntil([&] { return player_.CanPress(kQuit); }, "the credits' button");
    player_.Press(kQuit);
  }
  player_.WaitUntil([&] { return player_.level().request().level == LevelId::menu; },
                    "the end of the credits", kRollSeconds);
}

std::string Walker::WalkChapter() {
  const LevelId level = options_.chapter;
  const WalkedChapter* chapter = FindChapter(level);
  if (!chapter) throw PlayFailure(Cat("There is no chapter ", ToString(level)));
  WalkUntil(chapter->quest().front().event);
  const auto start = std::chrono::steady_clock::now();
  const double played_before = player_.PlayedSeconds();
  WalkUntil(chapter->last_event);
  const std::vector<QuestRow> quest = chapter->quest();
  for (const QuestRow& row : quest) {
    if (!IsDone(row.event)) throw PlayFailure("The chapter ended without " + row.event);
  }
  ReachNextChapter(*chapter);
  const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
  const double played = player_.PlayedSeconds() - played_before;
  const std::string left = options_.leave_puzzles
                               ? fmt::format(", {} puzzles left half done on the way", left_midway_.size())
                               : "";
  return fmt::format(
      "{0}: finished, {1} of {1} events, {2:.0f} game seconds in {3:.2f} seconds ({4:.0f} to 1){5}",
      ToString(level), quest.size(), played, wall.count(), played / wall.count(), left);
}

std::string Walker::WalkStory() {
  std::vector<std::string> lines;
  for (const WalkedChapter& chapter : WalkedChapters()) {
    if (!player_.level().catalog.levels.contains(chapter.level)) break;
    options_.chapter = chapter.level;
    lines.push_back(WalkChapter());
    // The story's end is the menu, and a won game.
    if (chapter.next_level == LevelId::menu || !player_.level().catalog.levels.contains(chapter.next_level))
      break;
    player_.Restart();
    ContinueGame(player_);
    if (player_.CurrentRoom() != chapter.next_room)
      throw PlayFailure(fmt::format("Continue after the end of {} opened {}, not {}", ToString(chapter.level),
                                    player_.CurrentRoom(), chapter.next_room));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

std::string Walker::WalkBonusChapter() {
  options_.chapter = LevelId::levelext;
  return WalkChapter();
}

std::vector<Walker::Task> Walker::OpenTasks() {
  Level& level = player_.level();
  const std::vector<QuestRow>& quest = level.game.progress_names_room;
  // A player comes to a room's steps once they have found the way into it, not before.
  std::set<std::string> unentered;
  for (const QuestRow& row : quest) {
    if (row.event.starts_with("opn_") && !IsDone(row.event))
      unentered.insert(Cat("rm_", GetObjectName(row.event)));
  }
  std::vector<Task> tasks;
  std::vector<Task> rooms;
  for (const QuestRow& row : quest) {
    if (!level.progress().IsOpenTask(row)) continue;
    const bool is_entry = row.event.starts_with("opn_");
    if (!is_entry && unentered.contains(row.room)) continue;
    (is_entry ? rooms : tasks).push_back({row.event, *level.hints().Find(row.event)});
  }
  const WalkedChapter& chapter = Chapter();
  for (const ResumedFilm& film : chapter.resumed_films) {
    const HintRecord* view = level.hints().Find(film.begun_by);
    if (view && IsDone(film.begun_by) && !IsDone(film.event))
      tasks.push_back({std::string(film.event), *view});
  }
  // Rooms are entered on the way to what lies in them, unless all else has been done on the way.
  if (tasks.empty()) tasks = std::move(rooms);
  if (!chapter.way_back.empty() && std::ranges::count(tasks, chapter.way_back, &Task::event) > 0)
    std::erase_if(tasks, [&](const Task& task) { return task.record.room == chapter.way_back_from; });
  // Before the point of no return, or else at the chapter's end, the collectibles are gathered.
  const Name last_chance =
      chapter.point_of_no_return.empty() ? chapter.last_event : chapter.point_of_no_return;
  const auto last = std::ranges::find(tasks, last_chance, &Task::event);
  if (last == tasks.end()) return tasks;

  const Task held_back = *last;
  tasks.erase(last);
  for (const Collectible& thing : chapter.collectibles) {
    if (!IsDone(thing.event)) tasks.push_back({std::string(thing.event), RecordOf(thing)});
  }
  return tasks.empty() ? std::vector{held_back} : tasks;
}

Walker::Task Walker::Choose() {
  const std::vector<Task> tasks = OpenTasks();
  if (tasks.empty()) throw PlayFailure("Nothing is left to do in " + player_.CurrentRoom());
  const std::set<std::string> before = std::exchange(open_before_, {});
  for (const Task& task : tasks) open_before_.insert(task.event);

  // A puzzle with a screen of its own is played to its end.
  for (const Task& task : tasks) {
    if (IsOnItsScreen(task)) return task;
  }
  // A person finishes the puzzle, or puts down the paper, that the last step has brought up.
  for (const Task& task : tasks) {
    const bool follows_on = task.record.type == HintType::click || task.event.starts_with("win_") ||
                            (task.record.type == HintType::get &&
                             task.record.zz == player_.level().subroom().GetCurrentSubRoom());
    if (follows_on && !before.contains(task.event) && (options_.seed || task.event.starts_with("win_")))
      return task;
  }
  const Task& chosen = tasks[options_.seed ? random_() % tasks.size() : 0];
  // A puzzle in a close-up takes the inventory away while it is on screen: what is used there waits for its
  // win.
  if (chosen.record.type == HintType::use && !chosen.record.zz.empty()) {
    const auto puzzle = std::ranges::find_if(tasks, [&](const Task& task) {
      return task.event.starts_with("win_") && task.record.zz == chosen.record.zz;
    });
    if (puzzle != tasks.end()) return *puzzle;
  }
  return chosen;
}

// Its hint may point at what opens the screen, such as an item whose view leads there.
bool Walker::IsOnItsScreen(const Task& task) {
  const std::string& room = player_.CurrentRoom();
  if (task.record.zz == room) return true;
  const std::string puzzle = task.event.starts_with("win_") ? task.event.substr(std::size("win_") - 1) : "";
  return !puzzle.empty() && (room == "ho_" + puzzle || room == "mg_" + puzzle);
}

void Walker::Play(const Task& task) {
  // Some records move their target as the player gets nearer.
  const auto now = [&] {
    const HintRecord* record = player_.level().hints().Find(task.event);
    return Task{task.event, record ? *record : task.record};
  };
  for (int tries = 0; !IsDone(task.event); ++tries) {
    if (tries == kMostTries) throw PlayFailure("It does not get done");
    if (!IsOnItsScreen(task)) Approach(now().record);
    if (interrupt && interrupt()) return;
    if (!IsDone(task.event)) {
      const Task current = now();
      if (before_act) before_act(current.record);
      Act(current);
    }
    if (interrupt && interrupt()) return;
    PassOverlays();
  }
  if (!options_.shots_dir.empty())
    player_.Shot(fmt::format("{}/{:03}_{}.png", options_.shots_dir, ++steps_, task.event));
  if (on_step) on_step(task.event);
  // Once the credits roll the story is won, and a restart leads to the menu like their end.
  if (options_.restart_every_step && player_.level().request().level == options_.chapter &&
      player_.CurrentRoom() != kCredits)
    CheckRestart(task);
}

void Walker::Act(const Task& task) {
  const HintRecord& record = task.record;
  if (const Solver solver = FindSolver(task.event)) {
    // A mode without skips has its puzzles solved, also in a walk that skips.
    const bool skips = options_.skip_puzzles && player_.Record().Allows(&CustomMode::skip);
    if (!skips || !player_.CanPress(kSkipButton)) return Solve(solver, task);
    // A puzzle of several stages is skipped a stage at a time, the button recharging in between.
    const Interface& hud = player_.level().interface();
    for (int stage = 0; stage < kMostStages && !IsDone(task.event); ++stage) {
      player_.WaitUntil([&] { return IsDone(task.event) || hud.ButtonSkipGetTime() <= 0; },
                        "the skip button to charge", 600);
      if (IsDone(task.event)) break;
      player_.Press(kSkipButton);
      player_.WaitUntil([&] { return IsDone(task.event) || hud.ButtonSkipGetTime() > 0; },
                        "the skip to take");
    }
    player_.WaitUntil([&] { return IsDone(task.event); }, "the skipped puzzle's win");
  } else if (record.type == HintType::use) {
    if (record.inv_obj.starts_with("inv_")) ReachItem(record.inv_obj);
    player_.Drag(record.inv_obj, record.use_place);
  } else {
    // A hint may point at a mark that lies on the thing to press.
    const std::string& target = record.type == HintType::get ? record.get_obj : record.use_place;
    const NodeProps& props = player_.scene().Props(target);
    props.event_mdown ? Touch(target) : player_.Press(player_.scene().GetNodePosition(target));
  }
}

// Thrown out of a solver, between two moves, to leave its puzzle half done.
struct HalfDone {};

void Walker::Solve(const Solver& solver, const Task& task) {
  const bool leaves = options_.leave_puzzles && player_.level().request().level == options_.chapter &&
                      !left_midway_.contains(task.event);
  if (!leaves) return solver(player_);
  const int moves_before = player_.Releases();
  const std::function<void()> after_step = player_.after_step;
  player_.after_step = [&] {
    if (after_step) after_step();
    if (player_.Releases() >= moves_before + kMovesBeforeLeaving && !player_.IsButtonDown() &&
        player_.InputIsFree() && !IsDone(task.event))
      throw HalfDone{};
  };
  try {
    solver(player_);
    player_.after_step = after_step;
  } catch (const HalfDone&) {
    player_.after_step = after_step;
    left_midway_.insert(task.event);
    LeaveMidway(task);
  } catch (...) {
    player_.after_step = after_step;
    throw;
  }
}

// Every other puzzle is left by its way out, the rest by closing the game; the next try comes back to it.
void Walker::LeaveMidway(const Task& task) {
  const std::string& room = task.record.room;
  const bool in_a_view =
      player_.level().subroom().IsInSubRoom() || !player_.level().interface().GetCurrentInv().empty();
  const bool on_its_own_screen = room != kInsideComplexItem && player_.CurrentRoom() != room;
  if (left_midway_.size() % 2 == 1 && (in_a_view || on_its_own_screen)) {
    CloseViewsBut({});
    if (on_its_own_screen) TravelTo(room);
  } else {
    RestartAndContinue();
  }
  PassOverlays();
}

void Walker::RestartAndContinue() {
  const SetId set = SetOf(Chapter().level);
  player_.Restart();
  ContinueGame(player_, set);
}

void Walker::CheckRestart(const Task& task) {
  std::string view = player_.level().interface().GetCurrentInv();
  if (view.empty()) view = player_.level().subroom().GetCurrentSubRoom();
  const bool is_in_own_view = view == task.record.zz && !view.empty();
  if (view.empty()) view = player_.CurrentRoom();
  const std::set<std::string> items = Belongings(player_);
  const std::set<std::string> pressable = Pressable(player_, view);
  const std::vector<QuestRow> quest = Chapter().quest();
  const auto done = [&] {
    return std::ranges::count_if(quest, [&](const QuestRow& row) { return IsDone(row.event); });
  };
  const auto done_before = done();
  const auto is_open = [&](const InnerView& inner) {
    return player_.scene().Exists(inner.opener) && player_.scene().Props(inner.view).input;
  };
  std::vector<InnerView> open_views;
  std::ranges::copy_if(Chapter().inner_views, std::back_inserter(open_views), is_open);

  RestartAndContinue();
  PassOverlays();
  if (done() != done_before) return;  // A scene that was due has played.
  RequireSame("the inventory", items, Belongings(player_));
  if (is_in_own_view) {
    // A close-up that is finished has lost its gate, or rests it while nothing is left in it; one inside it
    // may lose its own as the outer one opens.
    if (!player_.scene().Exists(task.record.zz_gate) || !player_.scene().Props(task.record.zz_gate).active)
      return;
    HintRecord outer = task.record;
    outer.subzz.clear();
    outer.subzz_gate.clear();
    Approach(outer);
    if (!task.record.subzz_gate.empty()) {
      if (!player_.scene().Exists(task.record.subzz_gate)) return;
      Approach(task.record);
    }
    for (const InnerView& inner : open_views) {
      if (!is_open(inner)) Press(inner.opener);
    }
  }
  if (is_in_own_view || view == player_.CurrentRoom()) RequireSame(view, pressable, Pressable(player_, view));
}

}  // namespace qm
