/*
 * Gives the dialog windows their common behaviour: a place on the window stack, presses with a
 * click sound, and sliders. Node names are built from the window's kind, so one set of methods
 * serves them all. A slider turns the pointer's place into a value from 0 to 1, and SetKnob turns
 * such a value back into a place on the same track.
 */
#include "game/shared/dialogs/dialog_window.h"

#include <algorithm>

#include "game/shared/interface/frame_grid.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr double slider_width = 220;
constexpr double kDisabledShade = 0.5;
constexpr GridLayout kPanel{.corner = {60, 60}};
constexpr GridLayout kMessageFrame{
    .corner = {259, 109}, .mid = {1, 1}, .w = {.fixed = 518}, .h = {.min = 218, .max = 500}};

}  // namespace

DialogWindow::DialogWindow(Level& level, Name kind) : Module(level), kind_(kind) {
  // A panel of fixed size gives that size as its area.
  const NodeProps& frame = scene.Props(Cat("grd_dialog_", kind));
  // Without a size of its own, a frame is left alone here; message windows fit theirs with
  // FitFrameToText.
  if (frame.inputrect_init)
    FrameGridSet(scene, Cat("dialog_", kind), kPanel, {frame.inputrect_w, frame.inputrect_h});
}

void DialogWindow::Show(From from, Point place) {
  // The back action calls the virtual OnBack, so a derived window decides what the back key does.
  interface().WindowShow({.window_name = "wnd_dialog_" + kind_,
                          .window_pos_beg = from == From::pointer ? scene.PointerFieldPos() : place,
                          .window_pos_end = place,
                          .on_back = [this] { OnBack(); }});
}

void DialogWindow::Hide() const { interface().WindowHide("wnd_dialog_" + kind_); }

std::string DialogWindow::Node(Name prefix, Name part) const {
  return Cat(prefix, "dialog_", kind_, "_", part);
}

void DialogWindow::Control(Name part, Callback action) const {
  Glow(part);
  // The handler holds its own copy of the full node name, as the part may be a temporary such as
  // the one Button builds.
  OnPress(Node("", part), [this, name = Node("", part), action = std::move(action)] {
    HostLog("DialogButtonMouseDown " + name);
    dialog().button_click_sound();
    action();
  });
}

void DialogWindow::Glow(Name part) const {
  HoverGlow{.focus = Node("spr_", part) + "_focus", .in = kLinear, .out = kLinear}.Bind(*this,
                                                                                        Node("", part));
}

void DialogWindow::SetLight(Name check, bool lit) const {
  scene.SetSceneProps(Node("spr_", check) + "_check_light", {prop::alp = lit ? 1 : 0});
}

void DialogWindow::ButtonsSet(bool centre_only) const {
  SetLive(Node("", "button_left"), !centre_only);
  SetLive(Node("", "button_center"), centre_only);
  SetLive(Node("", "button_right"), !centre_only);
}

void DialogWindow::SetEnabled(Name part, bool enabled) const {
  const double shade = enabled ? 1 : kDisabledShade;
  scene.SetSceneProps(Node("", part), {prop::input = enabled, prop::color_r = shade, prop::color_g = shade,
                                       prop::color_b = shade});
}

// The handle is an unseen area over the whole track, so a press anywhere on it takes hold of the knob.
void DialogWindow::Slider(Name name, const SliderHandlers& handlers) const {
  const std::string handle = Cat(name, "_scroll_slider");
  const Callback follow_pointer = [this, name = std::string(name), knob = Node("spr_", handle),
                                   set = handlers.set] {
    // The knob's place in the field less its offset gives the start of the track, wherever the
    // knob stands. With the knob at 500 and its offset 110 the track starts at 390, and a pointer
    // at 445 gives (445 - 390) / 220 = 0.25.
    const double track_start = scene.GetNodePosition(knob).x - scene.Props(knob).pos_x;
    const double value = std::clamp((scene.PointerFieldPos().x - track_start) / slider_width, 0.0, 1.0);
    SetKnob(name, value);
    set(value);
  };
  // The drag handler is optional, but a slider must have a set handler, which is called without a
  // test.
  const Callback drag = [this, follow_pointer, then = handlers.drag] {
    SelectPointerImage(CURSOR_HAND);
    follow_pointer();
    if (then) then();
  };
  Glow(handle);
  // A plain press sets the value too, without any drag.
  scene.SetSceneProps(Node("", handle), {prop::event_mdown = follow_pointer, prop::event_drag = drag,
                                         prop::event_dragdrop = handlers.drop});
}

void DialogWindow::SetKnob(Name slider, double value) const {
  scene.SetSceneProps(Node("spr_", slider) + "_scroll_slider", {prop::pos_x = value * slider_width});
}

void DialogWindow::FitFrameToText() const {
  // The text must be set first: the width is fixed at 518, and the layout bounds the height to 218
  // to 500.
  FrameGridSet(scene, "dialog_" + kind_, kMessageFrame,
               GetParamsForGrid(kMessageFrame, scene.DrawSize("txt_dialog_" + kind_)));
}

}  // namespace qm
