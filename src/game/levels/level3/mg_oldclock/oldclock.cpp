// The old clock in the abandoned house: two buttons swing its hand over nine lamps, and each swing switches
// the lamp it stops on. With all nine lit the clock strikes.
#include "game/levels/common/steps.h"
#include "game/levels/level3/mg_oldclock/clock_dial.h"
#include "game/levels/level3/puzzles.h"

namespace qm {
namespace {

using namespace steps;
using oldclock::Dial;

constexpr double kStepSeconds = 0.3;

struct ClockButton {
  Name node;  // Its part of the names: "button_3_left".
  oldclock::Button moves;
  Name sound;
};
constexpr ClockButton kButtons[] = {{"button_2_right", oldclock::kTwoRight, "aud_clk_2"},
                                    {"button_3_left", oldclock::kThreeLeft, "aud_clk_3"}};

// Press animates a swing first and changes dial_ only when the animation is over, so until then
// dial_ still describes the dial before the press. Sprites and saved fields are both written from
// dial_.
class OldClock : public MiniGameScene {
 public:
  OldClock(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "oldclock",
                       .room = "abandonedhouse",
                       .next_room = "rm_abandonedhouse",
                       .win_cue = "common/audio/aud_danger_moment4_mus"}) {}

  // Wins at once without moving the hand; the nine lit lamps are stored first.
  void Skip(Name /*event*/) override {
    dial_.LightAll();
    Store();
    ShowLamps();
    Win();
  }

 private:
  void BindHandlers() override;
  void Restore(const Fields& saved) override;

  std::string Lamp(int lamp) const { return Node("spr", "circle_", lamp); }
  std::string Arrow() const { return Node("obj", "arrow"); }

  void Press(const ClockButton& button);
  void Store();
  void ShowLamps();
  void ShowHand();

  Dial dial_;
};

void OldClock::BindHandlers() {
  for (const ClockButton& button : kButtons) {
    const std::string node = Node("spr", button.node);
    const std::string light = Node("spr", button.node, "_light");
    // The reference to the button may be kept by the handler because kButtons has static lifetime.
    OnPress(node, [this, &button] { Press(button); });
    // The hand shows in every mode, whatever the player chose for the pointer.
    OnHover(
        node,
        [this, light] {
          SelectPointerImage(CURSOR_HAND);
          scene.SetSceneProps(light, {prop::alp = 1});
        },
        [this, light] {
          SelectPointerImage(CURSOR_DEFAULT);
          scene.SetSceneProps(light, {prop::alp = 0});
        });
  }
}

void OldClock::Restore(const Fields& saved) {
  const auto lamps = saved.Ints("arrow_state", 0, 1, oldclock::kLamps);
  const auto hand = saved.Int("arrow_ang", 1, oldclock::kLamps);
  // Lamps and hand are accepted only together: if either is unusable, both fall back to the start
  // dial, with lamp 1 lit and the hand on it.
  dial_ = (lamps && hand ? Dial::From(*lamps, *hand) : std::nullopt).value_or(Dial());
  // The replay keeps an empty list of arrows that nothing reads.
  if (IsReplay()) Saved().Set("arrows", std::vector<int>{});
  // Writing back at once replaces an unusable record with the dial that is really shown.
  Store();
  ShowLamps();
  ShowHand();
}

// The field arrow_ang holds the hand's position, 1 to 9, not its angle; Restore reads it with that
// range.
void OldClock::Store() {
  Saved().Set("arrow_state", dial_.Lamps());
  Saved().Set("arrow_ang", dial_.Hand());
}

void OldClock::ShowLamps() {
  for (int lamp = 1; lamp <= oldclock::kLamps; ++lamp)
    scene.SetSceneProps(Lamp(lamp), {prop::alp = dial_.IsLit(lamp) ? 1 : 0});
}

void OldClock::ShowHand() { scene.SetSceneProps(Arrow(), {prop::ang = oldclock::AngleOf(dial_.Hand())}); }

void OldClock::Press(const ClockButton& button) {
  const std::vector<int> path = oldclock::Swing(dial_.Hand(), button.moves);
  Steps swing{Sfx("common/audio/aud_mg_gatelock_click"), Sfx(Cat("common/audio/level3/", button.sound))};
  // Starts at 1 because path[0] is where the hand already stands. Each pair of neighbours gets its
  // own tween: the path 8, 9, 8, 7 gives three. A single tween from 8 to 7 would lose the turn at
  // the end of the dial.
  for (std::size_t at = 1; at < path.size(); ++at) {
    const double from = oldclock::AngleOf(path[at - 1]);
    const double to = oldclock::AngleOf(path[at]);
    swing.push_back(Tween(Arrow(), Channel::ang, {{0, kEaseBoth, from}, {kStepSeconds, kEaseBoth, to}}));
  }
  const int stop = path.back();
  // The stop is captured by value, since path is local to this call and the handler may run after
  // it has returned.
  RunLocked(*this, swing, [this, stop] {
    // The lamp is toggled before the sound is chosen, so IsLit already gives its new state.
    dial_.Stop(stop);
    PlaySfx(dial_.IsLit(stop) ? "common/audio/level3/aud_lamp_no" : "common/audio/level3/aud_lamp_off");
    ShowLamps();
    // A winning press returns before Store, so this handler leaves the saved dial as it was before
    // the press.
    if (dial_.IsSolved()) return Win();
    Store();
  });
}

}  // namespace

std::unique_ptr<Place> MakeOldClock(Level& level, Variant variant) {
  return std::make_unique<OldClock>(level, variant);
}

// Must write the same two fields, in the same form, that Restore reads.
void WriteOldClockStart(Fields& saved) {
  const Dial start;
  saved.Set("arrow_state", start.Lamps());
  saved.Set("arrow_ang", start.Hand());
}

}  // namespace qm
