#include "game/rules/notes.h"

#include "game/interface/int_blackbartext.h"
#include "game/rules/gates.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

constexpr double kZoomSeconds = 0.3;
// The open note takes the next press, wherever it falls.
constexpr double kReach = 1000;

std::string BigOf(Name small) { return Cat("spr_", GetObjectName(small), "_big"); }

// Just below an open note, a line that says how it is put away: below the paper, so that it never covers
// the note's last line or its signature, or above it where below it would cover the way out of a place in
// view. Where a remark's bar stands over it above (the bar is drawn over everything, and a line under it
// cannot be read), it stays below, beside the way out that it would have crossed.
constexpr Name kPutAwayText = "str_note_put_away";
constexpr double kCaptionDrop = 16;
constexpr double kCaptionFontSize = 18;
// Room left between the line and a way out that it stands beside.
constexpr double kCaptionGap = 12;

}  // namespace

void Notes::NoteScale(Zoom zoom, Name small) {
  FadeSmall(std::string(small), zoom == kOpen, zoom == kClose, kZoomSeconds);
  ZoomBig(zoom, std::string(small), {});
}

void Notes::NoteTakeAway(Name small, Callback end) { ZoomBig(kClose, std::string(small), std::move(end)); }

void Notes::ZoomBig(Zoom zoom, const std::string& small, Callback end) {
  const std::string big = BigOf(small);
  const bool opening = zoom == kOpen;
  const Point home{scene.Props(big).pos_x, scene.Props(big).pos_y};
  const Point lying = scene.GetNodePosition(small, scene.GetNodeFamily(big).parent);
  const Point from = opening ? lying : home;
  const Point to = opening ? home : lying;
  const double end_scale = opening ? 1 : 0;

  Lock(true);
  PlaySfx(opening ? "common/audio/aud_paper_open" : "common/audio/aud_paper_close");
  if (opening) {
    AddCaption(big);
    scene.SetSceneProps(
        big, {prop::alp = 1, prop::active = true, prop::input = true, prop::inputrect_init = true,
              prop::inputrect_x = -kReach, prop::inputrect_y = -kReach, prop::inputrect_w = 2 * kReach,
              prop::inputrect_h = 2 * kReach});
  }
  scene.TweenProperty(big, Channel::pos_xy,
                      {{0, kEaseBoth, from.x, from.y}, {kZoomSeconds, kEaseBoth, to.x, to.y}});
  const Callback finish = [=, this, end = std::move(end)] {
    Lock(false);
    zoomed_.insert(small);
    note_open_ = opening;
    if (opening) return PlaceCaption(big);
    scene.SetSceneProps(big, {prop::input = false, prop::active = false, prop::alp = 0, prop::pos_x = home.x,
                              prop::pos_y = home.y});
    if (end) end();
  };
  scene.TweenProperty(
      big, Channel::scale_xy,
      {{0, kEaseBoth, 1 - end_scale, 1 - end_scale}, {kZoomSeconds, kEaseBoth, end_scale, end_scale}},
      finish);
}

void Notes::AddCaption(const std::string& big) const {
  const std::string caption = big + "_caption";
  if (scene.Exists(caption)) return scene.SetSceneProps(caption, {prop::alp = 0});
  scene.CreateSceneNode(caption, NodeKind::text);
  scene.SetNodeParent(caption, big);
  scene.SetSceneProps(caption, {prop::text = kPutAwayText, prop::fontsize = kCaptionFontSize, prop::alp = 0,
                                prop::input = false, prop::pos_y = scene.DrawSize(big).h / 2 + kCaptionDrop,
                                prop::fontcolor_r = 1, prop::fontcolor_g = 0.96, prop::fontcolor_b = 0.86,
                                prop::display_outline = true, prop::outline_size = 3, prop::pos_z = 1});
}

// Once the note is open at its full size.
void Notes::PlaceCaption(const std::string& big) const {
  const std::string caption = big + "_caption";
  if (!scene.Exists(caption)) return;
  const double below = scene.DrawSize(big).h / 2 + kCaptionDrop;
  scene.SetSceneProps(caption, {prop::pos_x = 0, prop::pos_y = below});
  const auto overlap = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b && a->x < b->x + b->w && b->x < a->x + a->w && a->y < b->y + b->h && b->y < a->y + a->h;
  };
  const std::optional<Rect> box = DrawnBox(scene, caption);
  std::optional<Rect> crossed;
  // A close-up covers the place's ways out.
  if (!subroom().IsInSubRoom()) {
    for (const auto& [way, to] : gates().WaysOutOf(room().GetCurrent())) {
      const std::optional<Rect> sign = DrawnBox(scene, way, /*faded_too=*/false);
      if (to.starts_with("rm_") && overlap(box, sign)) crossed = sign;
    }
  }
  if (crossed) {
    scene.SetSceneProps(caption, {prop::pos_y = -below});
    IntBlackBarText* remark = interface().Find(InterfaceWidget_BlackBarText);
    if (remark && overlap(DrawnBox(scene, caption), remark->ShownBox())) {
      const double aside = crossed->x - kCaptionGap - (box->x + box->w);
      scene.SetSceneProps(caption, {prop::pos_x = aside, prop::pos_y = below});
      // The paper may be drawn at another scale than its own: the step that this made says which.
      const std::optional<Rect> moved = DrawnBox(scene, caption);
      const double step = moved ? moved->x - box->x : aside;
      if (step != 0) scene.SetSceneProps(caption, {prop::pos_x = aside * aside / step});
    }
  }
  Fade(caption, 0, 1, kZoomSeconds);
}

void Notes::NoteScaleClose(Name small) {
  if (!zoomed_.contains(small)) return;
  scene.SetScenePropsBatch(
      {{small, {prop::input = true}}, {BigOf(small), {prop::alp = 0, prop::input = false}}});
  FadeSmall(std::string(small), 1, 1, 0);
  note_open_ = false;
}

void Notes::FadeSmall(const std::string& small, double from, double to, double seconds) {
  Fade(small, from, to, seconds);
  if (const std::string shadow = small + "_shadow"; scene.Exists(shadow)) Fade(shadow, from, to, seconds);
}

}  // namespace qm
