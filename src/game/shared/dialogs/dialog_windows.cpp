// NOT-BUILT-YET
#include "game/shared/dialogs/dialog_windows.h"

namespace qm {

void DialogWindows::ShowMessage(std::string_view) {}
void DialogWindows::CloseMessage() {}
void DialogWindows::SetMessageRow(std::string_view, MessageRow) {}
void DialogWindows::ShowNewProfile() {}
void DialogWindows::ShowGameOptions() {}
void DialogWindows::ShowFullscreenNotice() {}
void DialogWindows::ShowScreenModeRefused() {}
void DialogWindows::RefreshScreenModeChecks() {}

}  // namespace qm
