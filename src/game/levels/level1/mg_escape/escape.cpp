// The escape from the cellar: arrows lead Dororu through the drains to her grandmother's yard.
#include <cmath>

#include "game/levels/common/steps.h"
#include "game/levels/level1/mg_escape/drains.h"
#include "game/levels/level1/puzzles.h"
#include "game/rules/audio.h"

namespace qm {
namespace {

using namespace steps;
using drains::Arrow;

constexpr double kWalkSpeed = 100;  // Field units a second.
constexpr double kStepsFadeSeconds = 0.2;
constexpr double kSkipFadeSeconds = 0.5;
constexpr double kPulseSeconds = 3.5;
constexpr double kPulseLow = 0.6;
constexpr Name kWalkingSound = "common/audio/level1/aud_walking";

// The whole state is the crossing where Dororu stands. An arrow starts Walk, which plays the way
// to the linked crossing; Arrive then either wins or calls StandAt, which saves the crossing, and
// ShowArrows, which offers the ways on from there.
class Escape : public MiniGameScene {
 public:
  Escape(Level& level, Variant variant)
      : MiniGameScene(level, variant, {.base = "escape", .room = "cellar", .next_room = "rm_yard"}) {}

  // The figure is moved to the goal while it is faded out, so the jump is not seen. The arrows go
  // first and are not shown again.
  void Skip(Name /*event*/) override {
    HideArrows();
    RunLocked(*this,
              {FadeOut(dero_, kSkipFadeSeconds), [this] { StandAt(drains::kGoal); },
               FadeIn(dero_, kSkipFadeSeconds), Wait(kSkipFadeSeconds)},
              [this] { Win(); });
  }

 private:
  void BindHandlers() override {
    for (const int light : {1, 2}) {
      // The light falls from 1 to 0.6 in 1.75 seconds and is back at 1 after 3.5, so the loop
      // joins without a jump.
      scene.TweenProperty(
          Node("spr", "light_", light), Channel::alp,
          {{0, kLinear, 1}, {kPulseSeconds / 2, kLinear, kPulseLow}, {kPulseSeconds, kLinear, 1}}, {},
          {.loop = true});
    }
    for (const Arrow arrow : drains::kArrows) {
      OnPress(Button(arrow), [this, arrow] { Walk(arrow); });
      OnHover(
          Button(arrow), [this, arrow] { Highlight(arrow, true); },
          [this, arrow] { Highlight(arrow, false); });
    }
  }

  void Restore(const Fields& saved) override {
    // Without a usable saved crossing the walk begins at crossing 20.
    StandAt(saved.Int("state", 1, drains::kCrossings).value_or(drains::kStart));
    ShowArrows();
  }

  std::string Button(Arrow arrow) const { return Node("obj", "arrows_", static_cast<int>(arrow)); }

  void Highlight(Arrow arrow, bool lit) const {
    SelectPointerImage(lit ? CURSOR_HAND : CURSOR_DEFAULT);
    scene.SetSceneProps(Node("spr", "arrow_", static_cast<int>(arrow), "_light"), {prop::alp = lit ? 1 : 0});
  }

  Point PositionOf(int crossing) const {
    const NodeProps& marker = scene.Props(Node("obj", "cross_", crossing));
    return {marker.pos_x, marker.pos_y};
  }

  // Moves the figure and the group of arrows together. It leaves the arrows as they are, since
  // Skip wants them hidden; other callers follow it with ShowArrows.
  void StandAt(int crossing) {
    crossing_ = crossing;
    Saved().Set("state", crossing);
    const Point at = PositionOf(crossing);
    for (const std::string& node : {dero_, Node("obj", "arrows")})
      scene.SetSceneProps(node, {prop::pos_x = at.x, prop::pos_y = at.y});
  }

  void ShowArrow(Arrow arrow, bool shown) const {
    scene.SetSceneProps(Button(arrow), {prop::alp = shown ? 1 : 0, prop::input = shown});
  }
  void ShowArrows() const {
    for (const Arrow arrow : drains::kArrows) ShowArrow(arrow, drains::Link(crossing_, arrow).has_value());
  }
  void HideArrows() const {
    for (const Arrow arrow : drains::kArrows) ShowArrow(arrow, false);
  }

  void Walk(Arrow arrow) {
    // An arrow takes input only where Link has a value, so value() finds one here.
    const int target = drains::Link(crossing_, arrow).value();
    const Point from = PositionOf(crossing_);
    const Point to = PositionOf(target);
    // Adds the distances across and down, which is the true length for a passage along one axis:
    // 300 units take 3 seconds. A slanting one takes longer, as 30 across and 40 down count as 70,
    // not 50.
    const double seconds = (std::abs(to.x - from.x) + std::abs(to.y - from.y)) / kWalkSpeed;
    HideArrows();
    scene.PlayClip(Node("anm", "dero"), "walk");
    RunLocked(*this,
              {Sfx("common/audio/level1/aud_clk_knob"), Sfx(kWalkingSound),
               Tween(dero_, Channel::pos_xy, {{0, kLinear, from.x, from.y}, {seconds, kLinear, to.x, to.y}})},
              [this, target] { Arrive(target); });
  }

  void Arrive(int crossing) {
    audio().StopAudio(AudioChannel::sfx, kWalkingSound, kStepsFadeSeconds);
    scene.PlayClip(Node("anm", "dero"), "stand");
    // The goal is not saved as a crossing here; the saved state stays at the crossing before it.
    if (crossing == drains::kGoal) return Win();
    StandAt(crossing);
    ShowArrows();
  }

  const std::string dero_ = Node("obj", "dero");
  int crossing_ = drains::kStart;
};

}  // namespace

std::unique_ptr<Place> MakeEscape(Level& level, Variant variant) {
  return std::make_unique<Escape>(level, variant);
}

void WriteEscapeStart(Fields& saved) { saved.Set("state", drains::kStart); }

}  // namespace qm
