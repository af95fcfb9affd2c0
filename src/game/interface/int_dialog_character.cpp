/*
 * Draws a conversation and passes the player's presses back. Show fades the whole view in with its
 * input off; ChangePhrase swaps the phrase while its panel is faded out and turns input on once
 * the new one is readable. OfferChoices fills the slots, then waits off screen for the delay or a
 * press, and SlideChoices moves them in and out. Hide stops whatever phrase or choice movement is
 * pending before it fades the view.
 */
#include "game/interface/int_dialog_character.h"

#include <utility>

#include "game/rules/audio.h"
#include "game/rules/character_dialogue.h"
#include "game/rules/port.h"
#include "game/shared/interface/frame_grid.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr Name kSkip = "obj_int_dialog_character_skip";
constexpr double SKIP_POS_X = 938;
constexpr double SHOW_ANIM_TIME = 0.6;
constexpr double CHANGE_ANIM_TIME = 0.8;

constexpr GridLayout kGrid{.corner = {60, 60}, .mid = {2, 2}};
constexpr Size kPanelSize{800, 176};

constexpr Name kChoices = "grd_int_dialog_character_choise";
constexpr int kChoiceSlots = 3;
constexpr double GRID_FIXED_W = 470;
constexpr double HIDE_CHOISE_POS_X = 1500;
constexpr double SHOW_CHOISE_POS_X = 770;
constexpr double kSlideSeconds = 0.5;

}  // namespace

void IntDialogCharacter::Init() {
  FrameGridSet(scene, root(), kGrid, kPanelSize);
  OnPress(kSkip, [this] { SkipClick(); });
  HoverGlow{"spr_int_dialog_character_skip_focus"}.Bind(*this, kSkip);
}

void IntDialogCharacter::WideScreenUpdate() {
  scene.SetSceneProps(kSkip, {prop::pos_x = SKIP_POS_X + WideOffset()});
}

void IntDialogCharacter::Show(Name name, Name portrait) {
  ReportAnalytics(kAnalyticsSceneBegun, name);
  object_current_ = portrait;
  SetLive(root(), true);
  scene.SetScenePropsBatch({{kView, {prop::input = false}}, {portrait, {prop::pos_z = -1000}}});
  scene.SetNodeParent(portrait, kView);
  interface().AddIntToList(root());
  Fade(root(), 0, 1, SHOW_ANIM_TIME, {}, kEaseBoth);
}

void IntDialogCharacter::Hide() {
  // Neither a phrase on its way in nor waiting choices may outlast the conversation.
  scene.StopTween(kPanel, Channel::alp);
  scene.StopTween(kChoices, Channel::pos_x);
  scene.SetScenePropsBatch({{kView, {prop::input = false}}, {kChoices, {prop::pos_x = HIDE_CHOISE_POS_X}}});
  interface().RemoveIntFromList();
  Fade(
      root(), 1, 0, SHOW_ANIM_TIME,
      [this] {
        SetLive(root(), false);
        // Reads the skip flag and resets it in one step, so the next conversation starts
        // unskipped.
        ReportAnalytics(kAnalyticsSceneEnded, object_current_,
                        std::exchange(skip_click_, false) ? "yes" : "no");
        // The pictures are still drawn during the fade, so they are released only here.
        port().ReleasePictures(object_current_);
      },
      kEaseBoth);
}

void IntDialogCharacter::ChangePhrase(std::string_view text_id, bool at_once, bool continue_visible) {
  // The text is copied, because the swap may run after a fade, when the caller's view of it may be
  // gone.
  const Callback swap = [this, text = std::string(text_id), continue_visible] {
    const Name caption =
        continue_visible ? "str_int_dialog_character_continue" : "str_int_dialog_character_choise_question";
    scene.SetScenePropsBatch({{"txt_int_dialog_character", {prop::text = text}},
                              {"txt_int_dialog_character_continue", {prop::text = caption}}});
    FadeAtPace(
        kPanel, 1, CHANGE_ANIM_TIME / 2, [this] { scene.SetSceneProps(kView, {prop::input = true}); },
        kEaseOut);
  };
  // Each half takes 0.4 seconds of the 0.8. With `at_once` the fade-out is left out and the text
  // changes immediately.
  at_once ? swap() : FadeAtPace(kPanel, 0, CHANGE_ANIM_TIME / 2, swap, kEaseIn);
}

void IntDialogCharacter::OfferChoices(const std::vector<Choice>& choices, double seconds) {
  const int count = std::min(static_cast<int>(choices.size()), kChoiceSlots);
  const double pitch = count == 2 ? 120 : 98;
  double text_height = 0;
  for (int i = 0; i < kChoiceSlots; ++i) {
    const std::string slot = Cat("int_dialog_character_choise_", i + 1);
    const std::string button = "spr_" + slot;
    // Buttons are centred on zero: two lie at -60 and 60, three at -98, 0 and 98. Unused slots are
    // made transparent and take no input. Choices beyond the third are dropped.
    scene.SetSceneProps(button, {prop::alp = i < count ? 1 : 0, prop::input = i < count,
                                 prop::pos_y = (i - (count - 1) / 2.0) * pitch});
    if (i >= count) continue;

    const Choice& choice = choices[i];
    const std::string icon =
        choice.icon.empty() ? "" : "assets/interface/resources/dialog_character/icons/" + choice.icon;
    scene.SetScenePropsBatch(
        {{"txt_" + slot, {prop::text = choice.text_id}},
         {button + "_picture", {prop::res = icon, prop::alp = 1}},
         {button + "_picture_focus", {prop::res = icon.empty() ? "" : icon + "_focus"}}});
    HoverGlow{button + "_picture_focus"}.Bind(*this, button);
    OnPress(button, [this, take = choice.take] {
      audio().StopAllVoc();
      // The choice is handed on as the end of the slide, so it runs after the panel has left and
      // the lock is released.
      SlideChoices(false, take);
    });
    text_height += scene.DrawSize("txt_" + slot).h;
  }
  // One or two choices have fixed heights; three add up their texts, so texts of 40, 40 and 60
  // give 140 + 300 = 440.
  FrameGridSet(scene, "int_dialog_character_choise", kGrid,
               {GRID_FIXED_W, count == 1   ? 206
                              : count == 2 ? 308
                                           : text_height + 300});

  const Callback slide_in = [this] { SlideChoices(true, {}); };
  scene.SetSceneProps(kPressArea, {prop::input = true, prop::event_mdown = slide_in});
  // Both keys hold the same position, so this tween is only a timer. It leaves out the slide's own
  // half second: with a delay of 3 the slide starts at 2.5 and is done at 3. A delay under half a
  // second starts it at once.
  scene.TweenProperty(
      kChoices, Channel::pos_x,
      {{0, kLinear, HIDE_CHOISE_POS_X}, {std::max(0.0, seconds - kSlideSeconds), kLinear, HIDE_CHOISE_POS_X}},
      slide_in);
}

void IntDialogCharacter::SlideChoices(bool in, Callback end) {
  const double from = in ? HIDE_CHOISE_POS_X : SHOW_CHOISE_POS_X;
  const double to = in ? SHOW_CHOISE_POS_X : HIDE_CHOISE_POS_X;
  Lock(true);
  PlaySfx(in ? "common/audio/aud_answers_open" : "common/audio/aud_answers_close");
  // Drops the press handler, so another press cannot start the slide a second time.
  OnPress(kPressArea, {});
  scene.TweenProperty(kChoices, Channel::pos_x, {{0, kEaseBoth, from}, {kSlideSeconds, kEaseBoth, to}},
                      [this, in, end = std::move(end)] {
                        Lock(false);
                        // The choices take presses only once they have fully arrived, and not
                        // after they have left.
                        scene.SetSceneProps(kChoices, {prop::input = in});
                        if (end) end();
                      });
}

void IntDialogCharacter::SkipClick() {
  // Kept only for the report at the end of Hide; the conversation's running object decides what a
  // skip does.
  skip_click_ = true;
  dialogue().DialogCharacterSkipClick();
}

}  // namespace qm
