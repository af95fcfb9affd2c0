/*
 * Slides the header on timed keyframes and keeps one tab in front, its glow lit and its widget a
 * step higher in depth. Show, Hide and presses all go through BringToFront, so glow, depth and the
 * inventory's input change together. Presses count only in the shown state, which a hide leaves at
 * once, though it ends only with its slide.
 */
#include "game/interface/int_taskheader.h"

#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

using Tab = IntTaskHeader::Tab;

constexpr Name kSlider = "int_taskheader_impl";
constexpr Tab kTabs[] = {Tab::inventory, Tab::taskpanel};
constexpr double MOVE_ANIM_TIME_BEG = 0.6;
constexpr double MOVE_ANIM_TIME_END = 1.2;
constexpr double MOVE_ANIM_POS_Y_TOP = 676;
constexpr double MOVE_ANIM_POS_Y_BOT = 854;

Name NameOf(Tab tab) { return tab == Tab::inventory ? "inventory" : "taskpanel"; }
HoverGlow Glow(Tab tab) { return {Cat("spr_int_taskheader_", NameOf(tab), "_focus")}; }

}  // namespace

// Holds still for the first 0.6 s, the time in which SinkKeys makes its whole move, so whatever
// sinks at the same moment clears the way first. From 854 to 676 it stays at 854 until 0.6 s and
// arrives at 1.2 s.
std::vector<Keyframe> IntTaskHeader::RiseKeys(double from, double to) {
  return {{0, kLinear, from}, {MOVE_ANIM_TIME_BEG, kLinear, from}, {MOVE_ANIM_TIME_END, kEaseOut, to}};
}

std::vector<Keyframe> IntTaskHeader::SinkKeys(double from, double to) {
  return {{0, kLinear, from}, {MOVE_ANIM_TIME_BEG, kEaseIn, to}, {MOVE_ANIM_TIME_END, kLinear, to}};
}

void IntTaskHeader::Init() {
  for (const Tab tab : kTabs) {
    const std::string button = Cat("obj_int_taskheader_", NameOf(tab));
    OnPress(button, [this, tab] { MouseDown(tab); });
    // The front tab's glow must stay lit, so leaving it only resets the pointer.
    OnHover(
        button,
        [this, tab] {
          if (tab != front_) Glow(tab).Enter(*this);
        },
        [this, tab] { tab != front_ ? Glow(tab).Leave(*this) : SelectPointerImage(CURSOR_DEFAULT); });
  }
}

void IntTaskHeader::Show() {
  if (state_ == State::show) return;
  state_ = State::show;
  BringToFront(Tab::taskpanel);
  scene.SetSceneProps(root(), {prop::active = true, prop::visible = true});
  scene.TweenProperty(kSlider, Channel::pos_y, RiseKeys(MOVE_ANIM_POS_Y_BOT, MOVE_ANIM_POS_Y_TOP),
                      [this] { scene.SetSceneProps(root(), {prop::input = true}); });
}

void IntTaskHeader::Hide() {
  if (state_ == State::hiding) return;
  state_ = State::hiding;
  BringToFront(Tab::taskpanel);
  scene.SetSceneProps(root(), {prop::input = false});
  // Starts from the present height, so a hide that interrupts a rise does not jump.
  scene.TweenProperty(kSlider, Channel::pos_y, SinkKeys(scene.Props(kSlider).pos_y, MOVE_ANIM_POS_Y_BOT),
                      [this] {
                        state_ = State::hide;
                        interface().WidgetSetInput(InterfaceWidget_Inventory, true);
                        SetLive(root(), false);
                      });
}

void IntTaskHeader::MouseDown(Tab tab) {
  if (state_ == State::show) BringToFront(tab);
}

void IntTaskHeader::BringToFront(Tab tab) {
  interface().WidgetSetInput(InterfaceWidget_Inventory, tab == Tab::inventory);
  for (const Tab each : kTabs) {
    FadeAtPace(Glow(each).focus, each == tab ? 1 : 0, each == tab ? 0 : MOUSE_OVER_ANIM_TIME, {}, kEaseIn);
    const std::string widget = Cat("int_", NameOf(each));
    // Depth shifts only on a real change; repeated calls would push the two widgets ever further
    // apart.
    if (tab != front_)
      scene.SetSceneProps(widget, {prop::pos_z = scene.Props(widget).pos_z + (each == tab ? 1 : -1)});
  }
  front_ = tab;
}

}  // namespace qm
