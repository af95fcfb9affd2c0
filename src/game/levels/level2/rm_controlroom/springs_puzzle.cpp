#include "game/levels/level2/rm_controlroom/springs_puzzle.h"

#include "game/rules/hints.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kWin = "win_springs";
constexpr Name kView = "obj_cabinet_mmg";
constexpr Name kOpenArea = "obj_cabinet_clk_open";
constexpr Name kCloseArea = "obj_cabinet_clk_close";
constexpr Name kHintTarget = "obj_cabinet_mmg_hnt";
constexpr double kFadeSeconds = 0.3;
constexpr double kPressedFrame = 800;

// Where each spring stands in the view, for the hint marker.
constexpr std::array<Point, SpringsOrder::kSprings> kSpringPlaces{{{-142, -88}, {-91, -88}, {146, -82}}};

std::string Spring(int spring) { return Cat("anm_cabinet_mmg_spring_", spring); }
std::string PressArea(int spring) { return Cat("obj_cabinet_mmg_clk_spring_", spring); }

}  // namespace

SpringsPuzzle::SpringsPuzzle(Level& level, StoryRoom& room, Spot& cabinet)
    : Module(level), win(room.When(kWin, cabinet)) {
  for (int spring = 1; spring <= SpringsOrder::kSprings; ++spring) {
    HoverCursor(PressArea(spring), CURSOR_HAND);
    OnPress(PressArea(spring), [this, spring] { ClkSpring(spring); });
  }
  OnPress(kOpenArea, [this] { RunLocked(*this, {OpenMmg()}); });
  OnPress(kCloseArea, [this] {
    RunLocked(*this, {Tween(kView, Channel::alp, {{0, kLinear, 1}, {kFadeSeconds, kLinear, 0}})},
              [this] { SetViewOpen(false); });
  });
  cabinet.PreOpen.push_back(Unless({kWin}, {[this] { Restore(); }}));

  win.HintAt(kHintTarget)
      .Zz(Delete("obj_cabinet_mmg_springs", "anm_cabinet_door_xx", kOpenArea),
          Enable("spr_cabinet_ammonia", "spr_cabinet_solvent"), Show("anm_cabinet_open_door"),
          Pose("anm_cabinet_open_door", 700), Set(kView, {prop::scale_x = 0, prop::scale_y = 0}));
}

Step SpringsPuzzle::OpenMmg() {
  return Sequence({[this] { flag_zz_ = true; },
                   Tween(kView, Channel::alp, {{0, kLinear, 0}, {kFadeSeconds, kLinear, 1}}),
                   [this] { SetViewOpen(true); }});
}

void SpringsPuzzle::SetViewOpen(bool open) {
  flag_zz_ = open;
  scene.SetScenePropsBatch({{kView, {prop::input = open}}, {kOpenArea, {prop::input = !open}}});
  // With the view open, the spring goes onto its place; with it shut, onto what opens it.
  hints().hint["use_spring"].use_place = open ? "obj_cabinet_use_spring" : kOpenArea;
}

Fields& SpringsPuzzle::Saved() const { return Entry(kWin).fields; }

// The springs pressed in their turn are saved, so a loaded game finds them still down. Until the second
// spring is in, none can be pressed, so nothing else is sound.
void SpringsPuzzle::Restore() {
  const std::optional<int> saved =
      IsEventDone("use_spring") ? Saved().Int("state", 0, SpringsOrder::kSprings - 1) : std::nullopt;
  order_ = SpringsOrder::FromCount(saved.value_or(0)).value_or(SpringsOrder());
  Saved().Set("state", order_.Count());
  scene.SetSceneProps(kView, {prop::alp = flag_zz_ ? 1 : 0});
  SetViewOpen(flag_zz_);
  ShowSprings();
}

void SpringsPuzzle::ShowSprings() {
  for (int spring = 1; spring <= SpringsOrder::kSprings; ++spring) {
    const bool down = order_.IsDown(spring);
    RunSteps(*this,
             {Pose(Spring(spring), down ? kPressedFrame : 0), Set(PressArea(spring), {prop::input = !down})});
  }
  // The middle spring is the one missing from the lock: its hollow stands empty until it is put in.
  if (!IsEventDone("use_spring")) scene.SetSceneProps(Spring(2), {prop::alp = 0});
  const Point next = kSpringPlaces.at(order_.Next() - 1);
  scene.SetSceneProps(kHintTarget, {prop::pos_x = next.x, prop::pos_y = next.y});
}

void SpringsPuzzle::ClkSpring(int spring) {
  RunLocked(*this, {Sfx("aud_spring1"), Clip(Spring(spring), "compression")}, [this, spring] {
    switch (order_.Push(spring)) {
      case SpringsOrder::Press::kSolved:
        return WinSpring();
      case SpringsOrder::Press::kWrong:
      case SpringsOrder::Press::kRight:
        Saved().Set("state", order_.Count());
        return ShowSprings();
    }
  });
}

void SpringsPuzzle::WinSpring() {
  RunLocked(*this,
            {Sfx("aud_wheels_rotate_cabinet_open"),
             Meanwhile(Tween(kView, Channel::scale_xy,
                             {{0, kLinear, 1, 1}, {1.5, kLinear, 1, 1}, {1.8, kLinear, 0, 0}})),
             Clip("anm_cabinet_mmg_gear", "DoAnim"), Show("anm_cabinet_open_door"),
             Hide("anm_cabinet_door_xx"), Clip("anm_cabinet_open_door", "op_door")},
            [this] { win.Finish(); });
}

}  // namespace qm
