/*
 * Moves a single bar in and out, with a new remark waiting until the old one has left. Show goes
 * through SlideIn to Slide, whose end callback chains the next motion. isalreadyshow_ tells
 * whether a remark is up, and sliding_ whether the bar is moving.
 */
#include "game/interface/int_blackbartext.h"

#include "game/shared/module.h"

namespace qm {
namespace {

constexpr double SHOW_POS = 170;
constexpr double HIDE_POS = -75;
constexpr double kSlideSeconds = 0.3;
constexpr Name kBar = "obj_int_blackbartext";

constexpr Name kSpeaking = "anm_blackbartext_lipsing_cyclical";
constexpr Name kThinking = "anm_blackbartext_lipsing_thought";
constexpr Name kNarrator = "anm_blackbartext_lipsing_grandma";

}  // namespace

void IntBlackBarText::Init() {
  // A press on the bar while it slides does nothing; nor does it fall through to what lies under the bar,
  // such as the backdrop that closes a close-up, which a press meant for the remark would close.
  OnPress("obj_int_blackbartext_transpanent", [this] {
    if (!sliding_) Hide();
  });
}

void IntBlackBarText::Show(std::string_view text_id) {
  // The id is copied because the callback may run after the caller's string is gone.
  const Callback slide_in = [this, text = std::string(text_id)] { SlideIn(text); };
  isalreadyshow_ ? Slide(HIDE_POS, slide_in) : slide_in();
}

void IntBlackBarText::Hide() {
  if (!isalreadyshow_) return;
  // Cleared before the bar has left, so ShownBox reports nothing during the way out, and a Show in
  // that time slides in directly.
  isalreadyshow_ = false;
  Slide(HIDE_POS, {});
}

std::optional<Rect> IntBlackBarText::ShownBox() {
  if (!isalreadyshow_) return std::nullopt;
  const double now = scene.Props(kBar).pos_y;
  // Measures the bar at its resting place, even in mid-slide, then puts it back.
  scene.SetSceneProps(kBar, {prop::pos_y = SHOW_POS});
  std::optional<Rect> box = DrawnBox(scene, std::string(kBar));
  scene.SetSceneProps(kBar, {prop::pos_y = now});
  return box;
}

void IntBlackBarText::SlideIn(const std::string& text_id) {
  isalreadyshow_ = true;
  Name portrait = Contains(text_id, "wrong") ? kThinking : kSpeaking;
  // Overrides the choice made from the id, so even a "wrong" remark gets the narrator in this set.
  if (profile_data.currentprogress == SetId::ext) portrait = kNarrator;
  for (const Name each : {kSpeaking, kThinking, kNarrator})
    scene.SetSceneProps(each, {prop::visible = each == portrait});
  scene.SetSceneProps("txt_int_blackbartext", {prop::text = text_id});
  Slide(SHOW_POS, {});
}

void IntBlackBarText::Slide(double to_y, Callback end) {
  sliding_ = true;
  scene.SetSceneProps(root(), {prop::input = true});
  scene.TweenProperty(kBar, Channel::pos_y,
                      {{0, kEaseBoth, scene.Props(kBar).pos_y}, {kSlideSeconds, kEaseBoth, to_y}},
                      [this, end = std::move(end)] {
                        // Cleared before the callback, which may start another slide and set it
                        // again.
                        sliding_ = false;
                        if (end) end();
                      });
}

}  // namespace qm
