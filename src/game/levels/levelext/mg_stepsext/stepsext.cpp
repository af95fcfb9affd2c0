// The steps up to Vuviv's frozen attic: once the disk saw is on the panel, four arrow lamps show a run of
// directions and the player repeats it. Each run entered right cuts one step into the ice wall and the view
// climbs with it; the third step reaches the attic.
#include <utility>

#include "game/levels/common/steps.h"
#include "game/levels/levelext/mg_stepsext/arrow_run.h"
#include "game/levels/levelext/puzzles.h"
#include "game/rules/hints.h"
#include "game/rules/item_use.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kSaw = "inv_disksawext";
constexpr double kLampSeconds = 0.8;
constexpr double kLampPause = 0.3;
constexpr double kHoverSeconds = 0.3;
// The pointer's glow on an arrow is a faint one, so that it is not taken for a lamp of the show, which lights
// fully: a pointer left resting on an arrow does not seem to light it in the run.
constexpr double kHoverGlow = 0.25;
constexpr double kPanelSeconds = 0.3;
constexpr double kClimbSeconds = 0.5;
// The panel gives way to the saw, which bites once it is out of sight.
constexpr double kCutDelay = 0.8;

Keyframe Key(double time, double value, Curve curve = kLinear) { return {time, curve, value}; }

class StepsExt : public MiniGameScene {
 public:
  StepsExt(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "stepsext",
                       .room = "lillyhouseext",
                       .next_room = "rm_lillyhouseext",
                       .opens_with = "use_disksawext",
                       .win_cue = "common/audio/aud_danger2_mus"}) {}

  // A new run of the same stage, shown at once.
  void Reset(Name /*event*/) override {
    if (stage_ > StepsStages::kStages) stage_ = 1;
    Draw();
    ShowRun();
  }
  void Skip(Name /*event*/) override { Win(); }

 private:
  void BindHandlers() override;
  void InitStoryRole() override;
  void Restore(const Fields& saved) override;
  void OnEnter() override;

  std::string Panel() const { return Node("obj", "mg"); }
  std::string Start() const { return Node("obj", "start_click"); }
  // The start button takes a press, or is seen greyed out while it does not.
  Step StartTakes(bool on) const;
  // While the lamps show the run, the arrows take no press and are seen greyed out under the lamps.
  Step ArrowsTake(bool on) const;
  std::string Lamp(int arrow) const { return Node("spr", "light_", kArrowNames.at(arrow)); }
  std::string DropPlace() const { return Node("obj", "use_disksawext"); }

  bool use_disksawext();
  void OpenPanel();
  void Draw();
  void ShowRun();
  void Press(int arrow);
  void Glow(int arrow, bool on);
  void CutStep();

  int stage_ = 1;
  ArrowEntry entry_;
  bool restored_ = false;  // Since the chapter was loaded: the scene then stands as it was left.
  bool showing_ = false;
};

void StepsExt::BindHandlers() {
  // The attic window's lantern glimmers above the wall all the time.
  scene.TweenProperty(Node("spr", "light"), Channel::alp,
                      {Key(0, 1), Key(1.2, 0.5, kEaseOut), Key(1.8, 1, kEaseOut)}, {},
                      {.loop = true, .offset = true});
  for (int arrow = 0; arrow < static_cast<int>(kArrowNames.size()); ++arrow) {
    const std::string button = Node("obj", "arrow_click_", kArrowNames.at(arrow));
    OnPress(button, [this, arrow] { Press(arrow); });
    OnHover(
        button, [this, arrow] { Glow(arrow, true); }, [this, arrow] { Glow(arrow, false); });
  }
  OnPress(Start(), [this] { ShowRun(); });
  HoverCursor(Start(), CURSOR_HAND);
  Draw();
  // The replay's panel stands ready from the start.
  if (IsReplay()) OpenPanel();
}

void StepsExt::InitStoryRole() {
  hints().hint["use_disksawext"] = {.type = HintType::use,
                                    .room = "rm_lillyhouseext",
                                    .zz = name(),
                                    .zz_gate = "gmg_lillyhouseext_stepsext",
                                    .inv_obj = std::string(kSaw),
                                    .use_place = DropPlace()};
  item_use().AddUse(kSaw, [this] { return use_disksawext(); });
  // The empty bracket says what it wants and what the chalk lines up the ice are for.
  OnPress(DropPlace(), [this] { ShowBbt("bbt_stepsext_use_disksawext"); });
  const auto when = [this](Name event, Name place, const Steps& steps) {
    AddSubscriber(
        event, [this, steps] { RunSteps(*this, steps); }, place);
  };
  const Step panel = [this] { OpenPanel(); };
  when("use_disksawext", name(), {panel});
  when("use_disksawext", kInstant, {Remove(kSaw)});
  when("use_disksawext_inv", kInstant, {Remove(kSaw)});
  when("use_disksawext_loc", name(), {panel});
}

void StepsExt::OnEnter() {
  // Until the saw has opened the game, each visit begins it at the first stage.
  if (!entry().start) StepsStages::Save(Saved(), 1);
}

// The panel takes the empty board's place on the bracket, which is not seen again when the panel stands
// aside.
void StepsExt::OpenPanel() {
  RunSteps(*this, {DeleteIfExists(DropPlace()), DeleteIfExists(Node("spr", "sign")),
                   Set(Panel(), {prop::alp = 1, prop::input = true})});
}

bool StepsExt::use_disksawext() {
  if (!subroom().ApplyObj(kSaw, DropPlace(), DropContext::kRoom)) return false;
  CallEventHandler("use_disksawext_inv");
  RunLocked(*this, {Sfx("common/audio/levelext/aud_use_disksaw_lillyhouse"), FadeIn(Panel(), kPanelSeconds)},
            [this] {
              SetEventDone("use_disksawext");
              CallEventHandler("use_disksawext_loc");
              Restore(Saved());
              Begin();
            });
  return true;
}

void StepsExt::Restore(const Fields& saved) {
  const int stage = StepsStages::Saved(saved).value_or(1);
  StepsStages::Save(Saved(), stage);
  // Within one run of the chapter the wall, the run and the start button stay as they were left.
  if (std::exchange(restored_, true) && stage == stage_) return;
  stage_ = stage;
  scene.SetSceneProps(Node("obj", "back"), {prop::pos_y = StepsStages::BackY(stage)});
  for (int step = 1; step <= StepsStages::kStages; ++step) {
    scene.SetSceneProps(Node("spr", "step_", step), {prop::alp = step < stage ? 1.0 : 0.0});
    scene.SetSceneProps(Node("vid", "step_", step), {prop::alp = 0});
  }
  RunSteps(*this, {Show(Panel()), Hide(Node("obj", "right")), StartTakes(true)});
  Draw();
}

Step StepsExt::StartTakes(bool on) const {
  constexpr double kGreyedOut = 0.5;
  const double shade = on ? 1 : kGreyedOut;
  return Sequence(
      {on ? InputOn(Start()) : InputOff(Start()),
       Set(Node("anm", "start"), {prop::color_r = shade, prop::color_g = shade, prop::color_b = shade})});
}

Step StepsExt::ArrowsTake(bool on) const {
  constexpr double kGreyedOut = 0.55;
  const double shade = on ? 1 : kGreyedOut;
  Steps arrows;
  for (const Name arrow : kArrowNames)
    arrows.push_back(
        Set(Node("anm", arrow), {prop::color_r = shade, prop::color_g = shade, prop::color_b = shade}));
  return Sequence(arrows);
}

void StepsExt::Draw() { entry_ = ArrowEntry(DrawArrowRun(random, StepsStages::Length(stage_))); }

// The lamps light the run one by one. The show keeps its own time, so that nothing done to a lamp meanwhile
// can hold it up, and the lamps take no hover glow until it has ended.
void StepsExt::ShowRun() {
  showing_ = true;
  for (int arrow = 0; arrow < static_cast<int>(kArrowNames.size()); ++arrow) {
    scene.StopTween(Lamp(arrow), Channel::alp);
    scene.SetSceneProps(Lamp(arrow), {prop::alp = 0});
  }
  Steps show{ArrowsTake(false), Clip(Node("anm", "start"), "DoAnim")};
  for (std::size_t at = 0; at < entry_.run().size(); ++at) {
    if (at > 0) show.push_back(Wait(kLampPause));
    show.insert(show.end(), {StartTakes(false), Sfx("common/audio/levelext/aud_arrow_light"),
                             Meanwhile(Tween(Lamp(entry_.run()[at]), Channel::alp,
                                             {Key(0, 0), Key(0.3, 1), Key(0.5, 1), Key(kLampSeconds, 0)})),
                             Wait(kLampSeconds)});
  }
  RunLocked(*this, show, [this] {
    showing_ = false;
    RunSteps(*this, {ArrowsTake(true)});
    entry_.Begin();
  });
}

void StepsExt::Glow(int arrow, bool on) {
  SetCursor(on ? CURSOR_HAND : CURSOR_DEFAULT);
  if (showing_) return;
  PlaySfx("common/audio/level1/aud_light_quiet");
  FadeAtPace(Lamp(arrow), on ? kHoverGlow : 0, kHoverSeconds, {}, kEaseOut);
}

void StepsExt::Press(int arrow) {
  RunLocked(*this,
            {Sfx("common/audio/levelext/aud_clk_chip1"), Clip(Node("anm", kArrowNames.at(arrow)), "DoAnim")},
            [this, arrow] {
              switch (entry_.Enter(arrow)) {
                case ArrowEntry::Result::kRight:
                  return;
                case ArrowEntry::Result::kComplete:
                  PlaySfx("common/audio/levelext/aud_green_light");
                  return CutStep();
                case ArrowEntry::Result::kWrong:
                  PlaySfx("common/audio/levelext/aud_error");
                  scene.TweenProperty(Node("spr", "wrong"), Channel::alp,
                                      {Key(0, 0), Key(0.2, 1), Key(0.4, 0), Key(0.6, 1), Key(0.8, 0)});
                  return ShowRun();
              }
            });
}

void StepsExt::CutStep() {
  const int step = stage_;
  const std::string video = Node("vid", "step_", step);
  const std::string back = Node("obj", "back");
  const bool climbs = step < StepsStages::kStages;
  Steps cut;
  if (IsReplay()) cut.push_back(Sfx("common/audio/level2/aud_clk_chip_metal1"));
  cut.insert(cut.end(),
             {Meanwhile(Tween(video, Channel::alp, {Key(0, 0), Key(0.5, 0), Key(kCutDelay, 1)}),
                        Tween(Panel(), Channel::alp, {Key(0, 1), Key(0.5, 1), Key(kCutDelay, 0, kEaseOut)}),
                        Tween(Node("obj", "right"), Channel::alp, {Key(0, 0), Key(0.5, 1, kEaseOut)})),
              Wait(kCutDelay), Sfx("common/audio/levelext/aud_hit_ice"), Show(Node("spr", "step_", step)),
              Movie(video)});
  if (climbs) {
    cut.insert(cut.end(),
               {Sfx("common/audio/levelext/aud_disk_whoosh"),
                Meanwhile(Tween(Panel(), Channel::alp, {Key(0, 0), Key(kClimbSeconds, 1, kEaseOut)}),
                          Tween(video, Channel::alp, {Key(0, 1), Key(kClimbSeconds, 0, kEaseOut)})),
                Tween(back, Channel::pos_y,
                      {Key(0, StepsStages::BackY(step)),
                       Key(kClimbSeconds, StepsStages::BackY(step + 1), kEaseOut)})});
  } else {
    cut.push_back(Tween(Panel(), Channel::alp, {Key(0, 0), Key(kPanelSeconds, 1, kEaseOut)}));
  }
  RunLocked(*this, cut, [this] {
    if (++stage_ > StepsStages::kStages) return Win();
    StepsStages::Save(Saved(), stage_);
    Draw();
    RunSteps(*this, {StartTakes(true), Hide(Node("obj", "right"))});
  });
}

}  // namespace

std::unique_ptr<Place> MakeStepsExt(Level& level, Variant variant) {
  return std::make_unique<StepsExt>(level, variant);
}

void WriteStepsExtStart(Fields& saved) { StepsStages::Save(saved, 1); }

}  // namespace qm
