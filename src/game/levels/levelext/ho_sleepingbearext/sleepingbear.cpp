// The bear asleep by the mine entrance, snowed in among what the miners and the campers left behind. Six of
// those things will not keep still: each keeps turning into something else and back, and has to be caught.
// Then a strip of six pictures, five in view, asks for six more; each find flies to its picture, which goes,
// and the strip closes up behind it. A press on the bear only makes it stir.
#include <optional>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/common/task_strip.h"
#include "game/levels/levelext/searches.h"
#include "game/rules/audio.h"
#include "game/shared/interface/widget_types.h"
#include "platform/base/random.h"

namespace qm {
namespace {

using namespace steps;

// Of each kind, the things that change and the things on the strip.
constexpr int kEach = 6;
constexpr int kAllTasks = 2 * kEach;
constexpr double kStripScale = 0.8;
// A change holds for 1.5 to 3 s, in tenths, drawn afresh each time.
constexpr int kShortestHold = 15;
constexpr int kLongestHold = 30;
constexpr double kCrossFadeSeconds = 0.5;
constexpr double kHolderFadeSeconds = 0.6;
constexpr double kPictureHoldSeconds = 0.8;
constexpr double kPictureGoneSeconds = 1.0;
// The panel crops the strip to the five in view.
constexpr TaskStrip::Layout kStrip{.first_x = -190,
                                   .pitch = 96,
                                   .in_view = 5,
                                   .slide_seconds = 0.4,
                                   .slide_curve = kEaseBoth,
                                   .hides_out_of_view = false};

std::string Changing(int k) { return Cat("object_", k); }
std::string Pictured(int k) { return Cat("obj_", k); }

class SleepingBear : public HiddenObjectScene {
 public:
  SleepingBear(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "sleepingbearext",
                           .room = "bythemineentranceext",
                           .reward = "inv_dtmicrochipext",
                           .own_panel = true,
                           // The replay goes back to the rotation.
                           .win_cue = variant == Variant::kStory ? "common/audio/aud_danger2_mus" : ""}) {}

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override;
  void Restore() override;
  void OnEnter() override;
  void OnLeave() override;

  std::string Thing(int k) const { return ObjectOf(Changing(k)); }
  std::string Other(int k) const { return Thing(k) + "_replace"; }
  std::string Holder(int k) const { return Node("obj", Changing(k)); }
  std::string Timer(int k) const { return Node("tmr", Changing(k)); }
  std::string Picture(int k) const { return Node("spr", "taskpanel_", Pictured(k)); }
  std::string Counter() const { return Node("txt", "taskpanel_task"); }
  std::string Strip() const { return Node("obj", "taskpanel_items"); }

  int ChangingLeft() const;
  bool SecondPhase() const { return ChangingLeft() == 0; }
  void ShowPhase();
  // The pictures still on the strip, in its order.
  std::vector<TaskStrip::Waiting> StripQueue() const;

  void FindChanging(int k);
  void FindPictured(int k);
  // Turns into the other picture, holds, turns back, holds, and again, until it is found.
  void Change(int k);
  void ChangeBack(int k);
  void CrossFade(int k, double from, Callback then);
  void StopChange(int k);
  void Fly(int k, Point from);
  void CloseStrip(int k);
  void StirBear();
  double Hold() const { return random.Int(kShortestHold, kLongestHold) / 10.0; }

  const TaskStrip strip_{scene, kStrip};
  int flights_ = 0;
};

void SleepingBear::BindHandlers() {
  for (int k = 1; k <= kEach; ++k) {
    OnPress(ObjectOf(Pictured(k)), [this, k] { FindPictured(k); });
    OnPress(Thing(k), [this, k] { FindChanging(k); });
  }
  OnPress(Node("obj", "clk_bear"), [this] { StirBear(); });
  for (int k = 1; k <= kEach; ++k) {
    scene.SetSceneProps(Picture(k), {prop::pos_x = strip_.SlotX(k - 1), prop::scale_x = kStripScale,
                                     prop::scale_y = kStripScale});
    SetInput(ObjectOf(Pictured(k)), strip_.InView(k - 1));
  }
  AddSubscriber(win_event(), [this] {
    // The microchip is what the untuned detector was missing.
    if (entry().done && !IsReplay()) RunSteps(*this, {Badge("inv_untuneddetectorext", true)});
  });
}

TaskList SleepingBear::Tasks() const {
  TaskList tasks;
  for (int k = 1; k <= kEach; ++k) {
    tasks.push_back(Task(Pictured(k)));
    tasks.push_back(Task(Changing(k)));
  }
  return tasks;
}

void SleepingBear::OnFirstOpening() {
  std::vector<std::string> changing;
  for (int k = 1; k <= kEach; ++k) changing.push_back(Changing(k));
  entry().fields.Set("morph", changing);
  entry().fields.Set("count", kEach);
}

int SleepingBear::ChangingLeft() const {
  int left = 0;
  for (int k = 1; k <= kEach; ++k) left += IsFound(Changing(k)) ? 0 : 1;
  return left;
}

// The found things themselves are gone by now; their holders and pictures go with them.
void SleepingBear::Restore() {
  for (int k = 1; k <= kEach; ++k) {
    if (IsFound(Changing(k)) && scene.Exists(Holder(k)))
      scene.SetSceneProps(Holder(k), {prop::alp = 0, prop::input = false});
    if (!IsFound(Pictured(k))) continue;
    for (const std::string& node : {ObjectOf(Pictured(k)) + "_cl", Picture(k)})
      if (scene.Exists(node)) scene.DestroySceneNode(node);
  }
}

void SleepingBear::OnEnter() {
  audio().EnvPlay({"common/audio/levelext/aud_sleepingbear_env"}, 1);
  ShowPhase();
}

// A change left running would go on where nobody sees it; the next visit starts each afresh.
void SleepingBear::OnLeave() {
  for (int k = 1; k <= kEach; ++k) StopChange(k);
}

void SleepingBear::ShowPhase() {
  if (!SecondPhase()) {
    scene.SetSceneProps(Strip(), {prop::visible = false});
    scene.SetSceneProps(Counter(), {prop::visible = true, prop::alp = 1, prop::scale_x = 1,
                                    prop::param0 = Cat(ChangingLeft())});
    for (int k = 1; k <= kEach; ++k) {
      if (scene.Exists(ObjectOf(Pictured(k)))) SetInput(ObjectOf(Pictured(k)), false);
      if (!IsFound(Changing(k))) Change(k);
    }
    return;
  }
  scene.SetSceneProps(Counter(), {prop::visible = false, prop::alp = 0, prop::scale_x = 0});
  scene.SetSceneProps(Strip(), {prop::visible = true});
  strip_.Pack(StripQueue());
}

std::vector<TaskStrip::Waiting> SleepingBear::StripQueue() const {
  std::vector<TaskStrip::Waiting> queue;
  for (int k = 1; k <= kEach; ++k) {
    if (!IsFound(Pictured(k))) queue.push_back({Picture(k), ObjectOf(Pictured(k))});
  }
  return queue;
}

void SleepingBear::Change(int k) {
  if (!scene.Exists(Thing(k)) || IsFound(Changing(k))) return;
  scene.SetSceneProps(Holder(k), {prop::input = true});
  scene.SetSceneProps(Thing(k), {prop::alp = 0, prop::input = true});
  scene.SetSceneProps(Other(k), {prop::alp = 1});
  CrossFade(k, 0, [this, k] { ChangeBack(k); });
}

void SleepingBear::ChangeBack(int k) {
  if (!scene.Exists(Thing(k)) || IsFound(Changing(k))) return;
  scene.SetSceneProps(Thing(k), {prop::alp = 1});
  scene.SetSceneProps(Other(k), {prop::alp = 0});
  CrossFade(k, 1, [this, k] { Change(k); });
}

// A timer carries the cycle, so that nothing waits for its fades.
void SleepingBear::CrossFade(int k, double from, Callback then) {
  const double hold = Hold();
  const double to = 1 - from;
  scene.TweenProperty(Thing(k), Channel::alp,
                      {{0, kLinear, from}, {hold, kLinear, from}, {hold + kCrossFadeSeconds, kLinear, to}});
  scene.TweenProperty(Other(k), Channel::alp,
                      {{0, kLinear, to}, {hold, kLinear, to}, {hold + kCrossFadeSeconds, kLinear, from}});
  DelayFunc(hold + kCrossFadeSeconds, std::move(then), Holder(k), Timer(k));
}

void SleepingBear::StopChange(int k) {
  if (scene.Exists(Timer(k))) scene.DestroySceneNode(Timer(k));
  for (const std::string& node : {Thing(k), Other(k)})
    if (scene.Exists(node)) scene.StopTween(node, Channel::alp);
}

// Caught, it shows what it really is as it goes.
void SleepingBear::FindChanging(int k) {
  StopChange(k);
  scene.SetSceneProps(Thing(k), {prop::alp = 1});
  Find(Changing(k));
  entry().fields.Set("count", ChangingLeft());
  scene.SetSceneProps(Counter(), {prop::param0 = Cat(ChangingLeft())});
  SetInput(Holder(k), false);
  Fade(Holder(k), 1, 0, kHolderFadeSeconds);
  if (SecondPhase()) ShowPhase();
}

// One at a time: the input waits for the picture to go.
void SleepingBear::FindPictured(int k) {
  const std::string object = ObjectOf(Pictured(k));
  const Point from = scene.GetNodePosition(object, InterfaceWidget_Top_Name);
  Find(Pictured(k));
  Lock(true);
  if (scene.Exists(object + "_cl")) scene.DestroySceneNode(object + "_cl");
  scene.TweenProperty(Picture(k), Channel::alp,
                      {{0, kLinear, 1}, {kPictureHoldSeconds, kLinear, 1}, {kPictureGoneSeconds, kLinear, 0}},
                      [this, k] {
                        CloseStrip(k);
                        // The last find leaves the input to the completion.
                        if (FoundCount() < kAllTasks) Lock(false);
                      });
  scene.PlayClip(Node("anm", "taskpanel_", Pictured(k), "_picture"), "flash");
  Fly(k, from);
}

// A flash and a trail of smoke from the thing to its picture on the strip.
void SleepingBear::Fly(int k, Point from) {
  const std::string suffix = Cat("_", ++flights_);
  const std::string carrier = Node("obj", "fly", suffix);
  const std::string target = Node("obj", "fly_target", suffix);
  scene.DuplicateNode(Node("obj", "fly"), suffix, /*deep=*/true, InterfaceWidget_Top_Name);
  scene.SetSceneProps(carrier, {prop::pos_x = from.x, prop::pos_y = from.y, prop::input = false});
  // The picture goes before the flight may land, so the flight makes for the spot where it stood.
  scene.CreateSceneNode(target, NodeKind::obj);
  scene.SetNodeParent(target, Strip());
  const NodeProps& picture = scene.Props(Picture(k));
  scene.SetSceneProps(target, {prop::pos_x = picture.pos_x, prop::pos_y = picture.pos_y});
  scene.FlyItemCommand({.obj_name = carrier, .toobj_name = target, .end_trig = [this, carrier, target] {
                          for (const std::string& node : {carrier, target})
                            if (scene.Exists(node)) scene.DestroySceneNode(node);
                        }});
}

// The pictures after the gap slide one slot left; one that comes into view makes its thing findable.
void SleepingBear::CloseStrip(int k) {
  if (scene.Exists(Picture(k))) scene.DestroySceneNode(Picture(k));
  strip_.Slide(StripQueue(), [this] { strip_.Pack(StripQueue()); });
}

void SleepingBear::StirBear() {
  const std::string resting = Node("anm", "bear_static");
  const std::string stirring = Node("anm", "bear_clk");
  Lock(true);
  ShowBbt("bbt_sleepingbearext_bear_sleep");
  PlaySfx("common/audio/levelext/aud_xx_bear1");
  scene.SetSceneProps(resting, {prop::alp = 0});
  scene.SetSceneProps(stirring, {prop::alp = 1});
  scene.PlayClip(stirring, "bear_click", [this, resting, stirring] {
    Lock(false);
    scene.SetSceneProps(resting, {prop::alp = 1, prop::frame = 0});
    scene.SetSceneProps(stirring, {prop::alp = 0});
  });
}

}  // namespace

std::unique_ptr<Place> MakeSleepingBear(Level& level, Variant variant) {
  return std::make_unique<SleepingBear>(level, variant);
}

}  // namespace qm
