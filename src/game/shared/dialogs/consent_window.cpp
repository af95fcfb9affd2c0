/*
 * Puts the question about the player's data on screen and calls back once it is accepted. Open
 * keeps the callback, raises the backdrop, shows the window and fits its frame to the text; Accept
 * records the consent on devices, takes both away and runs the callback last.
 */
#include "game/shared/dialogs/consent_window.h"

#include "game/rules/port.h"
#include "game/shared/interface/frame_grid.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kText = "txt_dialog_gdpr";
constexpr Name kBackdrop = "spr_dialog_gdpr_back";
constexpr Point kPlace{512, 334};
constexpr double kButtonsBelowFrame = 20;
constexpr GridLayout kFrame{
    .corner = {85, 85}, .mid = {85, 85}, .w = {.fixed = 890}, .h = {.border = 150, .min = 540, .max = 768}};

}  // namespace

ConsentWindow::ConsentWindow(Level& level) : DialogWindow(level, "gdpr") {
  Button("privacypolicy", [this] { dialog().PolicyDown(); });
  Button("termsofuse", [this] { dialog().TermsDown(); });
  Button("accept", [this] { Accept(); });
}

void ConsentWindow::Open(Callback accepted) {
  accepted_ = std::move(accepted);
  scene.SetSceneProps(kBackdrop, {prop::alp = 1});
  Show(From::centre, kPlace);
  if (host.config.PlatformName() == "ios" && port().ios_lang() == "en")
    scene.SetSceneProps(kText, {prop::text = "str_gdpr_text_info_ios"});
  // The frame follows the drawn size of the text, so any change of text has to come before this.
  const Size size =
      FrameGridSet(scene, "dialog_gdpr", kFrame, GetParamsForGrid(kFrame, scene.DrawSize(kText)));
  // A frame 540 high puts this node at 540 / 2 + 20 = 290.
  scene.SetSceneProps("pnt_dialog_gdpr_bot", {prop::pos_y = size.h / 2 + kButtonsBelowFrame});
}

void ConsentWindow::Accept() const {
  if (port().inDevices()) host.phone.SetDataConsent(true);
  scene.SetSceneProps(kBackdrop, {prop::alp = 0});
  Hide();
  accepted_();
}

}  // namespace qm
