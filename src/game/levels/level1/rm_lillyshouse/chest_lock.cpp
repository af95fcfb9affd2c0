/*
 * Shows three symbol wheels, turns one on each press and opens the chest when none is wrong. The
 * rules live in SymbolWheels; this code draws their state, saves it and plays the clips. Until the
 * win, Restore rebuilds the wheels before each opening, a press turns and redraws, and the last
 * right turn leads to Chest_WinAnim and win_.Finish.
 */
#include "game/levels/level1/rm_lillyshouse/chest_lock.h"

#include "game/rules/hints.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kWin = "win_chest";
constexpr Name kHintTarget = "obj_chest_hnt";
constexpr double kBlinkSeconds = 0.6;
constexpr double kSlideSeconds = 0.3;

std::string Wheel(int wheel) { return Cat("anm_chest_click_", wheel); }
std::string PressArea(int wheel) { return Cat("obj_chest_clk_", wheel); }
std::string Runner(int symbol) {
  return Cat("assets/levels/level1/rm_lillyshouse/zz_chest/layers/runner_", symbol);
}

Step Slide(int wheel, Point from, Point to) {
  return Tween(Wheel(wheel), Channel::pos_xy,
               {{0, kLinear, from.x, from.y}, {kSlideSeconds, kLinear, to.x, to.y}});
}

}  // namespace

ChestLock::ChestLock(StoryRoom& room, Spot& chest) : Module(room.level), win_(room.When(kWin, chest)) {
  for (int wheel = 1; wheel <= SymbolWheels::kWheels; ++wheel) {
    HoverCursor(PressArea(wheel), CURSOR_HAND);
    OnPress(PressArea(wheel), [this, wheel] { Chest_ClkObj(wheel); });
  }
  // Runs ahead of the opening, so the wheels are already right when the close-up appears. Once won
  // it is skipped, as the wheels have been deleted by then.
  chest.PreOpen.push_back(Unless({kWin}, {[this] { Restore(); }}));
  hints().hint[std::string(kWin)] = {.type = HintType::win,
                                     .room = room.name(),
                                     .zz = chest.name,
                                     .zz_gate = chest.gate,
                                     .use_place = std::string(kHintTarget)};
  win_.Loc(Delete("spr_lillyshouse_chest_close"), Show("spr_lillyshouse_chest_open"))
      .Zz(Enable("spr_chest_shovel", "spr_chest_nippers"), Pose("anm_chest_door_open", 600),
          Delete("anm_chest_door_xx", Wheel(1), Wheel(2), Wheel(3), "spr_chest_over_mmg",
                 "obj_chest_clk_chest"));
}

// The wheels are kept in the fields of the win event's own entry.
Fields& ChestLock::Saved() const { return Entry(kWin).fields; }

// The wheels are saved from the first opening on.
void ChestLock::Restore() {
  // A missing or unfit state yields new wheels. So does a solved one, where LastWrongWheel is
  // empty: nothing would be left to turn, yet the win would not have been played.
  const auto cycles = Saved().Grid("state", 1, SymbolWheels::kHighestSymbol, SymbolWheels::kWheels,
                                   SymbolWheels::kSymbolsPerWheel);
  const auto wheels = cycles ? SymbolWheels::FromCycles(*cycles) : std::nullopt;
  wheels_ = wheels && wheels->LastWrongWheel() ? *wheels : SymbolWheels();
  Saved().Set("state", wheels_.ToCycles());
  ChestUpdate();
}

void ChestLock::ChestUpdate() {
  for (int wheel = 1; wheel <= SymbolWheels::kWheels; ++wheel) {
    // Back at frame 0 the wheel looks as it did at the end of its turn, because the symbols are
    // exchanged in the same go: the new front one and the one after it.
    scene.SetSceneProps(Wheel(wheel), {prop::frame = 0});
    scene.SetSceneProps(Cat("spr_chest_icon_", wheel, "_1"), {prop::res = Runner(wheels_.Front(wheel))});
    scene.SetSceneProps(Cat("spr_chest_icon_", wheel, "_2"), {prop::res = Runner(wheels_.Next(wheel))});
  }
  // The hint points at a wheel that is still wrong, so it moves as wheels come right.
  if (const auto wrong = wheels_.LastWrongWheel()) {
    const NodeProps& button = scene.Props(PressArea(*wrong));
    scene.SetSceneProps(kHintTarget, {prop::pos_x = button.pos_x, prop::pos_y = button.pos_y});
  }
}

void ChestLock::Chest_ClkObj(int wheel) {
  // The button dips to 0 at 0.3 seconds and is back at 0.6, while the locked clip plays. The wheel
  // itself turns only after the clip, so the picture and the state change together.
  scene.TweenProperty(Cat("spr_chest_mmg_button_", wheel), Channel::alp,
                      {{0, kLinear, 1}, {kBlinkSeconds / 2, kLinear, 0}, {kBlinkSeconds, kLinear, 1}});
  RunLocked(*this, {Sfx("aud_clk_button"), Clip(Wheel(wheel), "click1")}, [this, wheel] {
    wheels_.Turn(wheel);
    ChestUpdate();
    wheels_.LastWrongWheel() ? Saved().Set("state", wheels_.ToCycles()) : Chest_WinAnim();
  });
}

void ChestLock::Chest_WinAnim() {
  // Two slides run as side branches and the third is waited for; all last 0.3 seconds, so the
  // wheels are clear before they are hidden and the door opens.
  RunLocked(*this,
            {Sfx("aud_chest_open"), Meanwhile(Slide(1, {-65, -117}, {-108, -167})),
             Meanwhile(Slide(2, {26, -156}, {-44, -198})), Slide(3, {106, -190}, {59, -246}),
             Hide("spr_chest_over_mmg", "anm_chest_door_xx", Wheel(1), Wheel(2), Wheel(3)),
             Show("anm_chest_door_open"), Clip("anm_chest_door_open", "anm_door_open")},
            [this] { win_.Finish(); });
}

}  // namespace qm
