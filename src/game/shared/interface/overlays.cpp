/*
 * Forwards locks, windows, texts and close-up frames to their widgets, and decides what the back
 * key closes. Each operation goes through Tell, so the state stays in the widgets. CloseTopOverlay
 * is the one method with an order of its own: it asks the overlays in turn and stops at the first
 * that takes the key.
 */
#include "game/interface/int_blackbartext.h"
#include "game/interface/int_dialog.h"
#include "game/interface/int_frame_subroom.h"
#include "game/interface/int_lock.h"
#include "game/interface/int_panel_notification.h"
#include "game/interface/int_popup.h"
#include "game/interface/int_window.h"
#include "game/rules/hints.h"
#include "game/shared/interface/interface.h"

namespace qm {

// The plain lock is the one with an empty name, so LockShow and LockHide address the same lock.
void Interface::LockShow() { CustomLockShow({}); }
void Interface::LockHide() { CustomLockHide({}); }
void Interface::CustomLockShow(Name lock) { Tell(InterfaceWidget_Lock, &IntLock::Set, true, lock); }
void Interface::CustomLockHide(Name lock) { Tell(InterfaceWidget_Lock, &IntLock::Set, false, lock); }
bool Interface::IsLocked() const { return Tell(InterfaceWidget_Lock, &IntLock::IsLocked); }

void Interface::WindowShow(const WindowRequest& request) {
  Tell(InterfaceWidget_Window, &IntWindow::Show, request);
}
void Interface::WindowHide(Name window) { Tell(InterfaceWidget_Window, &IntWindow::Hide, window); }
std::string Interface::TopWindow() const { return Tell(InterfaceWidget_Window, &IntWindow::Top); }

// One press closes one thing, in a fixed order: window, complex-item view, guide, map, hint
// dialog, tip. With a window over an open map, the first press goes to the window and the map
// stays.
bool Interface::CloseTopOverlay() {
  if (Tell(InterfaceWidget_Window, &IntWindow::GoBack)) return true;
  // A view that is still opening or already closing has an empty name here, so the key passes on
  // to the next candidate.
  if (!GetCurrentInv().empty()) {
    DeployInvHide();
    return true;
  }
  // The guide is asked before the map, and the map is left alone if the guide has closed.
  if (StrategyGuideHide() || MapGoBack()) return true;
  if (hints().dialog_open) {
    DialogHintHide();
    return true;
  }
  // Last in line, so its false means that nothing took the key.
  return TutorialAnswerYes();
}

void Interface::BBTShow(std::string_view text_id) {
  Tell(InterfaceWidget_BlackBarText, &IntBlackBarText::Show, text_id);
}
void Interface::BBTHide() { Tell(InterfaceWidget_BlackBarText, &IntBlackBarText::Hide); }
void Interface::DialogShow(std::string_view text_id, Point position) {
  Tell(InterfaceWidget_Dialog, &IntDialog::Show, text_id, position);
}
void Interface::DialogHide() { Tell(InterfaceWidget_Dialog, &IntDialog::Hide); }
void Interface::PopupShow(std::string_view text_id) {
  // A call through a member pointer cannot use default arguments, so the parameters are written
  // out.
  Tell(InterfaceWidget_Popup, &IntPopup::Show, text_id, IntPopup::Params());
}
void Interface::PopupHide() { Tell(InterfaceWidget_Popup, &IntPopup::Hide); }

void Interface::ShowFrameSubroom(Name close_up, FrameKind frame) {
  Tell(InterfaceWidget_FrameSubroom, &IntFrameSubroom::Show, close_up, frame);
}

void Interface::ConstructFrameSubroom(Name close_up, Size size, std::optional<Point> button) {
  Tell(InterfaceWidget_FrameSubroom, &IntFrameSubroom::Construct, close_up, size, button);
}

void Interface::HideFrameSubroom(Name close_up) {
  Tell(InterfaceWidget_FrameSubroom, &IntFrameSubroom::Hide, close_up);
}

void Interface::BlockSubroomClose(bool block) {
  Tell(InterfaceWidget_FrameSubroom, &IntFrameSubroom::BlockClose, block);
}

void Interface::PanelNotificationShow(std::string type, std::vector<Setting> data) {
  Tell(InterfaceWidget_PanelNotification, &IntPanelNotification::Show, std::move(type), std::move(data));
}

void Interface::PanelNotificationHide() {
  Tell(InterfaceWidget_PanelNotification, &IntPanelNotification::Hide);
}

}  // namespace qm
