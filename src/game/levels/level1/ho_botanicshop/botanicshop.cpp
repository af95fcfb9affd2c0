// Vuviv's shop. Twelve things queue on a strip of pictures, and only the five in view can be picked.
#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level1/searches.h"

namespace qm {
namespace {

using namespace steps;

constexpr int kStripParts = 12;
constexpr int kLastPart = kStripParts + 1;
constexpr int kSlotsInView = 5;
constexpr double kFirstSlotX = -200;
constexpr double kSlotStep = 110;
constexpr double kSlideSeconds = 0.3;

std::string TaskName(int part) { return Cat("part_", part); }
double SlotX(int slot) { return kFirstSlotX + kSlotStep * slot; }

class BotanicShop : public HiddenObjectScene {
 public:
  BotanicShop(Level& level, Variant variant)
      : HiddenObjectScene(
            level, variant,
            {.base = "botanicshop", .room = "street", .reward = "inv_plant", .own_panel = true}) {}

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnEnter() override { SetTaskPanel(); }

  void TaskComplete(int part);
  void MoveTasks(int found_part);
  void SetTaskPanel();
  void LastTask();

  // The parts still to find, in the order of their slots.
  std::vector<int> Queue() const;
  std::string Picture(int part) const { return Node("spr", "taskpanel_", TaskName(part)); }
};

void BotanicShop::BindHandlers() {
  for (int part = 1; part <= kStripParts; ++part)
    OnPress(ObjectOf(TaskName(part)), [this, part] { TaskComplete(part); });
  OnPress(ObjectOf(TaskName(kLastPart)), [this] { Find(TaskName(kLastPart)); });
}

TaskList BotanicShop::Tasks() const {
  TaskList tasks;
  for (int part = 1; part <= kLastPart; ++part) tasks.push_back(Task(TaskName(part)));
  return tasks;
}

std::vector<int> BotanicShop::Queue() const {
  std::vector<int> queue;
  for (int part = 1; part <= kStripParts; ++part) {
    if (!IsFound(TaskName(part))) queue.push_back(part);
  }
  return queue;
}

void BotanicShop::TaskComplete(int part) {
  MoveTasks(part);
  RunLocked(*this, {InputOff(ObjectOf(TaskName(part))), Zoom(Picture(part), 1, 0, kSlideSeconds)},
            [this, part] {
              Find(TaskName(part));
              SetTaskPanel();
            });
}

void BotanicShop::MoveTasks(int found_part) {
  int slot = 0;
  for (const int part : Queue()) {
    if (part == found_part) continue;
    scene.SetSceneProps(Picture(part), {prop::alp = slot < kSlotsInView});
    scene.TweenProperty(
        Picture(part), Channel::pos_x,
        {{0, kLinear, scene.Props(Picture(part)).pos_x}, {kSlideSeconds, kLinear, SlotX(slot)}});
    ++slot;
  }
}

void BotanicShop::SetTaskPanel() {
  const std::vector<int> queue = Queue();
  if (queue.empty()) return LastTask();
  for (int part = 1; part <= kStripParts; ++part) scene.SetSceneProps(Picture(part), {prop::alp = 0});
  for (int slot = 0; slot < std::ssize(queue); ++slot) {
    const bool in_view = slot < kSlotsInView;
    scene.SetSceneProps(Picture(queue[slot]), {prop::pos_x = SlotX(slot), prop::alp = in_view});
    SetInput(ObjectOf(TaskName(queue[slot])), in_view);
  }
}

void BotanicShop::LastTask() {
  RunSteps(*this, {Hide(Node("obj", "taskpanel_objects")), Show(Node("txt", "taskpanel_last")),
                   InputOn(ObjectOf(TaskName(kLastPart)))});
}

}  // namespace

std::unique_ptr<Place> MakeBotanicShop(Level& level, Variant variant) {
  return std::make_unique<BotanicShop>(level, variant);
}

}  // namespace qm
