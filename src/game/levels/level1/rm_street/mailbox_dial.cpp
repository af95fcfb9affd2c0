/*
 * Runs the dial puzzle inside the mailbox close-up. The constructor binds the arrows; a press
 * turns the dial one step under RunLocked, and the end of that turn tests the mark that is due,
 * then either stores the resting angle or plays the win. The number of the due mark is the state
 * shared by the lamps, the stored flags and the win test. Angle and count are kept in the fields
 * of one event, from which an unsolved dial is rebuilt before the close-up opens.
 */
#include "game/levels/level1/rm_street/mailbox_dial.h"

#include <cmath>
#include <numbers>

namespace qm {
namespace {

using namespace steps;

constexpr Name kEvent = "win_mailbox";
constexpr Name kDialGroup = "obj_mailbox_circle";
constexpr Name kDial = "spr_mailbox_circle";
constexpr int kMarks = 3;
constexpr double kFullTurn = 2 * std::numbers::pi;
// Ten steps fall a little short of a turn, so the dial snaps to its zero.
constexpr double kStepRadians = 0.628;
constexpr double kSnapRadians = 0.2;
constexpr double kStepSeconds = 0.3;
constexpr double kLampLitX = -10;

// Floor rounds down, so negative angles come out right as well: -0.628 gives -1 turn, a full turn
// is added, and the result is about 5.655.
double NormalizeAngle(double angle) { return angle - kFullTurn * std::floor(angle / kFullTurn); }

}  // namespace

MailboxDial::MailboxDial(Level& level, StoryRoom& room, Spot& mailbox)
    : Module(level), win(room.When(kEvent, mailbox)) {
  HoverCursor(kDial, CURSOR_HAND);
  for (const int arrow : {1, 2}) {
    const std::string button = Cat(kDialGroup, "_", arrow);
    const auto hover = [this, arrow](bool over) {
      SetCursor(over ? CURSOR_HAND : CURSOR_DEFAULT);
      PlaySfx("common/audio/level1/aud_light_quiet");
      FadeAtPace(Cat(kDial, "_", arrow, "_add"), over ? 1 : 0, MOUSE_OVER_ANIM_TIME, {}, kEaseOut);
    };
    OnHover(
        button, [hover] { hover(true); }, [hover] { hover(false); });
    OnPress(button, [this, arrow] { ClkArrow(arrow); });
  }
  mailbox.PreOpen.push_back(Unless({kEvent}, {[this] { Restore(); }}));
  win.HintAt(kDialGroup).Zz(Pose("anm_mailbox_open", 600), Delete("anm_mailbox_xx", kDialGroup));
}

void MailboxDial::Restore() {
  const Fields& saved = Entry(kEvent).fields;
  const auto angle = saved.Number("state", 0, kFullTurn);
  const auto count = saved.Int("count", 1, kMarks);
  // This tests that both values are there, not that they are nonzero, so a stored angle of 0 still
  // counts. If either is missing, the dial starts afresh at mark 1.
  const bool sound = angle && count;
  count_ = sound ? *count : 1;
  StoreLitMarks();
  SafeSetState(sound ? *angle : 0);
  ShowLamps();
}

void MailboxDial::ClkArrow(int arrow) {
  const double from = scene.Props(kDial).ang;
  const double to = from + (arrow == 1 ? kStepRadians : -kStepRadians);
  RunLocked(*this, {Tween(kDial, Channel::ang, {{0, kEaseBoth, from}, {kStepSeconds, kEaseBoth, to}})},
            [this] { SafeStopRotation(); });
}

void MailboxDial::SafeStopRotation() {
  if (scene.NodesOverlap(Cat(kDialGroup, "_", count_, "_done"), "obj_mailbox_circle_check")) {
    PlaySfx("common/audio/level1/aud_green_light");
    ++count_;
    StoreLitMarks();
    ShowLamps();
  }
  // The win branch skips SafeSetState, so the stored count stays at 3 and within the range that
  // Restore accepts.
  count_ > kMarks ? SafeWinAnim() : SafeSetState(scene.Props(kDial).ang);
}

void MailboxDial::SafeSetState(double angle) {
  angle = NormalizeAngle(angle);
  // The window is narrower than a step: 6.28 lies above 6.083 and becomes 0, while a single step
  // to 0.628 is kept.
  if (angle < kSnapRadians || angle > kFullTurn - kSnapRadians) angle = 0;
  scene.SetSceneProps(kDial, {prop::ang = angle});
  Fields& saved = Entry(kEvent).fields;
  saved.Set("state", angle);
  saved.Set("count", count_);
}

void MailboxDial::SafeWinAnim() {
  RunLocked(*this,
            {Sfx("aud_open_safe"), InputOff(kDialGroup), Hide(kDialGroup, "anm_mailbox_xx"),
             Show("anm_mailbox_open"), Clip("anm_mailbox_open", "anm_door_open")},
            [this] { win.Finish(); });
}

// The marks light in their order, so the flags follow from the count.
void MailboxDial::StoreLitMarks() {
  std::vector<bool> lit;
  for (int mark = 1; mark <= kMarks; ++mark) lit.push_back(mark < count_);
  Entry(kEvent).fields.Set("win", std::move(lit));
}

void MailboxDial::ShowLamps() {
  for (int mark = 1; mark <= kMarks; ++mark)
    scene.SetSceneProps(Cat(kDial, "_ind_", mark), {prop::pos_x = mark < count_ ? kLampLitX : 0});
}

}  // namespace qm
