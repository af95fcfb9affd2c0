// The front end's modal windows, as the core asks for them.
#pragma once

#include "game/shared/module.h"

namespace qm {

// The buttons of a message. A caption is the ending of "str_common_"; a button without one is absent.
struct MessageRow {
  struct Button {
    std::string text;
    Callback func;
  };

  Button left;
  Button center;
  Button right;
};

class DialogWindows : public Module {
 public:
  using Module::Module;

  void ShowMessage(std::string_view kind);
  void CloseMessage();
  // Adds a kind of message, or replaces it.
  void SetMessageRow(std::string_view kind, MessageRow row);
  void ShowNewProfile();
  void ShowGameOptions();
  void ShowFullscreenNotice();
  void ShowScreenModeRefused();
  void RefreshScreenModeChecks();
};

}  // namespace qm
