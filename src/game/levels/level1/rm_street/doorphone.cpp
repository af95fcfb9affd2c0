/*
 * Takes button presses in pairs and wins when 1 is followed by 4. A press plays its sound and clip
 * under a lock, and only then does ClkDoorphone judge it. The one thing remembered between presses
 * is pair_begun_, which SetPairBegun keeps in step with the lit digit and the hint.
 */
#include "game/levels/level1/rm_street/doorphone.h"

#include "game/rules/hints.h"

namespace qm {
namespace {

using namespace steps;

constexpr Name kHintTarget = "obj_doorphone_hnt";
constexpr int kButtons = 10;
constexpr int kCodeFirst = 1;
constexpr int kCodeSecond = 4;
constexpr int kNeighbours = 3;  // Flats 11 to 13 have an answer of their own.

std::string Button(int n) { return Cat("obj_doorphone_clk_", n); }

}  // namespace

Doorphone::Doorphone(Level& level, StoryRoom& room, Spot& spot)
    : Module(level), win(room.When("win_tapnumbers", spot)) {
  hints().hint["win_tapnumbers"] = {.type = HintType::win,
                                    .room = room.name(),
                                    .zz = spot.name,
                                    .zz_gate = spot.gate,
                                    .use_place = std::string(kHintTarget)};
  for (int n = 1; n <= kButtons; ++n) buttons_.push_back(Button(n));
  for (int n = 1; n <= kButtons; ++n) {
    HoverCursor(Button(n), CURSOR_HAND);
    OnPress(Button(n), [this, n] {
      RunKeyLocked(*this, buttons_, Button(n),
                   {Sfx("aud_clk_tapnumbers_street"), Clip(Cat("anm_doorphone_button_", n), "press")},
                   [this, n] { ClkDoorphone(n); });
    });
  }
  // Opening the close-up drops a half-entered pair, unless the puzzle is already won.
  spot.PreOpen.push_back(Unless({"win_tapnumbers"}, {[this] { SetPairBegun(false); }}));
  win.Zz(Delete("obj_doorphone_clk_tapnumbers"), Pose("anm_doorphone_lamp", 700));
}

void Doorphone::ClkDoorphone(int button) {
  // Read before SetPairBegun overwrites it. A second press always ends the pair: 1, 1, 4 does not
  // win, because the second 1 is judged as the answer and the 4 then begins nothing.
  const bool is_second = pair_begun_;
  SetPairBegun(!is_second && button == kCodeFirst);
  if (is_second) CheckDoorphone(button);
}

void Doorphone::CheckDoorphone(int second) {
  if (second == kCodeSecond) {
    RunLocked(*this, {Sfx("aud_open_wicket"), Clip("anm_doorphone_lamp", "lamp")}, [this] { win.Finish(); });
  } else {
    // After a 1, pressing 2 shows bbt_doorphone_tap_2, while 5 to 10 share the wrong answer.
    ShowBbt(second <= kNeighbours ? Cat("bbt_doorphone_tap_", second) : "bbt_doorphone_tap_wrong");
  }
}

void Doorphone::SetPairBegun(bool begun) {
  pair_begun_ = begun;
  // The first digit stays lit until the second is pressed.
  scene.SetSceneProps(Cat("spr_doorphone_lit_", kCodeFirst), {prop::alp = begun ? 1.0 : 0.0});
  const NodeProps& next = scene.Props(Button(begun ? kCodeSecond : kCodeFirst));
  scene.SetSceneProps(kHintTarget, {prop::pos_x = next.pos_x, prop::pos_y = next.pos_y});
}

}  // namespace qm
