// The water mill by the river, turning again. A while after each opening a feather drifts down from the loft
// onto the millstone and a toy boat sails into the window, and there they stay until found; the miller's key
// hangs on his tool board and is out of reach until the four tools that belong there are found.
#include <algorithm>
#include <array>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level3/searches.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

using namespace steps;

constexpr int kTaskCount = 12;
constexpr int kKeyTask = 12;
// The tools of the board, whose outlines fill in as they are found.
constexpr std::array<int, 4> kBoardTasks{8, 9, 10, 11};
constexpr double kRevealSeconds = 0.3;
constexpr double kLevelsWait = 5.0;

// A thing that waits out of sight, then comes in by its clip and stays where the clip leaves it.
struct Cycle {
  int task;
  double wait;
};
constexpr std::array<Cycle, 2> kCycles{{{.task = 1, .wait = 4.0}, {.task = 7, .wait = 6.0}}};

std::string TaskName(int n) { return Cat("task_", n); }

class Mill : public HiddenObjectScene {
 public:
  Mill(Level& level, Variant variant)
      : HiddenObjectScene(level, variant, {.base = "mill", .room = "river", .reward = "inv_fishingrod"}) {}

  void Open() override;

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override;
  void Restore() override;
  void OnEnter() override;
  void OnLeave() override;

  std::string Timer(const Cycle& cycle) const { return Node("tmr", TaskName(cycle.task)); }
  std::string Clip(const Cycle& cycle) const { return Node("anm", TaskName(cycle.task)); }
  std::string Dummy(const Cycle& cycle) const { return Node("spr", "dummy", TaskName(cycle.task)); }
  std::string Object(int n) const { return ObjectOf(TaskName(n)); }

  void TaskComplete(int n);
  // The two steps of a cycle: the wait, ending in the coming.
  void Hide(const Cycle& cycle);
  void Show(const Cycle& cycle);
  void EndCycle(const Cycle& cycle);
  void TimerLevels();
  void LevelsShow();
  void LastTask();
};

void Mill::BindHandlers() {
  for (int n = 1; n <= kTaskCount; ++n) OnPress(Object(n), [this, n] { TaskComplete(n); });
  AddSubscriber(win_event(), [this] {
    if (!entry().done || IsReplay()) return;
    // The bucket and the rod by the river were only the mill's, seen from outside.
    for (const Name picture : {"spr_river_mill_ho_bucket", "spr_river_mill_ho_fishingrod"})
      if (scene.Exists(picture)) scene.DestroySceneNode(picture);
  });
}

// Until a cycle's thing has come, the hint points at the place where it will come.
TaskList Mill::Tasks() const {
  TaskList tasks;
  for (int n = 1; n <= kTaskCount; ++n) {
    const auto cycle = std::ranges::find(kCycles, n, &Cycle::task);
    TaskRecord task = cycle == kCycles.end() ? Task(TaskName(n)) : Task(TaskName(n), {Dummy(*cycle)});
    task.marked = cycle != kCycles.end() || n == kKeyTask;
    tasks.push_back(std::move(task));
  }
  return tasks;
}

void Mill::OnFirstOpening() {
  for (const Cycle& cycle : kCycles) hidden_objects().SetMarkedTask(id(), TaskName(cycle.task));
  hidden_objects().SetMarkedTask(id(), TaskName(kKeyTask));
  for (const int n : kBoardTasks) entry().fields.Set(TaskName(n), false);
  entry().fields.Set(TaskName(kKeyTask), false);
}

// The found things are gone by now; a found feather or boat takes its clip and its place with it.
void Mill::Restore() {
  for (const int n : kBoardTasks) {
    if (IsFound(TaskName(n))) scene.SetSceneProps(Node("spr", TaskName(n), "_big"), {prop::alp = 1});
  }
  for (const Cycle& cycle : kCycles) {
    if (IsFound(TaskName(cycle.task))) EndCycle(cycle);
  }
}

void Mill::OnEnter() {
  audio().EnvPlay({"common/audio/level3/aud_mill_env"}, 1);
  LastTask();
}

// Every visit begins with the feather and the boat away.
void Mill::Open() {
  for (const Cycle& cycle : kCycles) Hide(cycle);
  TimerLevels();
}

// A cycle runs only while the scene is open: a wait or a clip that went on would bring its thing in with
// nobody there to see it come. The next opening starts both afresh.
void Mill::OnLeave() {
  for (const Cycle& cycle : kCycles) {
    if (IsFound(TaskName(cycle.task))) continue;
    scene.SetSceneProps(Timer(cycle), {prop::playing = false, prop::time = 0});
    scene.SetSceneProps(Clip(cycle), {prop::playing = false, prop::frame = 0});
  }
  if (entry().done && !IsReplay()) audio().PlayMusEnv("common/audio/aud_tention4_mus");
}

void Mill::TaskComplete(int n) {
  const std::string task = TaskName(n);
  Find(task);
  if (const auto cycle = std::ranges::find(kCycles, n, &Cycle::task); cycle != kCycles.end())
    EndCycle(*cycle);
  if (n >= kBoardTasks.front()) entry().fields.Set(task, true);
  LastTask();
  if (const std::string big = Node("spr", task, "_big"); scene.Exists(big))
    RunSteps(*this, {FadeIn(big, kRevealSeconds)});
}

void Mill::Hide(const Cycle& cycle) {
  const std::string task = TaskName(cycle.task);
  if (IsFound(task)) return;
  hidden_objects().SetMarkedTask(id(), task);
  interface().TaskPanelTaskMark(task);
  SetInput(Object(cycle.task), false);
  SetInput(Dummy(cycle), true);
  scene.SetSceneProps(Timer(cycle), {prop::time = cycle.wait, prop::endtrig = [this, &cycle] { Show(cycle); },
                                     prop::playing = true});
}

void Mill::Show(const Cycle& cycle) {
  const std::string task = TaskName(cycle.task);
  if (IsFound(task)) return;
  hidden_objects().UnmarkTask(id(), task);
  SetInput(Object(cycle.task), true);
  SetInput(Dummy(cycle), false);
  scene.SetSceneProps(Clip(cycle), {prop::playing = true});
}

// The find has already taken the thing out of its clip, into the flash of the list.
void Mill::EndCycle(const Cycle& cycle) {
  for (const std::string& node : {Timer(cycle), Clip(cycle), Dummy(cycle)})
    if (scene.Exists(node)) scene.DestroySceneNode(node);
}

void Mill::TimerLevels() {
  scene.SetSceneProps(
      Node("tmr", "levels_1"),
      {prop::time = kLevelsWait, prop::endtrig = [this] { LevelsShow(); }, prop::playing = true});
}

void Mill::LevelsShow() {
  scene.SetSceneProps(Node("anm", "levels_1"),
                      {prop::endtrig = [this] { TimerLevels(); }, prop::playing = true});
}

// The key comes off its hook once the four tools hang beside it.
void Mill::LastTask() {
  const auto found = [this](int n) { return IsFound(TaskName(n)); };
  if (!std::ranges::all_of(kBoardTasks, found) || found(kKeyTask)) return;
  hidden_objects().UnmarkTask(id(), TaskName(kKeyTask));
  SetInput(Object(kKeyTask), true);
}

}  // namespace

std::unique_ptr<Place> MakeMill(Level& level, Variant variant) {
  return std::make_unique<Mill>(level, variant);
}

}  // namespace qm
