#include "game/interface/int_popup.h"

#include "game/rules/port.h"
#include "game/shared/interface/frame_grid.h"
#include "game/shared/interface/widget_types.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_popup_impl";
constexpr Name kText = "txt_int_popup";
constexpr Name kDelayTimer = "tmr_int_popup_show";
constexpr double SHOW_TIME = 0.35;
constexpr double kGrowSeconds = 0.2;
constexpr GridLayout kGrid{.corner = {32, 10}, .mid = {8, 2}, .w = {.border = 32}, .h = {.border = 6}};
constexpr double OFFSET_POS_X = 20;
constexpr double OFFSET_POS_Y = 40;
constexpr double kCursorWidth = 32;
// The names of items and rooms come from here, where a finger does not hide them.
constexpr Point kNamePlace{512, 645};

}  // namespace

void IntPopup::Show(std::string_view text_id, const Params& params) {
  DelayFunc(
      SHOW_TIME, [this, text = std::string(text_id), params] { BringIn(text, params); },
      InterfaceWidget_Top_Name, kDelayTimer);
}

void IntPopup::BringIn(const std::string& text_id, const Params& params) {
  ishide_ = false;
  scene.SetSceneProps(kText, {prop::text = text_id, prop::param0 = params[0], prop::param1 = params[1],
                              prop::param2 = params[2], prop::param3 = params[3], prop::param4 = params[4]});
  Point start = scene.PointerFieldPos();
  if (Contains(text_id, "inv_") || Contains(text_id, "pop_")) {
    start = kNamePlace;
    if (!port().active_popup()) port().ShowPopUp();
  }
  const Size frame = GetParamsForGrid(kGrid, scene.DrawSize(kText));
  const Point end = PlaceNear(start, frame);
  FrameGridSet(scene, root(), kGrid, frame);
  ShowBody(kBody, Channel::alp, {{0, kEaseIn, 0}, {kGrowSeconds, kEaseIn, 1}});
  scene.TweenProperty(kBody, Channel::pos_xy,
                      {{0, kEaseIn, start.x, start.y}, {kGrowSeconds, kEaseIn, end.x, end.y}});
  scene.TweenProperty(kBody, Channel::scale_xy, {{0, kEaseIn, 0, 0}, {kGrowSeconds, kEaseIn, 1, 1}});
}

// Above the point if there is room, else below and beside it; always on the screen.
Point IntPopup::PlaceNear(Point start, Size frame) const {
  const double left = -WideOffset();
  const double right = kFieldWidth + WideOffset();
  const double half = frame.w / 2;
  if (start.y < frame.h) {
    const double x = start.x < left + frame.w ? start.x + half + OFFSET_POS_X + kCursorWidth
                                              : start.x - half - OFFSET_POS_X;
    return {x, start.y + frame.h / 2 + OFFSET_POS_Y};
  }
  Point end{start.x, start.y - frame.h / 2 - OFFSET_POS_Y};
  if (start.x < left + half) end.x = left + half + OFFSET_POS_X;
  if (start.x > right - half) end.x = right - half - OFFSET_POS_X;
  return end;
}

void IntPopup::Hide() {
  if (scene.Exists(kDelayTimer)) scene.DestroySceneNode(kDelayTimer);
  if (ishide_) return;
  ishide_ = true;
  HideBody(kBody, Channel::alp, {{0, kEaseOut, 1}, {kGrowSeconds, kEaseOut, 0}});
  scene.TweenProperty(kBody, Channel::scale_xy, {{0, kEaseOut, 1, 1}, {kGrowSeconds, kEaseOut, 0, 0}});
}

}  // namespace qm
