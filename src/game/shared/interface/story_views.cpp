/*
 * Runs the video dialogue and the tutorial tips, and fits both to the inventory. A video takes the
 * bar's input for as long as it is up, so each show needs its hide. A tip is first checked against
 * the open item view, then opens the bar if it points into it, and waits for an earlier tip to go.
 */
#include <algorithm>

#include "game/interface/int_dialog_video.h"
#include "game/interface/int_tutorial.h"
#include "game/rules/tutorial.h"
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::DialogVideoShow(Name video, bool block_input, Callback skip, double skip_time,
                                int frame_count) {
  // The bar loses its input even if the video name is empty or the level has no video widget;
  // DialogVideoHide gives it back.
  WidgetSetInput(InterfaceWidget_Inventory, false);
  // A remark about the room would hang over the whole film, and over whatever the film leads to.
  if (!video.empty()) BBTHide();
  Tell(InterfaceWidget_DialogVideo, &IntDialogVideo::Show, video, block_input, std::move(skip), skip_time,
       frame_count);
}

void Interface::DialogVideoHide() {
  WidgetSetInput(InterfaceWidget_Inventory, true);
  Tell(InterfaceWidget_DialogVideo, &IntDialogVideo::Hide);
}

void Interface::DialogVideoSubtitleShow(std::string_view text_id) {
  Tell(InterfaceWidget_DialogVideo, &IntDialogVideo::ShowSubtitle, text_id);
}

void Interface::DialogVideoSubtitleHide() {
  Tell(InterfaceWidget_DialogVideo, &IntDialogVideo::HideSubtitle);
}

void Interface::DialogVideoPause(bool paused) {
  // The widget only names the movie; the scene does the pausing.
  scene.PauseMovie(Tell(InterfaceWidget_DialogVideo, &IntDialogVideo::GetDialogVideoActive), paused);
}

void Interface::TutorialShow(const TutorialTip& tip) {
  constexpr double kRetrySeconds = 0.1;
  // A tip that points at the item whose view is open would come after what it asks for, and over it.
  if (const std::string view = GetCurrentInv(); !view.empty()) {
    // An arrow at "inv_key" becomes "deploy_inv_key", and if that view is open the tip is dropped
    // for good, with no retry.
    if (std::ranges::any_of(tip.arrows,
                            [&](const auto& arrow) { return Cat("deploy_", arrow.target) == view; }))
      return;
  }
  // Targets in the bar start with "inv_", and the bar has to be out for an arrow to point at them.
  const bool points_at_item =
      std::ranges::any_of(tip.arrows, [](const auto& arrow) { return arrow.target.starts_with("inv_"); });
  tutorial().save_autohide = points_at_item && InventoryAutoHideGet();
  if (tutorial().save_autohide) InventoryOpen();

  if (Tell(InterfaceWidget_Tutorial, &IntTutorial::IsActive)) {
    TutorialHide();
    // The lambda copies the tip, since the reference may be gone by then. Each retry runs the
    // whole method again, so it waits another 0.1 seconds while the old tip is active, and drops
    // the tip if its item's view has opened meanwhile.
    DelayFunc(
        kRetrySeconds, [this, tip] { TutorialShow(tip); }, InterfaceWidget_Top_Name, "tmr_int_tutorial");
  } else {
    Tell(InterfaceWidget_Tutorial, &IntTutorial::Show, tip);
  }
}

void Interface::TutorialHide() { Tell(InterfaceWidget_Tutorial, &IntTutorial::Hide); }

bool Interface::TutorialAnswerYes() {
  // The back key counts as a press of the yes button, and the widget's reply tells whether a tip
  // took it.
  return Tell(InterfaceWidget_Tutorial, &IntTutorial::MouseDown, TutorialButton::yes);
}

}  // namespace qm
