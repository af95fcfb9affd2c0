// Ruzazo's broken hairdryer, opened on the manual wherever the player happens to be. Ten parts go back into
// their places, each only into its own; three lamps are switched on; then the cover closes over it all, and
// the hairdryer works again.
#include <array>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/common/steps.h"
#include "game/levels/levelext/searches.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/rules/remarks.h"
#include "game/shared/chapter.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;

constexpr int kParts = 10;
constexpr int kLamps = 3;
constexpr int kAllTasks = kParts + kLamps + 1;
constexpr Name kCover = "last";
// The two parts that go in by a clip of their own; the others simply show in place.
constexpr int kNozzle = 1;
constexpr int kToggle = 6;
constexpr double kShowSeconds = 0.3;
constexpr double kClipEndFrame = 600;
constexpr double kLiftedDepth = 5;
// A fitted part is recorded under this name, which no node bears, so that the list leaves the part alone.
constexpr Name kFittedPrefix = "obj_dioramas_use_";

std::string PartTask(int n) { return Cat("itm", n); }
std::string LampTask(int n) { return Cat("lamp_", n); }

std::string_view PartSound(int n) {
  if (n == kNozzle) return "common/audio/levelext/aud_ins_metal_cap";
  if (n == kToggle) return "common/audio/levelext/aud_ins_red_button";
  return n >= 9 ? "common/audio/levelext/aud_ins_wires" : "common/audio/levelext/aud_ins_smal_chip";
}

class HairdryerAdjustment : public HiddenObjectScene {
 public:
  HairdryerAdjustment(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "hairdryeradjustmentext",
                           .room = "lillyhouseext",
                           .reward = "inv_workinghairdryerext",
                           .own_panel = true,
                           .win_cue = variant == Variant::kStory ? "common/audio/aud_danger1_mus"
                                                                 : "common/audio/aud_tention1_mus"}) {}

  void Open() override;

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void Restore() override;
  void OnEnter() override;

  std::string Part(int n) const { return Node("spr", PartTask(n)); }
  std::string Shadow(int n) const { return Part(n) + "_shadow"; }
  std::string Area(int n) const { return Node("obj", "use_", PartTask(n)); }
  std::string Fitted(int n) const { return Part(n) + "_used"; }
  std::string Switch(Name task) const { return Node("obj", "clk_", task); }
  std::string Nozzle() const { return Node("anm", "nozzle"); }
  std::string Toggle() const { return Node("anm", "toggle"); }

  void StartDrag(int n);
  void DropPart(int n);
  void PressSwitch(Name task);
  void Found(Name object, Name task);
  // What a finished step leaves on screen, at once.
  void ShowDone(Name task);
  void OfferCover();
};

void HairdryerAdjustment::BindHandlers() {
  for (int n = 1; n <= kLamps; ++n) OnPress(Switch(LampTask(n)), [this, n] { PressSwitch(LampTask(n)); });
  OnPress(Switch(kCover), [this] { PressSwitch(kCover); });
  for (int n = 1; n <= kParts; ++n) {
    scene.SetSceneProps(
        Part(n), {prop::drag = true, prop::input = true, prop::event_startdrag = [this, n] { StartDrag(n); },
                  prop::event_dragdrop = [this, n] { DropPart(n); }});
    HoverCursor(Part(n), CURSOR_HAND);
  }
  if (IsReplay()) return;
  // Outside the scene the hint leads to the manual, which opens it.
  hints().hint[win_event()] = {.type = HintType::win,
                               .room = std::string(kInsideComplexItem),
                               .zz = "deploy_inv_hairdryerext",
                               .zz_gate = "inv_hairdryermanualext"};
  AddSubscriber(win_event(), [this] {
    if (entry().done) RunSteps(*this, {Remove("inv_hairdryermanualext")});
  });
}

TaskList HairdryerAdjustment::Tasks() const {
  TaskList tasks;
  for (int n = 1; n <= kLamps; ++n) tasks.push_back({.name = LampTask(n), .hint = {{{Switch(LampTask(n))}}}});
  tasks.push_back({.name = std::string(kCover), .hint = {{{Switch(kCover)}}}});
  for (int n = 1; n <= kParts; ++n) tasks.push_back({.name = PartTask(n), .hint = {{{Area(n), Part(n)}}}});
  return tasks;
}

// Every step found before this level was loaded; it runs again as the won scene is left, when little of this
// is left to do.
void HairdryerAdjustment::Restore() {
  for (const FindRecord& find : entry().found) ShowDone(find.task);
}

void HairdryerAdjustment::OnEnter() {
  audio().EnvPlay({"common/audio/levelext/aud_hairdryeradjustment_env"}, 1);
  OfferCover();
}

void HairdryerAdjustment::Open() {
  scene.SetSceneProps(name(), {prop::color_r = 1, prop::color_g = 1, prop::color_b = 1});
}

void HairdryerAdjustment::StartDrag(int n) {
  PlaySfx("common/audio/aud_get");
  scene.SetSceneProps(Part(n), {prop::pos_z = kLiftedDepth});
  scene.SetSceneProps(Shadow(n), {prop::alp = 0});
}

void HairdryerAdjustment::DropPart(int n) {
  if (!subroom().ApplyObj(Part(n), Area(n), DropContext::kRoom)) {
    scene.SetSceneProps(Part(n), {prop::pos_z = 0});
    scene.SetSceneProps(Shadow(n), {prop::alp = 1});
    remarks().WrongApply();
    return;
  }
  scene.SetSceneProps(Part(n), {prop::alp = 0, prop::input = false});
  Steps fit{Sfx(PartSound(n))};
  if (n == kNozzle || n == kToggle) {
    const std::string clip = n == kNozzle ? Nozzle() : Toggle();
    fit.push_back(Show(clip));
    fit.push_back(Clip(clip, n == kNozzle ? "nozzle" : "toggle"));
  } else {
    fit.push_back(FadeIn(Fitted(n), kShowSeconds));
  }
  RunLocked(*this, fit, [this, n] { Found(Cat(kFittedPrefix, PartTask(n)), PartTask(n)); });
}

void HairdryerAdjustment::PressSwitch(Name task) {
  const std::string lit = Node("spr", task);
  Steps steps;
  if (task == kCover) {
    steps = {Sfx("common/audio/levelext/aud_close_plast_cover1"), Clip(Node("anm", "cover"), "cover")};
  } else if (task == LampTask(kLamps)) {
    steps = {Sfx("common/audio/levelext/aud_turn_detail"),
             Together(FadeIn(lit + "_fin", kShowSeconds), FadeOut(lit + "_start", kShowSeconds))};
  } else {
    steps = {Sfx("common/audio/levelext/aud_clk_lamp"), FadeIn(lit, kShowSeconds)};
  }
  SetInput(Switch(task), false);
  RunLocked(*this, steps, [this, task = std::string(task)] { Found(Switch(task), task); });
}

void HairdryerAdjustment::Found(Name object, Name task) {
  hidden_objects().HoTaskFind(object, task, /*no_animation=*/true);
  // The hairdryer is whole again; the bonus chapter goes on from it.
  if (FoundCount() == kAllTasks && !IsReplay()) SetEventDone("get_workinghairdryerext");
  ShowDone(task);
  OfferCover();
}

void HairdryerAdjustment::ShowDone(Name task) {
  for (int n = 1; n <= kParts; ++n) {
    if (task != PartTask(n)) continue;
    if (n == kNozzle || n == kToggle) {
      RunSteps(*this, {Pose(n == kNozzle ? Nozzle() : Toggle(), kClipEndFrame)});
    } else {
      scene.SetSceneProps(Fitted(n), {prop::alp = 1});
    }
    for (const std::string& node : {Area(n), Part(n), Shadow(n)})
      if (scene.Exists(node)) scene.DestroySceneNode(node);
    return;
  }
  for (int n = 1; n <= kLamps; ++n) {
    if (task != LampTask(n)) continue;
    const std::string lit = Node("spr", task);
    if (n == kLamps) {
      scene.SetSceneProps(lit + "_fin", {prop::alp = 1});
      if (scene.Exists(lit + "_start")) scene.DestroySceneNode(lit + "_start");
    } else {
      scene.SetSceneProps(lit, {prop::alp = 1});
    }
    if (scene.Exists(Switch(task))) scene.DestroySceneNode(Switch(task));
  }
}

// The cover closes only over a hairdryer with everything else done.
void HairdryerAdjustment::OfferCover() {
  if (FoundCount() == kAllTasks - 1 && scene.Exists(Switch(kCover))) SetInput(Switch(kCover), true);
}

}  // namespace

std::unique_ptr<Place> MakeHairdryerAdjustment(Level& level, Variant variant) {
  return std::make_unique<HairdryerAdjustment>(level, variant);
}

void SetBackHo(const Module& caller, Name room) {
  constexpr Name kBack = "spr_hairdryeradjustmentext_back";
  // A game without the scene has nothing to set.
  if (!caller.scene.Exists(kBack)) return;
  caller.scene.SetSceneProps(kBack,
                             {prop::res = Cat("assets/levels/levelext/ho_hairdryeradjustmentext/", room)});
}

}  // namespace qm
