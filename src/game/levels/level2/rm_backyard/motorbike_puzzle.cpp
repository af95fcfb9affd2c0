/*
 * Shows the bag's lock on the motorbike close-up and turns clicks into presses on a MotorbikeLock,
 * which holds the state. A click slides the button in, then records the press; the first four
 * presses are saved, and the fifth either wins or flashes the result and resets. Restore reads the
 * saved attempt back and sets the buttons to match.
 */
#include "game/levels/level2/rm_backyard/motorbike_puzzle.h"

namespace qm {
namespace {

using namespace steps;

// Where each button rests on the board; pressed in, it stands a little to the right.
constexpr std::array<double, MotorbikeLock::kButtons> kRest{-88, -58, -29, 6, 45};
constexpr double kPressedIn = 5;
constexpr double kPressSeconds = 0.3;
constexpr double kFlashSeconds = 0.6;

std::string Button(int n) { return Cat("spr_motorbike_mmg_button_", n); }
std::string PressArea(int n) { return Cat("obj_motorbike_mmg_button_", n, "_clk"); }
// Named after the button, not the slot: the light for button 5 in green is
// "spr_motorbike_mmg_button_5_green".
std::string Light(int n, bool right) { return Cat(Button(n), right ? "_green" : "_red"); }

}  // namespace

MotorbikePuzzle::MotorbikePuzzle(StoryRoom& room, Spot& motorbike)
    : RoomPuzzle(room, motorbike, "motorbike", "use_caselock") {
  for (int n = 1; n <= MotorbikeLock::kButtons; ++n) {
    OnPress(PressArea(n), [this, n] { ClkButton(n); });
    HoverCursor(PressArea(n), CURSOR_HAND);
  }

  win_show = {Sfx("aud_open_case")};
  for (int n = 1; n <= MotorbikeLock::kButtons; ++n)
    win_show.push_back(Meanwhile(Tween(Light(n, true), Channel::alp, {{0, kLinear, 0}, {0.8, kLinear, 1}})));
  // The board stays at full size for 0.8 seconds, while the green lights come up, and has shrunk
  // to nothing at 1.1.
  win_show.insert(win_show.end(), {Tween("obj_motorbike_mmg", Channel::scale_xy,
                                         {{0, kLinear, 1, 1}, {0.8, kLinear, 1, 1}, {1.1, kLinear, 0, 0}}),
                                   Hide("anm_motorbike_use_lock"), Show("anm_motorbike_bag_open"),
                                   Clip("anm_motorbike_bag_open", "anm_bag_open")});
  win.HintAt("obj_motorbike_mmg")
      .Loc(Delete("spr_backyard_motorbike_close"), Show("spr_backyard_motorbike_open"))
      .Zz(Delete("obj_motorbike_mmg", "anm_motorbike_use_lock"), Enable("spr_motorbike_bandage"),
          Pose("anm_motorbike_bag_open", 700));
}

void MotorbikePuzzle::Skip() { Win(); }

// The attempt is saved from the first opening on; a reset saves the start.
void MotorbikePuzzle::Restore(const Fields& saved) {
  const auto state = saved.Record("state");
  const auto index = state ? state->Int("index", 1, MotorbikeLock::kButtons) : std::nullopt;
  const auto slots =
      state ? state->Ints("array", 0, MotorbikeLock::kButtons, MotorbikeLock::kButtons) : std::nullopt;
  // A record that is absent, out of range or contradictory gives a new lock with nothing pressed.
  lock_ =
      (index && slots ? MotorbikeLock::FromSaved(*index, *slots) : std::nullopt).value_or(MotorbikeLock());
  Save();
  SetButtons();
}

void MotorbikePuzzle::Save() {
  Fields state;
  state.Set("index", lock_.index());
  state.Set("array", lock_.Slots());
  Saved().Set("state", state);
}

void MotorbikePuzzle::SetButtons() {
  for (int n = 1; n <= MotorbikeLock::kButtons; ++n) {
    const bool in = lock_.IsPressed(n);
    scene.SetSceneProps(Button(n), {prop::pos_x = kRest.at(n - 1) + (in ? kPressedIn : 0)});
    scene.SetSceneProps(PressArea(n), {prop::input = !in});
  }
}

void MotorbikePuzzle::ClkButton(int button) {
  if (lock_.IsFull() || lock_.IsPressed(button)) return;
  // Button 4 rests at 6 and so slides to 11, the same place SetButtons gives it when pressed.
  const double from = scene.Props(Button(button)).pos_x;
  RunLocked(
      *this,
      {Sfx("aud_clk_button1"), Tween(Button(button), Channel::pos_x,
                                     {{0, kLinear, from}, {kPressSeconds, kLinear, from + kPressedIn}})},
      [this, button] {
        scene.SetSceneProps(PressArea(button), {prop::input = false});
        lock_.Press(button);
        // A full lock isn't saved: its index would be 6, which Restore doesn't accept. The record
        // keeps the first four presses until the win or the reset.
        if (!lock_.IsFull()) return Save();
        lock_.IsOpen() ? Win() : CheckAnim();
      });
}

// Each light flashes green where its button stood in the right slot, and red elsewhere; then all come out.
void MotorbikePuzzle::CheckAnim() {
  Steps flash{Sfx("aud_red_light")};
  const std::vector<int> slots = lock_.Slots();
  for (int slot = 1; slot <= MotorbikeLock::kButtons; ++slot) {
    // With 5, 1, 4, 3, 2 pressed, buttons 5, 3 and 2 flash green, 1 and 4 red.
    const Step light = Tween(Light(slots.at(slot - 1), lock_.IsRightAt(slot)), Channel::alp,
                             {{0, kLinear, 0}, {kFlashSeconds / 2, kLinear, 1}, {kFlashSeconds, kLinear, 0}});
    // The last light runs without Meanwhile, so the reset waits until the flash is over.
    flash.push_back(slot < MotorbikeLock::kButtons ? Meanwhile(light) : light);
  }
  RunLocked(*this, flash, [this] { Reset(); });
}

}  // namespace qm
