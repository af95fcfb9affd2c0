// Vuviv's shop. Twelve things queue on a strip of pictures, and only the five in view can be picked.
#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/common/task_strip.h"
#include "game/levels/level1/searches.h"

namespace qm {
namespace {

using namespace steps;

constexpr int kStripParts = 12;
constexpr int kLastPart = kStripParts + 1;
constexpr double kSlideSeconds = 0.3;
// The slots in view stand at -200, -90, 20, 130 and 240; the sixth, at 350, is out of view.
constexpr TaskStrip::Layout kStrip{
    .first_x = -200, .pitch = 110, .in_view = 5, .slide_seconds = kSlideSeconds};

std::string TaskName(int part) { return Cat("part_", part); }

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
  void SetTaskPanel();
  void LastTask();

  // The parts still to find, but for `but`, in the order of their slots.
  std::vector<TaskStrip::Waiting> Queue(int but = 0) const;
  std::string Picture(int part) const { return Node("spr", "taskpanel_", TaskName(part)); }

  const TaskStrip strip_{scene, kStrip};
};

void BotanicShop::BindHandlers() {
  for (int part = 1; part <= kStripParts; ++part)
    OnPress(ObjectOf(TaskName(part)), [this, part] { TaskComplete(part); });
  // The thirteenth part has no picture on the strip, so its press goes straight to Find.
  OnPress(ObjectOf(TaskName(kLastPart)), [this] { Find(TaskName(kLastPart)); });
}

TaskList BotanicShop::Tasks() const {
  TaskList tasks;
  for (int part = 1; part <= kLastPart; ++part) tasks.push_back(Task(TaskName(part)));
  return tasks;
}

// Parts count from 1, so the default 0 leaves none out.
std::vector<TaskStrip::Waiting> BotanicShop::Queue(int but) const {
  std::vector<TaskStrip::Waiting> queue;
  for (int part = 1; part <= kStripParts; ++part) {
    if (part != but && !IsFound(TaskName(part))) queue.push_back({Picture(part), ObjectOf(TaskName(part))});
  }
  return queue;
}

void BotanicShop::TaskComplete(int part) {
  // The part is not marked found yet, so it is left out by its number. If part 2 is the first
  // find, part 6 slides from 350 to 240 and comes into view.
  strip_.Slide(Queue(part));
  // The zoom lasts as long as the slide, so the strip has closed up by the time SetTaskPanel packs
  // it.
  RunLocked(*this, {InputOff(ObjectOf(TaskName(part))), Zoom(Picture(part), 1, 0, kSlideSeconds)},
            [this, part] {
              Find(TaskName(part));
              SetTaskPanel();
            });
}

void BotanicShop::SetTaskPanel() {
  const std::vector<TaskStrip::Waiting> queue = Queue();
  // With all twelve found there is nothing left to pack. OnEnter comes this way too, so a search
  // entered at this point shows the last task.
  if (queue.empty()) return LastTask();
  // Pack touches only the waiting pictures, so the found ones have to be hidden here.
  for (int part = 1; part <= kStripParts; ++part) scene.SetSceneProps(Picture(part), {prop::alp = 0});
  strip_.Pack(queue);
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
