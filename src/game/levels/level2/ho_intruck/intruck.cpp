// Inside the miners' truck, in the dark. A lamp hangs on one of two hooks and lights one half of the truck;
// what lies in the other half cannot be made out until the lamp is hung over it.
#include <array>
#include <span>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level2/searches.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/remarks.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

using namespace steps;

constexpr std::array<Name, 3> kInTheOpen{"camera", "spring", "lamp"};
// By hook: what the lamp lights from there.
constexpr std::array<Name, 5> kGroup1{"helmet", "nut", "car", "bag", "apple"};
constexpr std::array<Name, 4> kGroup2{"brush", "clock", "umbrella", "conserve"};
constexpr std::array<Point, 2> kHookPositions{Point{920, 155}, Point{90, 155}};
constexpr double kMoveSeconds = 0.3;

class InTruck : public HiddenObjectScene {
 public:
  InTruck(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "intruck",
                           .room = "nearmineentrance",
                           .reward = "inv_nuts",
                           // The replay's last find is silent.
                           .win_cue = variant == Variant::kStory ? "common/audio/aud_tention4_mus" : ""}) {}

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override;
  void Restore() override;
  void OnEnter() override;

  // 1 or 2: the hook that the lamp hangs on, and the group that it lights.
  int state() const { return entry().fields.Int("state", 1, 2).value_or(1); }
  static int Other(int hook) { return 3 - hook; }
  std::string Holder(int group) const { return Node("obj", "objects_", group); }
  std::string Hook(int hook) const { return Node("obj", "use_lamp_", hook); }
  std::string HangingLamp(int hook) const { return Node("spr", "lamp_", hook, "_over"); }
  std::string Light(int group) const { return Node("spr", "light_", group); }

  void GetObj();
  void DropObj();
  void Hang(int hook);
  // Shows the lamp on its hook and lights its group, as a saved game left it.
  void ShowState(int hook);
  // The objects of the lit group that are still to be found.
  void SetGroupInput(bool input);
  // Only the lit group's rows are there to be found; the others show in the marked colour.
  void SetTasks();

  const std::string lamp_ = Node("obj", "lamp_1");
  const std::string carried_ = Node("spr", "lamp_over");
};

std::span<const Name> GroupOf(int group) {
  return group == 1 ? std::span<const Name>(kGroup1) : std::span<const Name>(kGroup2);
}

void InTruck::BindHandlers() {
  for (const Name task : kInTheOpen) OnPress(ObjectOf(task), [this, task] { Find(task); });
  for (const int group : {1, 2}) {
    for (const Name task : GroupOf(group)) OnPress(ObjectOf(task), [this, task] { Find(task); });
  }
  scene.SetSceneProps(
      lamp_, {prop::event_startdrag = [this] { GetObj(); }, prop::event_dragdrop = [this] { DropObj(); }});
}

TaskList InTruck::Tasks() const {
  TaskList tasks;
  for (const Name task : kInTheOpen) tasks.push_back(Task(task));
  for (const int group : {1, 2}) {
    for (const Name task : GroupOf(group)) {
      tasks.push_back({.name = std::string(task), .hint = {{{ObjectOf(task)}}, {{Hook(group), lamp_}}}});
    }
  }
  return tasks;
}

void InTruck::OnFirstOpening() {
  entry().fields.Set("state", 1);
  for (const Name task : GroupOf(1)) hidden_objects().SetMarkedTask(id(), task);
}

void InTruck::Restore() { ShowState(state()); }

void InTruck::OnEnter() {
  audio().EnvPlay({Cat("common/audio/level2/aud_ho_", id(), "_env")}, 1);
  SetTasks();
}

void InTruck::GetObj() {
  PlaySfx("common/audio/aud_get");
  scene.SetSceneProps(lamp_, {prop::pos_z = 5});
  scene.SetScenePropsBatch(
      {{carried_, {prop::alp = 1}}, {HangingLamp(1), {prop::alp = 0}}, {HangingLamp(2), {prop::alp = 0}}});
}

void InTruck::DropObj() {
  for (const int hook : {1, 2}) {
    if (state() != hook && scene.DropHitTest(lamp_, Hook(hook))) return Hang(hook);
  }
  remarks().WrongApply();
  scene.SetSceneProps(lamp_, {prop::pos_z = 0});
  ShowState(state());
}

void InTruck::Hang(int hook) {
  PlaySfx("common/audio/level2/aud_replace_lamp");
  SetInput(Holder(hook), true);
  SetInput(Holder(Other(hook)), false);
  SetGroupInput(false);
  // From wherever the player let go of it.
  const NodeProps& dropped = scene.Props(lamp_);
  const Point to = kHookPositions.at(hook - 1);
  RunLocked(*this,
            {Tween(lamp_, Channel::pos_xy,
                   {{0, kLinear, dropped.pos_x, dropped.pos_y}, {kMoveSeconds, kEaseBoth, to.x, to.y}})},
            [this, hook] {
              scene.SetSceneProps(carried_, {prop::alp = 0});
              entry().fields.Set("state", hook);
              scene.SetSceneProps(HangingLamp(hook), {prop::alp = 1});
              RunSteps(*this, {Meanwhile(FadeOut(Light(hook), kMoveSeconds)),
                               FadeIn(Light(Other(hook)), kMoveSeconds)});
              SetGroupInput(true);
              SetTasks();
            });
}

void InTruck::ShowState(int hook) {
  const Point at = kHookPositions.at(hook - 1);
  scene.SetScenePropsBatch({{carried_, {prop::alp = 0}},
                            {lamp_, {prop::pos_x = at.x, prop::pos_y = at.y}},
                            {HangingLamp(hook), {prop::alp = 1}},
                            {HangingLamp(Other(hook)), {prop::alp = 0}},
                            {Light(hook), {prop::alp = 0}},
                            {Light(Other(hook)), {prop::alp = 1}},
                            {Holder(hook), {prop::input = true}},
                            {Holder(Other(hook)), {prop::input = false}}});
  for (const Name task : GroupOf(Other(hook))) {
    if (!IsFound(task)) SetInput(ObjectOf(task), false);
  }
  SetGroupInput(true);
}

void InTruck::SetGroupInput(bool input) {
  for (const Name task : GroupOf(state())) {
    if (!IsFound(task)) SetInput(ObjectOf(task), input);
  }
}

void InTruck::SetTasks() {
  for (const int group : {1, 2}) {
    const bool lit = scene.Props(Holder(group)).input && group == state();
    for (const Name task : GroupOf(group)) {
      if (IsFound(task)) continue;
      if (lit) {
        hidden_objects().UnmarkTask(id(), task);
      } else {
        hidden_objects().SetMarkedTask(id(), task);
        interface().TaskPanelTaskMark(task);
      }
    }
  }
}

}  // namespace

std::unique_ptr<Place> MakeInTruck(Level& level, Variant variant) {
  return std::make_unique<InTruck>(level, variant);
}

}  // namespace qm
