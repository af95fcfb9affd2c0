/*
 * Switches the level off and lays a field over it, on which each press pins a note made of a mark,
 * a text box and a strip that links them. ReviewMark opens a note for typing and
 * ReviewTextEditingDone turns it into fixed text or discards it. Only one note is typed at a time,
 * and it is the newest, so the typing code finds it through review_mark_count_. Leaving takes two
 * steps: Toggle asks for a screenshot, and ReleaseReview clears the field once the saved event
 * arrives.
 */
#include "game/cheater/review_mode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/messages.h"

namespace qm {
namespace {

constexpr Name kField = "obj_cheater_review_field";
constexpr Name kBanner = "txt_cheater_review_field";

constexpr double kMarkRadius = 32;
constexpr double kBackHalfWidth = 150;
constexpr double kBackHeight = 64;
// The near edge of the box is 36 from the mark's centre, which leaves a gap of 4 beside an
// unscaled mark of radius 32.
constexpr double kBackDistance = kBackHalfWidth + 36;
constexpr double kLinkHalfWidth = 9;
constexpr double kFieldMiddle = 512;
constexpr double kBlinkSeconds = 0.3;
constexpr double kGrowSeconds = 0.01;

// Holds names only; building one creates nothing in the scene. The entry exists while the note is
// typed, and the text takes its place afterwards.
struct NoteNodes {
  explicit NoteNodes(int note)
      : mark(Cat("spr_cheater_review_field_mark_", note)),
        back(Cat("spr_cheater_review_field_back_", note)),
        link(Cat("grd_cheater_review_field_link_", note)),
        entry(Cat("ted_cheater_review_field_text_", note)),
        timer(Cat("tmr_cheater_review_field_text_", note)),
        text(Cat("txt_cheater_review_field_text_", note)) {}

  std::string mark, back, link, entry, timer, text;
};

}  // namespace

// The banner needs its own destruction because ReleaseReview takes it off the field before the
// field goes.
ReviewMode::~ReviewMode() {
  if (reviewmode_enabled_) ReleaseReview();
  scene.DestroySceneNode(kBanner);
}

void ReviewMode::Toggle() {
  if (!reviewmode_enabled_) return Enter();
  // Closes the open note first, so that an empty one is gone and a typed one is fixed before the
  // picture is taken.
  ReviewTextEditingDone();
  // Subscribed before the command is sent, so a save reported during the send is not missed. The
  // mode stays on until then.
  on_saved_ = bus.BusSubscribe<ScreenshotSavedEvent>([this] { ReleaseReview(); });
  bus.BusSend(TakeScreenshotCommand{});
}

void ReviewMode::Enter() {
  reviewmode_enabled_ = true;
  scene.SetSceneProps(LevelRoot, {prop::active = false});
  // The field hangs under AppRoot, because LevelRoot has just been made inactive.
  Copy("obj_cheater_default_review_field", kField, NodeKind::obj, AppRoot);
  OnPress(kField, [this] { ReviewMark(); });
  scene.SetNodeParent(kBanner, kField);
  scene.TweenProperty(kBanner, Channel::alp, {{0, kEaseBoth, 0.5}, {1.5, kEaseBoth, 1}, {3, kEaseBoth, 0.5}},
                      {}, {.loop = true});
}

void ReviewMode::ReleaseReview() {
  on_saved_.BusUnsubscribe();
  reviewmode_enabled_ = review_text_editing_ = false;
  review_mark_dragged_.reset();
  // The banner is reused by the next Enter, so it must be detached before its parent is destroyed.
  scene.ClearNodeParent(kBanner);
  scene.DestroySceneNode(kField);
  scene.SetSceneProps(LevelRoot, {prop::active = true});
}

void ReviewMode::ReviewMark() {
  if (review_text_editing_) return;
  // Never counted back, not even for discarded notes or on leaving the mode, so node names do not
  // repeat.
  const int note = ++review_mark_count_;
  const NoteNodes nodes(note);
  const Point spot = scene.PointerFieldPos();
  // The box goes toward the middle of the field: a press at x 700 puts it at 514, one at 300 puts
  // it at 486.
  const Point box{spot.x + (spot.x > kFieldMiddle ? -kBackDistance : kBackDistance), spot.y};

  Copy("spr_cheater_default_review_field_mark", nodes.mark, NodeKind::spr, kField);
  Copy("spr_cheater_default_review_field_back", nodes.back, NodeKind::spr, kField);
  Copy("ted_cheater_default_review_field_text", nodes.entry, NodeKind::textedit, kField);
  Copy("grd_cheater_default_review_field_link", nodes.link, NodeKind::grid, kField);
  MoveTo(nodes.mark, spot);
  MoveTo(nodes.back, box);
  MoveTo(nodes.entry, box);
  BindDrag(note, {nodes.mark}, true);
  // The text node does not exist yet. It is only named here for the drag handler, and
  // ReviewTextEditingDone creates it before it turns on the input of the back.
  BindDrag(note, {nodes.back, nodes.text}, false);
  scene.SetSceneProps(nodes.entry, {prop::trg_enter = [this] { ReviewTextEditingDone(); }});
  scene.TweenProperty(
      nodes.mark, Channel::color_rgb,
      {{0, kEaseBoth, 1, 0, 0}, {kBlinkSeconds, kEaseBoth, 1, 1, 1}, {2 * kBlinkSeconds, kEaseBoth, 1, 0, 0}},
      {}, {.loop = true});
  // Must follow the moves above, since the link is computed from the positions of the mark and the
  // back.
  ReviewLinkUpdatePos(note);

  review_text_editing_ = true;
  Create(nodes.timer, NodeKind::timer, kField, {});
  StartTimer(nodes.timer, kGrowSeconds, [this] { ReviewBackUpdate(); });
}

void ReviewMode::ReviewBackUpdate() {
  const NoteNodes nodes(review_mark_count_);
  // The font size is the lower bound, so the back keeps the height of a line while little or
  // nothing is typed. A height of 96 gives a scale of 1.5.
  const double height = std::max(scene.DrawSize(nodes.entry).h, scene.Props(nodes.entry).fontsize);
  scene.SetSceneProps(nodes.back, {prop::scale_y = height / kBackHeight});
  // Restarts its own timer, so the back follows the typing until ReviewTextEditingDone destroys
  // the timer.
  StartTimer(nodes.timer, kGrowSeconds, [this] { ReviewBackUpdate(); });
}

bool ReviewMode::ReviewTextEditingDone() {
  if (!review_text_editing_) return false;
  review_text_editing_ = false;
  const NoteNodes nodes(review_mark_count_);
  // Goes before the entry, which the timer's callback reads.
  scene.DestroySceneNode(nodes.timer);
  if (scene.Props(nodes.entry).text.empty()) {
    for (const std::string& node : {nodes.mark, nodes.back, nodes.link}) scene.DestroySceneNode(node);
  } else {
    const NodeProps& mark = scene.Props(nodes.mark);
    // Starts from the colour the blinking has reached, so the mark settles on red without a jump.
    scene.TweenProperty(
        nodes.mark, Channel::color_rgb,
        {{0, kEaseBoth, mark.color_r, mark.color_g, mark.color_b}, {kBlinkSeconds, kEaseBoth, 1, 0, 0}});
    Copy(nodes.entry, nodes.text, NodeKind::text, kField);
    // The text lies over the back, so its input is off to let a drag reach the back.
    scene.SetScenePropsBatch({{nodes.mark, {prop::input = true}},
                              {nodes.back, {prop::input = true}},
                              {nodes.text, {prop::input = false}}});
  }
  scene.DestroySceneNode(nodes.entry);
  return true;
}

// The first of the nodes is dragged, and all of them follow the pointer.
void ReviewMode::BindDrag(int note, const std::vector<std::string>& nodes, bool is_mark) {
  const auto start = [this, note, is_mark] {
    SelectPointerImage(CURSOR_NULL);
    // Only a mark can be resized, so dragging the back leaves this empty and ResizeMark does
    // nothing.
    if (is_mark) review_mark_dragged_ = note;
  };
  const auto follow = [this, note, nodes] {
    for (const std::string& node : nodes) MoveTo(node, scene.PointerFieldPos());
    ReviewLinkUpdatePos(note);
  };
  const auto drop = [this] {
    SelectPointerImage(CURSOR_DEFAULT);
    review_mark_dragged_.reset();
  };
  scene.SetSceneProps(
      nodes.front(), {prop::event_startdrag = start, prop::event_drag = follow, prop::event_dragdrop = drop});
}

void ReviewMode::ResizeMark(double step) {
  if (!review_mark_dragged_) return;
  const std::string mark = NoteNodes(*review_mark_dragged_).mark;
  const double scale = scene.Props(mark).scale_x + step;
  scene.SetSceneProps(mark, {prop::scale_x = scale, prop::scale_y = scale});
}

// The strip joins the edges of the mark and the back that face each other.
void ReviewMode::ReviewLinkUpdatePos(int note) {
  const NoteNodes nodes(note);
  const NodeProps& mark = scene.Props(nodes.mark);
  const NodeProps& back = scene.Props(nodes.back);
  Point from{mark.pos_x, mark.pos_y};
  Point to{back.pos_x, back.pos_y};
  // The wider of the two distances decides which edges are joined. For a mark at (300, 200) and a
  // back at (486, 200), the strip runs from x 332 to 336.
  if (std::abs(to.x - from.x) >= std::abs(to.y - from.y)) {
    const double side = std::copysign(1, to.x - from.x);
    from.x += side * kMarkRadius * mark.scale_x;
    to.x -= side * kBackHalfWidth;
  } else {
    const double side = std::copysign(1, to.y - from.y);
    from.y += side * kMarkRadius * mark.scale_y;
    to.y -= side * kBackHeight / 2 * back.scale_y;
  }
  const double across = std::atan2(to.y - from.y, to.x - from.x) + std::numbers::pi / 2;
  const Point half{kLinkHalfWidth * std::cos(across), kLinkHalfWidth * std::sin(across)};
  // Points 0 and 1 share one long side of the strip, 2 and 3 the other; 0 and 2 are the mark's
  // end.
  scene.SetGridPoints(nodes.link, {{0, from - half}, {2, from + half}, {1, to - half}, {3, to + half}});
}

void ReviewMode::Copy(Name original, Name node, NodeKind kind, Name parent) const {
  Create(node, kind, parent, AllSettings(scene.Props(original)));
}

void ReviewMode::MoveTo(Name node, Point position) const {
  scene.SetSceneProps(node, {prop::pos_x = position.x, prop::pos_y = position.y});
}

}  // namespace qm
