// The survivalists' tent. The task panel holds a strip of the twelve parts' silhouettes, five in view, and
// only a part whose silhouette is in view can be picked; each find closes the strip up behind it and brings
// the next silhouette in. The parts make up the crossbow's arrow.
#include <vector>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/task_strip.h"
#include "game/levels/levelext/searches.h"
#include "game/rules/audio.h"

namespace qm {
namespace {

constexpr int kParts = 12;
constexpr double kStepSeconds = 0.3;
constexpr TaskStrip::Layout kStrip{
    .first_x = -200, .pitch = 110, .in_view = 5, .slide_seconds = kStepSeconds};

std::string TaskName(int part) { return Cat("part_", part); }

class InTent : public HiddenObjectScene {
 public:
  InTent(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "intentext",
                           .room = "survivalscampext",
                           .reward = "inv_crossbowarrowext",
                           .own_panel = true}) {}

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void Restore() override;
  void OnEnter() override;
  void OnLeave() override;

  std::string Silhouette(Name task) const { return Node("spr", "taskpanel_", task); }
  // The tasks of the strip's silhouettes, in the strip's order.
  std::vector<std::string> StripTasks() const;
  // Those still waiting: neither found nor shrinking away, and not `but`.
  std::vector<TaskStrip::Waiting> Queue(Name but = "") const;
  bool IsGone(Name task) const { return scene.Props(Silhouette(task)).scale_x == 0; }

  void TaskComplete(int part);
  void SetTaskPanel();

  const std::string strip_node_ = Node("obj", "taskpanel_objects");
  const TaskStrip strip_{scene, kStrip};
};

void InTent::BindHandlers() {
  for (int part = 1; part <= kParts; ++part)
    OnPress(ObjectOf(TaskName(part)), [this, part] { TaskComplete(part); });
  // With the arrow, the crossbow has something to take.
  AddSubscriber(win_event(), [this] {
    if (!IsReplay() && entry().done)
      scene.SetSceneProps("inv_crossbowwithoutarrowext_plus",
                          {prop::res = "assets/levels/common/common_res/plus"});
  });
}

TaskList InTent::Tasks() const {
  TaskList tasks;
  for (int part = 1; part <= kParts; ++part) tasks.push_back(Task(TaskName(part)));
  return tasks;
}

// The found parts are gone by now; their silhouettes go with them, and the strip closes up on entry.
void InTent::Restore() {
  for (const FindRecord& find : entry().found) {
    if (const std::string silhouette = Silhouette(find.task); scene.Exists(silhouette))
      scene.SetSceneProps(silhouette, {prop::scale_x = 0, prop::scale_y = 0});
  }
}

void InTent::OnEnter() {
  audio().EnvPlay({"common/audio/levelext/aud_intent_env"}, 1);
  SetTaskPanel();
}

void InTent::OnLeave() {
  if (!IsReplay() && entry().done) audio().PlayMusEnv("common/audio/aud_danger1_mus", false);
}

std::vector<std::string> InTent::StripTasks() const {
  std::vector<std::string> tasks;
  if (!scene.Exists(strip_node_)) return tasks;
  const std::string prefix = Silhouette("");
  for (const std::string& child : scene.GetNodeFamily(strip_node_).children) {
    if (child.starts_with(prefix)) tasks.push_back(child.substr(prefix.size()));
  }
  return tasks;
}

std::vector<TaskStrip::Waiting> InTent::Queue(Name but) const {
  std::vector<TaskStrip::Waiting> queue;
  for (const std::string& task : StripTasks()) {
    if (task != but && !IsGone(task) && !IsFound(task)) queue.push_back({Silhouette(task), ObjectOf(task)});
  }
  return queue;
}

void InTent::TaskComplete(int part) {
  const std::string task = TaskName(part);
  const std::string silhouette = Silhouette(task);
  SetInput(ObjectOf(task), false);
  Lock(true);
  scene.TweenProperty(silhouette, Channel::croprect_w,
                      {{0, kLinear, 2}, {0.2, kLinear, 2}, {kStepSeconds, kLinear, 100}});
  // Every silhouette behind the found one slides one slot along; the first that waited out of view shows as
  // it comes into the last slot.
  strip_.Slide(Queue(task));
  scene.TweenProperty(silhouette, Channel::scale_xy, {{0, kLinear, 1, 1}, {kStepSeconds, kLinear, 0, 0}},
                      [this, task, silhouette] {
                        scene.SetSceneProps(silhouette, {prop::croprect_w = 100});
                        Lock(false);
                        Find(task);
                        SetTaskPanel();
                      });
}

// The silhouettes left are packed from the first slot, and only the parts of the five in view take input.
// Every entry and every find ends here, so a slide that was cut short still comes to rest on its slot.
void InTent::SetTaskPanel() {
  for (const std::string& task : StripTasks()) {
    if (scene.Exists(ObjectOf(task))) SetInput(ObjectOf(task), false);
  }
  strip_.Pack(Queue());
}

}  // namespace

std::unique_ptr<Place> MakeInTent(Level& level, Variant variant) {
  return std::make_unique<InTent>(level, variant);
}

}  // namespace qm
