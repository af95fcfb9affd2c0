// The front end's modal windows, as the core asks for them.
#pragma once

#include "game/shared/module.h"

namespace qm {

class DialogWindows : public Module {
 public:
  using Module::Module;

  void ShowMessage(std::string_view kind);
  void ShowNewProfile();
  void ShowGameOptions();
  void ShowFullscreenNotice();
  void ShowScreenModeRefused();
  void RefreshScreenModeChecks();
};

}  // namespace qm
