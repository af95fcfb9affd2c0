// The back of the big truck in the backyard. Six things lie in it broken in two, and each half flies to its
// own cell on the thing's sign; a sign whose two cells are lit is done, and the signs after it close up.
#include <array>
#include <map>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/level2/searches.h"
#include "game/rules/hidden_objects.h"
#include "game/shared/interface/widget_types.h"

namespace qm {
namespace {

using namespace steps;

constexpr std::array<Name, 6> kTasks{"ingot", "paint", "shtihel", "forging", "glasses", "key"};
constexpr int kHalves = 2;
constexpr int kAllHalves = kHalves * static_cast<int>(kTasks.size());
constexpr double kSignStep = 105;
constexpr double kCellFadeSeconds = 0.3;
constexpr double kShrinkSeconds = 0.4;
constexpr double kSlideSeconds = 0.6;

class Truck : public HiddenObjectScene {
 public:
  Truck(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "truck",
                           .room = "backyard",
                           .reward = "inv_wheelwrench",
                           .own_panel = true,
                           // The replay's last find is silent.
                           .win_cue = variant == Variant::kStory ? "common/audio/aud_danger2_mus" : ""}) {}

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void Restore() override;

  std::string Half(Name task, int half) const { return Node("spr", task, "_", half); }
  std::string Sign(Name task) const { return Node("spr", "taskpanel_", task); }
  std::string Cell(Name task, int half) const { return Node("spr", "taskpanel_", task, "_", half); }

  void TaskComplete(Name task, int half);
  void Arrive(Name task, int half);
  void CloseSign(Name task);
  // Every sign still up to the right of this one moves one place left: at once, or sliding.
  void CloseGap(Name task, bool slide);

  // The cells lit on each sign since this level was loaded.
  std::map<std::string, int, std::less<>> lit_;
  int flights_ = 0;
};

void Truck::BindHandlers() {
  for (const Name task : kTasks) {
    for (int half = 1; half <= kHalves; ++half)
      OnPress(Half(task, half), [this, task, half] { TaskComplete(task, half); });
  }
}

TaskList Truck::Tasks() const {
  TaskList tasks;
  for (const Name task : kTasks)
    tasks.push_back(
        {.name = std::string(task), .count = kHalves, .hint = {{{Half(task, 1)}}, {{Half(task, 2)}}}});
  return tasks;
}

// A found half's own cell is lit: the record names which half it was.
void Truck::Restore() {
  lit_.clear();
  for (const FindRecord& find : entry().found) {
    const int half = find.object.ends_with("_2") ? 2 : 1;
    scene.SetSceneProps(Cell(find.task, half), {prop::alp = 1});
    ++lit_[find.task];
  }
  // It runs again as the won scene is left, so a sign that is already down stays where it is.
  for (const Name task : kTasks) {
    if (lit_[std::string(task)] < kHalves || scene.Props(Sign(task)).scale_x == 0) continue;
    scene.SetSceneProps(Sign(task), {prop::scale_x = 0, prop::scale_y = 0});
    CloseGap(task, /*slide=*/false);
  }
}

void Truck::TaskComplete(Name task, int half) {
  const std::string object = Half(task, half);
  const Point from = scene.GetNodePosition(object, InterfaceWidget_Top_Name);
  hidden_objects().HoTaskFind(object, task);
  const std::string carrier = Node("obj", "fly_", ++flights_);
  scene.DuplicateNode(Node("obj", "fly"), Cat("_", flights_), /*deep=*/true, InterfaceWidget_Top_Name);
  scene.SetSceneProps(carrier, {prop::pos_x = from.x, prop::pos_y = from.y});
  Lock(true);
  scene.FlyItemCommand(
      {.obj_name = carrier, .toobj_name = Cell(task, half), .end_trig = [this, carrier, task, half] {
         scene.DestroySceneNode(carrier);
         Arrive(task, half);
       }});
}

void Truck::Arrive(Name task, int half) {
  // The last find leaves the input to the completion, which holds it until the player is back in the room.
  if (std::ssize(entry().found) == kAllHalves) return;
  const bool sign_done = ++lit_[std::string(task)] == kHalves;
  RunSteps(*this, {Sfx("common/audio/level2/aud_ins_sign_part"), FadeIn(Cell(task, half), kCellFadeSeconds)},
           [this, task, sign_done] { sign_done ? CloseSign(task) : Lock(false); });
}

void Truck::CloseSign(Name task) {
  RunSteps(*this, {Sfx("common/audio/level2/aud_sign_disap"), Zoom(Sign(task), 1, 0, kShrinkSeconds)},
           [this, task] {
             PlaySfx("common/audio/level2/aud_signs_moves");
             CloseGap(task, /*slide=*/true);
           });
}

void Truck::CloseGap(Name task, bool slide) {
  const double gap_x = scene.Props(Sign(task)).pos_x;
  std::vector<std::string> moving;
  for (const Name other : kTasks) {
    const NodeProps& sign = scene.Props(Sign(other));
    if (sign.scale_x != 0 && sign.pos_x > gap_x) moving.push_back(Sign(other));
  }
  if (!slide) {
    for (const std::string& sign : moving)
      scene.SetSceneProps(sign, {prop::pos_x = scene.Props(sign).pos_x - kSignStep});
    return;
  }
  Steps slides;
  for (const std::string& sign : moving) {
    const double x = scene.Props(sign).pos_x;
    slides.push_back(
        Meanwhile(Tween(sign, Channel::pos_x, {{0, kLinear, x}, {kSlideSeconds, kLinear, x - kSignStep}})));
  }
  slides.push_back(Wait(kSlideSeconds));
  RunSteps(*this, slides, [this] { Lock(false); });
}

}  // namespace

std::unique_ptr<Place> MakeTruck(Level& level, Variant variant) {
  return std::make_unique<Truck>(level, variant);
}

}  // namespace qm
