#include "game/interface/int_tutorial.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>

#include "game/interface/int_blackbartext.h"
#include "game/shared/interface/frame_grid.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kBox = "int_tutorial_impl";
constexpr Name kText = "txt_int_tutorial";
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr GridLayout kGrid{.corner = {259, 109}, .mid = {1, 1}, .w = {.fixed = 450}, .h = {.min = 218}};
constexpr double kArrowSway = 20;
constexpr double kArrowSwaySeconds = 0.7;
// Between the box and what it points at; it also leaves room for the medallion on the box's top edge.
constexpr double kClearance = 40;

bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(Rect inner, Rect outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

// The page's place, unless the box would cover what its arrows point at, or a remark: then the nearest place
// beside them, above, below or to a side, that is on the screen. Failing that, the page's place.
Point PlaceBeside(Point wanted, Size box, const std::vector<Rect>& targets, Rect screen) {
  const auto box_at = [box](Point centre) {
    return Rect{centre.x - box.w / 2 - kClearance, centre.y - box.h / 2 - kClearance, box.w + 2 * kClearance,
                box.h + 2 * kClearance};
  };
  const Rect room{screen.x + kClearance, screen.y + kClearance, screen.w - 2 * kClearance,
                  screen.h - 2 * kClearance};
  const auto fits = [&](Point centre) {
    return Inside(Rect{centre.x - box.w / 2, centre.y - box.h / 2, box.w, box.h}, room) &&
           std::ranges::none_of(targets, [&](Rect target) { return Overlap(box_at(centre), target); });
  };
  if (std::ranges::none_of(targets, [&](Rect target) { return Overlap(box_at(wanted), target); }))
    return wanted;
  std::vector<Point> places;
  for (const Rect& t : targets) {
    const double above = t.y - kClearance - box.h / 2;
    const double below = t.y + t.h + kClearance + box.h / 2;
    const double left = t.x - kClearance - box.w / 2;
    const double right = t.x + t.w + kClearance + box.w / 2;
    places.insert(places.end(), {{wanted.x, above}, {wanted.x, below}, {left, wanted.y}, {right, wanted.y}});
  }
  std::optional<Point> best;
  for (const Point& place : places) {
    const auto distance = [&wanted](Point p) { return std::hypot(p.x - wanted.x, p.y - wanted.y); };
    if (fits(place) && (!best || distance(place) < distance(*best))) best = place;
  }
  return best.value_or(wanted);
}

}  // namespace

void IntTutorial::Init() {
  using enum TutorialButton;
  for (const auto& [side, answer] : {std::pair{"left", yes}, {"mid", no}, {"right", skipall}}) {
    const std::string button = Cat("int_tutorial_buttons_", side);
    OnPress("obj_" + button, [this, answer = answer] { MouseDown(answer); });
    HoverGlow{.focus = Cat("spr_", button, "_focus"), .in = kLinear, .out = kLinear}.Bind(*this,
                                                                                          "obj_" + button);
  }
  OnPress("obj_int_tutorial_transpanent", [this] { MouseDown(empty); });
}

void IntTutorial::Show(const TutorialTip& tip) {
  if (IsActive()) return;
  state_ = State::showing;
  for (const TutorialArrow& arrow : tip.arrows) ArrowShow(arrow);
  scene.SetSceneProps(kText, {prop::text = Cat("str_tutorial_page_", tip.page)});
  const Size size = GetParamsForGrid(kGrid, scene.DrawSize(kText));
  FrameGridSet(scene, root(), kGrid, size);
  std::vector<Rect> kept_clear = ArrowTargets();
  // A remark's bar is drawn over every widget, so the box keeps clear of one that is up, not to lie under it.
  if (IntBlackBarText* remark = interface().Find(InterfaceWidget_BlackBarText)) {
    if (const std::optional<Rect> bar = remark->ShownBox()) kept_clear.push_back(*bar);
  }
  const Point at = PlaceBeside(tip.pos, size, kept_clear, Screen());
  scene.SetSceneProps(
      kBox, {prop::pos_x = at.x, prop::pos_y = at.y, prop::visible = true, prop::input = true,
             prop::inputrect_init = true, prop::inputrect_x = -size.w / 2, prop::inputrect_y = -size.h / 2,
             prop::inputrect_w = size.w, prop::inputrect_h = size.h});
  SetLive("obj_int_tutorial_buttons_mid", tip.offers_no);
  if (tip.page == 1 || tip.page == 3) {
    scene.SetSceneProps("txt_int_tutorial_buttons_left",
                        {prop::text = tip.page == 1 ? "str_int_tutorial_yes" : "str_int_tutorial_ok"});
  }

  SetCatchers(tip.blocks_input, false);
  // A lock of its own, since a tip may come in the middle of an action that holds the plain one.
  CustomLock(true, "tutorial");
  // The box fades, not the root: a bonus room's fade of the widget would cut this one off from its end.
  Fade(
      kBox, 0, 1, SHOW_ANIM_TIME,
      [this, blocking = tip.blocks_input] {
        CustomLock(false, "tutorial");
        state_ = State::shown;
        SetCatchers(blocking, !blocking);
      },
      kEaseOut);
}

void IntTutorial::ArrowShow(const TutorialArrow& arrow) {
  constexpr Name kModel = "spr_int_tutorial_arrow";
  if (!scene.Exists(arrow.target)) return;
  const std::string suffix = Cat("_", static_cast<int>(arrows_.size()) + 1);
  const std::string& name = arrows_.emplace_back(Cat(kModel, suffix));
  scene.DuplicateNode(kModel, suffix, /*deep=*/false, arrow.target);
  // A remark's bar is drawn over every widget: an arrow that would sway under one that is up points from the
  // other side of its target.
  double ang = arrow.ang;
  Point at = arrow.pos;
  const auto sway_end = [&] { return at + Point{std::sin(ang), std::cos(ang)} * kArrowSway; };
  const auto under_remark = [&] {
    IntBlackBarText* remark = interface().Find(InterfaceWidget_BlackBarText);
    const std::optional<Rect> bar = remark ? remark->ShownBox() : std::nullopt;
    if (!bar) return false;
    return std::ranges::any_of(std::array{at, sway_end()}, [&](Point pos) {
      scene.SetSceneProps(name, {prop::ang = ang, prop::pos_x = pos.x, prop::pos_y = pos.y});
      const std::optional<Rect> drawn = scene.FieldBounds(name);
      return drawn && Overlap(*drawn, *bar);
    });
  };
  if (under_remark()) {
    ang += std::numbers::pi;
    at = at * -1;
  }
  scene.SetSceneProps(name, {prop::ang = ang});
  const Point back = sway_end();
  scene.TweenProperty(name, Channel::pos_xy,
                      {{0, kEaseBoth, at.x, at.y},
                       {kArrowSwaySeconds, kEaseBoth, back.x, back.y},
                       {2 * kArrowSwaySeconds, kEaseBoth, at.x, at.y}},
                      {}, {.loop = true});
  Fade(name, 0, 1, SHOW_ANIM_TIME, {}, kEaseBoth);
}

std::vector<Rect> IntTutorial::ArrowTargets() const {
  std::vector<Rect> targets;
  for (const std::string& arrow : arrows_) {
    const std::string target = scene.GetNodeFamily(arrow).parent;
    for (const Name node : {Name(arrow), Name(target)}) {
      if (const std::optional<Rect> bounds = scene.FieldBounds(node)) targets.push_back(*bounds);
    }
  }
  return targets;
}

Rect IntTutorial::Screen() const {
  const double width = host.display.LayoutWidth();
  return {(kFieldWidth - width) / 2, 0, width, kFieldHeight};
}

void IntTutorial::Hide() {
  if (state_ != State::shown) return;
  state_ = State::closing;
  for (const std::string& arrow : arrows_) Fade(arrow, 1, 0, SHOW_ANIM_TIME, {}, kEaseOut);
  scene.SetSceneProps(kBox, {prop::input = false});
  SetCatchers(true, false);
  Fade(
      kBox, 1, 0, SHOW_ANIM_TIME,
      [this] {
        for (const std::string& arrow : arrows_) scene.DestroySceneNode(arrow);
        arrows_.clear();
        scene.SetSceneProps(kBox, {prop::visible = false});
        SetCatchers(false, false);
        state_ = State::closed;
      },
      kEaseOut);
}

bool IntTutorial::MouseDown(TutorialButton button) {
  if (state_ != State::shown) return false;
  bus.BusSend(Event_Tutorial_Click{button});
  return true;
}

void IntTutorial::SetCatchers(bool blocking, bool answering) {
  scene.SetScenePropsBatch({{"obj_int_tutorial_input", {prop::input = blocking}},
                            {"obj_int_tutorial_transpanent", {prop::input = answering}}});
}

}  // namespace qm
