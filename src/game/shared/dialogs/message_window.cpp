/*
 * Shows a short text over up to three buttons, all in a single window that each message fills
 * anew. StandardRow pairs a message type with its buttons and actions, and Open writes the text,
 * the buttons and the back action before fitting the frame. The actions lead on to the next step,
 * such as another window, the start-up sequence or the intro room.
 */
#include "game/shared/dialogs/message_window.h"

#include "game/rules/port.h"
#include "game/shared/dialogs/play_windows.h"
#include "game/shared/dialogs/profile_windows.h"
#include "game/shared/level.h"
#include "game/shared/saved_game.h"
#include "game/shared/start_up.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kText = "txt_dialog_common";
constexpr double kCaptionSize = 22;
constexpr double kLongCaptionSize = 16;

}  // namespace

MessageRow MessageWindow::StandardRow(std::string_view type) {
  const Callback close = [this] { Hide(); };
  // This helper refers to locals and is used only within the call; the rows it returns hold their
  // own copies of the actions.
  const auto question = [&](Callback yes) {
    return MessageRow{.left = {"yes", std::move(yes)}, .right = {"no", close}};
  };

  if (type == "finishstd") return question([this] { StartOver(SetId::std); });
  if (type == "finishext") return question([this] { StartOver(SetId::ext); });
  // The set is read when "yes" is pressed, not when the row is built; PlayChoiceWindow notes it
  // before showing the message.
  if (type == "reset") return question([this] { StartOver(kinds().playchoice.resetprogress()); });
  if (type == "quit") return question([this] { Quit(); });
  if (type == "delprofile") return question([this] { kinds().profile.DelProfile(); });
  if (type == "corrupt") return {.center = {"ok", [this] { Corrupt(); }}};
  if (type == "noaudio") {
    // The player's record is only loaded by going on, so there is no other way out.
    const Callback go_on = [this] { NoAudio(); };
    return {.center = {"ok", go_on}, .on_back = go_on};
  }
  if (type == "personaldata")
    return {.left = {"loaddata", [this] { LoadData(); }}, .right = {"deletedata", [this] { DeleteData(); }}};
  return {.center = {"ok", close}};
}

void MessageWindow::Open(std::string_view type, const MessageRow& row, From from, const std::string& param0) {
  Show(from);
  // Assigned on each opening, even when empty, so the back action of an earlier message does not
  // linger.
  on_back_ = row.on_back;
  const bool is_report = type == "loaddata";
  std::string text = Cat("str_dialog_common_", type);
  // The report is given as raw text, while the other types name a string to look up.
  if (is_report) text = port().inDevices() ? host.phone.ReadPersonalDataReport() : "Personal Data Info";
  scene.SetSceneProps(kText, {prop::disprawtext = is_report, prop::text = text, prop::param0 = param0});

  // Both side buttons change size together, so that they still match.
  const double side_size =
      type == "personaldata" && port().ios_lang() == "fr" ? kLongCaptionSize : kCaptionSize;
  SetButton("left", row.left, side_size);
  SetButton("center", row.center, kCaptionSize);
  SetButton("right", row.right, side_size);
  FitFrameToText();
}

void MessageWindow::SetButton(Name position, const MessageRow::Button& button, double fontsize) const {
  const std::string part = Cat("button_", position);
  // An absent button is switched off but keeps its old caption and action until a later row fills
  // its position.
  SetLive(Node("", part), !button.text.empty());
  if (button.text.empty()) return;
  scene.SetSceneProps(Node("txt_", part),
                      {prop::text = "str_common_" + button.text, prop::fontsize = fontsize});
  Button(position, button.func);
}

void MessageWindow::OnBack() {
  const Callback action = on_back_;  // It may open the next message.
  // Opening a message assigns on_back_, which would replace the function while it runs; the local
  // copy stays whole.
  action ? action() : Hide();
}

void MessageWindow::NoAudio() const {
  Hide();
  start_up().is_enabled_show_window = true;
  start_up().ProfileSetCurrent();
}

void MessageWindow::Corrupt() const {
  Hide();
  // With no profile left there is none to make current, so the player creates one first.
  host.profiles.ListProfiles().empty() ? dialog().ShowNewProfile() : start_up().ProfileSetCurrent();
}

void MessageWindow::StartOver(SetId set) const {
  // The mode window ends by starting the current set, so the set being reset has to become the
  // current one.
  profile_data.currentprogress = set;
  profile_data.ProgressReset(set, /*keep_win=*/true);
  // The reset is stored before the mode window opens, so dismissing that window does not bring the
  // old progress back.
  level.saved.StoreProfiles();
  Hide();
  dialog().ShowNewGame(From::centre);
}

void MessageWindow::Quit() const {
  host.config.PlatformName() == "android" ? host.phone.PhoneExit() : host.ExitApplication();
}

void MessageWindow::LoadData() const {
  // The report appears in this same window, so the hide must come before the new opening and not
  // after it.
  Hide();
  dialog().ShowMessage("loaddata");
}

void MessageWindow::DeleteData() const {
  Hide();
  if (port().inDevices()) {
    host.phone.ErasePersonalData();
    host.phone.SetDataConsent(false);
  }
  GotoRoom("rm_intro");
}

}  // namespace qm
