/*
 * Keeps open windows in a stack under one hub, over a shared backdrop that comes with the first
 * window and goes with the last. A new window shades the one below it, and closing the top one
 * lights the next again. Each window adds one entry to the interface's list and removes one on
 * closing, so the two calls must stay paired.
 */
#include "game/interface/int_window.h"

#include <algorithm>

namespace qm {
namespace {

constexpr Name kHub = "int_window_hub";
constexpr Name kBackdrop = "spr_int_window_blackback";
constexpr double kSeconds = 0.3;
constexpr double kBackdropAlpha = 0.6;
constexpr double kShade = 0.5;

}  // namespace

void IntWindow::Show(const WindowRequest& request) {
  const std::string window = request.window_name;
  if (std::ranges::count(windows_, window, &WindowRequest::window_name) == 0) {
    interface().AddIntToList(root());
    if (windows_.empty()) {
      scene.SetNodeParent(kBackdrop, kHub);
      FadeTo(kBackdrop, kBackdropAlpha, kSeconds);
    } else {
      // Must run before the push, while Top() is still the window about to be covered.
      Shade(Top(), true);
    }
    windows_.push_back(request);
    // A window closed from beneath another was left shaded, so its colour is reset before it opens
    // again.
    scene.StopTween(window, Channel::color_rgb);
    scene.SetSceneProps(window, {prop::color_r = 1, prop::color_g = 1, prop::color_b = 1});
    scene.SetNodeParent(window, kHub);
    Fly(window, request.window_pos_beg, request.window_pos_end, /*opening=*/true);
  }
  // Runs even if the window was already open and nothing else was done.
  if (request.func) request.func();
}

void IntWindow::Hide(Name name) {
  const std::string window = name.empty() ? Top() : std::string(name);
  const auto found = std::ranges::find(windows_, window, &WindowRequest::window_name);
  if (found == windows_.end()) return;
  // Taken before the erase, which ends the entry's life; the test for the top window must come
  // first too.
  const Point home = found->window_pos_beg;
  const bool was_on_top = window == Top();
  windows_.erase(found);
  interface().RemoveIntFromList();

  if (windows_.empty()) {
    FadeTo(kBackdrop, 0, kSeconds, [this] { scene.ClearNodeParent(kBackdrop); });
  } else if (was_on_top) {
    Shade(Top(), false);
  }
  Fly(window, scene.GetNodePosition(window, kHub), home, /*opening=*/false);
}

bool IntWindow::GoBack() {
  if (windows_.empty()) return false;
  // A copy, since the callback may close the window and so erase the entry that holds it.
  const Callback on_back = windows_.back().on_back;
  on_back ? on_back() : Hide();
  if (windows_.empty()) scene.FreezeLevel(false);
  return true;
}

void IntWindow::Shade(const std::string& window, bool shaded) {
  const double from = scene.Props(window).color_r;
  const double to = shaded ? kShade : 1;
  scene.SetSceneProps(window, {prop::input = false});
  // Top() is asked when the tween ends, so a window covered in the meantime stays without input.
  scene.TweenProperty(window, Channel::color_rgb,
                      {{0, kLinear, from, from, from}, {kSeconds, kLinear, to, to, to}},
                      [this, window] { scene.SetSceneProps(window, {prop::input = window == Top()}); });
}

void IntWindow::Fly(const std::string& window, Point from, Point to, bool opening) {
  const double start = opening ? 0 : 1;
  const double end = 1 - start;
  const Curve curve = opening ? kEaseOut : kEaseIn;
  PlaySfx(opening ? "common/audio/aud_dialogwindow_open" : "common/audio/aud_dialogwindow_close");
  scene.SetSceneProps(window, {prop::input = false});
  scene.TweenProperty(window, Channel::scale_xy, {{0, kLinear, start, start}, {kSeconds, kLinear, end, end}});
  // Visible only in the half of the flight nearest its open place: opening, alpha stays 0 until
  // 0.15 s and reaches 1 at 0.3 s; closing, it is gone by 0.15 s.
  scene.TweenProperty(window, Channel::alp,
                      {{0, curve, start}, {kSeconds / 2, curve, 0}, {kSeconds, curve, end}});
  scene.TweenProperty(window, Channel::pos_xy,
                      {{0, kLinear, from.x, from.y}, {kSeconds, kLinear, to.x, to.y}},
                      [this, window, opening] {
                        scene.SetSceneProps(window, {prop::input = window == Top()});
                        if (!opening) scene.ClearNodeParent(window);
                      });
}

}  // namespace qm
