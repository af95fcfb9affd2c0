/*
 * Lifts a cut-scene's node under the overlay's root, fades the root in, and puts the node back
 * once the fade-out ends. Show records the scene and its parent, NextFrame swaps the parts, and
 * SkipClick hands control to the owner's callback without hiding anything itself; that is left to
 * Hide. `object_current_` stays set through the fade-out, a stretch marked by `hiding_`, until
 * FinishHiding clears both. Subtitles come as commands and do not depend on this state.
 */
#include "game/interface/int_dialog_video.h"

#include <utility>

#include "game/rules/audio.h"
#include "game/rules/port.h"
#include "game/shared/interface/interface.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

constexpr Name kCatcher = "obj_int_dialog_video_input";
constexpr Name kSkip = "obj_int_dialog_video_skip";
constexpr Name kSkipTimer = "tmr_int_dialog_video_skip";
constexpr Name kContinue = "txt_int_dialog_video_continue";
constexpr Name kSubtitle = "obj_int_dialog_video_subtitle";
constexpr double SKIP_POS_X = 465;
constexpr double kFadeSeconds = 0.3;

std::string SoundOf(Name part) { return "common/audio/aud_" + GetObjectName(part); }

}  // namespace

void IntDialogVideo::Init() {
  OnPress(kSkip, [this] { SkipClick(); });
  OnHover(
      kSkip, [this] { SelectPointerImage(CURSOR_HAND); }, [this] { SelectPointerImage(CURSOR_DEFAULT); });
  // The press area reaches 10 past the caption at each side and 5 above and below, for a caption
  // that ends at the node's origin: one of 80 by 20 gives x from -90 to 10 and y from -15 to 15.
  const Size caption = scene.DrawSize("txt_int_dialog_video_skip");
  scene.SetSceneProps(kSkip, {prop::inputrect_init = true, prop::inputrect_x = -caption.w - 10,
                              prop::inputrect_y = -(caption.h + 10) / 2, prop::inputrect_w = caption.w + 20,
                              prop::inputrect_h = caption.h + 10});
  Subscribe<SubtitleCommand>(
      [this](const auto& cue) { cue.show ? ShowSubtitle(cue.text_id) : HideSubtitle(); });
}

void IntDialogVideo::WideScreenUpdate() {
  scene.SetSceneProps(kSkip, {prop::pos_x = SKIP_POS_X + WideOffset()});
}

void IntDialogVideo::Show(Name object_name, bool block_input, Callback skip, double skip_time,
                          int frame_count) {
  // A scene that follows another at once does not wait for the first one's fade.
  if (hiding_) FinishHiding();
  // A scene that is up and not yet hiding wins: the new call is dropped, and its `skip` never
  // runs.
  if (object_current_) return;
  if (port().inDevices()) host.phone.KeepScreenAwake(true);
  ReportAnalytics(kAnalyticsSceneBegun, object_name);

  // GetDialogVideoActive builds the name from these fields, so they are set before its first use
  // below. The parent is read before Lift replaces it with the root.
  object_current_ = object_name;
  skip_func_ = std::move(skip);
  frame_count_ = frame_count;
  frame_current_ = frame_count > 0 ? 1 : 0;
  parent_object_ = scene.GetNodeFamily(GetDialogVideoActive()).parent;
  Lift(GetDialogVideoActive());
  if (frame_count > 0) {
    OnPress(kCatcher, [this] { NextFrame(/*pressed=*/true); });
    OnHover(
        kCatcher, [this] { SelectPointerImage(CURSOR_HAND); },
        [this] { SelectPointerImage(CURSOR_DEFAULT); });
  }
  SetLive(root(), true);
  scene.SetScenePropsBatch({{kContinue, {prop::visible = frame_count > 0}},
                            {kSkip, {prop::input = false, prop::visible = skip_time == 0}},
                            {kCatcher, {prop::input = block_input}}});
  interface().AddIntToList(root());
  Fade(
      root(), 0, 1, kFadeSeconds, [this, skip_time] { OfferSkip(skip_time); }, kEaseBoth);
}

void IntDialogVideo::Lift(const std::string& node) {
  scene.SetSceneProps(node, {prop::pos_z = -1000, prop::alp = 1, prop::active = true, prop::visible = true});
  if (frame_count_ > 0) scene.SetSceneProps(node, {prop::endtrig = [this] { NextFrame(/*pressed=*/false); }});
  scene.SetNodeParent(node, root());
}

// Called as the fade-in ends, so the delay counts from there: a `skip_time` of 2 brings the button
// in about 2.3 seconds after Show. With 0 the button has been visible from the start and now
// begins to take input.
void IntDialogVideo::OfferSkip(double delay) {
  if (delay == 0) {
    scene.SetSceneProps(kSkip, {prop::input = true});
    return;
  }
  const Callback show = [this] {
    ShowBody(kSkip, Channel::alp, {{0, kEaseBoth, 0}, {kFadeSeconds, kEaseBoth, 1}});
  };
  DelayFunc(delay, show, root(), kSkipTimer);
}

void IntDialogVideo::NextFrame(bool pressed) {
  if (hiding_ || !object_current_) return;
  // The end of the last part, or a press during it, leaves by the same way as the skip button.
  if (frame_current_ == frame_count_) return SkipClick();
  const std::string passed = GetDialogVideoActive();
  // The end trigger goes first, so that the part being put away cannot advance the scene once
  // more.
  scene.SetSceneProps(passed, {prop::endtrig = nullptr});
  scene.ClearNodeParent(passed);
  if (pressed) audio().StopAudio(AudioChannel::sfx, SoundOf(passed));
  ++frame_current_;
  const std::string part = GetDialogVideoActive();
  audio().PlayAudio(AudioChannel::sfx, SoundOf(part), /*loop=*/false, /*fade=*/0.5);
  CallEventHandler(part);
  Lift(part);
}

void IntDialogVideo::SkipClick() {
  skip_click_ = true;
  // Taken out of the field before the call, so it runs at most once, and stays alive while it runs
  // even if it calls Hide, which clears `skip_func_`.
  if (const Callback skip = std::exchange(skip_func_, nullptr)) {
    PlaySfx("common/audio/aud_click_menu");
    skip();
  }
}

void IntDialogVideo::Hide() {
  // With no scene up the test stops before the exchange, so `hiding_` is set only when there is a
  // scene to fade.
  if (!object_current_ || std::exchange(hiding_, true)) return;
  skip_func_ = nullptr;
  if (scene.Exists(kSkipTimer)) scene.DestroySceneNode(kSkipTimer);
  scene.SetSceneProps(kSkip, {prop::input = false});
  OnPress(kCatcher, {});
  OnHover(kCatcher, {}, {});
  interface().RemoveIntFromList();
  Fade(
      root(), 1, 0, kFadeSeconds, [this] { FinishHiding(); }, kEaseBoth);
}

// Show calls it too, to cut a fade short. The name and the analytics need `object_current_`, so
// the reset comes after them. `skip_click_` is cleared as it is read, so that it does not carry
// over to the next scene.
void IntDialogVideo::FinishHiding() {
  const std::string shown = GetDialogVideoActive();
  parent_object_.empty() ? scene.ClearNodeParent(shown) : scene.SetNodeParent(shown, parent_object_);
  if (port().inDevices()) host.phone.KeepScreenAwake(false);
  ReportAnalytics(kAnalyticsSceneEnded, *object_current_, std::exchange(skip_click_, false) ? "yes" : "no");
  port().ReleasePictures(shown);
  object_current_.reset();
  hiding_ = false;
  SelectPointerImage(CURSOR_DEFAULT);
  SetLive(root(), false);
}

// With parts, "intro" at part 2 gives "intro_p2". A scene played in the room may have an empty
// name, so an empty result does not prove that no scene is up; Show, NextFrame and Hide test
// `object_current_` itself.
std::string IntDialogVideo::GetDialogVideoActive() const {
  if (!object_current_) return {};
  return frame_count_ > 0 ? Cat(*object_current_, "_p", frame_current_) : *object_current_;
}

void IntDialogVideo::ShowSubtitle(std::string_view text_id) {
  scene.SetSceneProps("txt_int_dialog_video_subtitle", {prop::text = text_id});
  FadeAtPace(kSubtitle, 1, kFadeSeconds, {}, kEaseBoth);
}

void IntDialogVideo::HideSubtitle() { FadeAtPace(kSubtitle, 0, kFadeSeconds, {}, kEaseBoth); }

}  // namespace qm
