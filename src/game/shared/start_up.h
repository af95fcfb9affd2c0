// Loading the menu level, choosing and checking a profile, and the checks made once at boot.
#pragma once

#include "game/shared/catalog.h"
#include "game/shared/module.h"

namespace qm {

// The name without its leading and trailing spaces.
std::string ProfileNameTrim(std::string_view name);

class StartUp : public Module {
 public:
  using Module::Module;

  void MenuLoad(const std::vector<std::string>& modules);
  void ProjectSet();
  // Whether the menu level was started at boot, and not from a game.
  bool MenuGetFirstPlay() const;

  // The main menu calls this first whenever it opens. The first time after boot it starts the checks: forced
  // full screen, the sound device, the profile. Each one's window goes on to the next as it closes.
  void OnMenuOpen();
  void SoundDeviceCheck();
  void ProfileSetCurrent();

  // Makes the profile current and loads its record; with `fresh`, gives it a new record instead.
  void ProfileSet(std::string_view profile, bool fresh = false);
  // Ends the frame-rate check.
  void Check();

  // While false, a failed change of screen mode opens no window.
  bool is_enabled_show_window = true;
  bool is_sounddevicechecked = false;

 private:
  void ProfileInit();
  void ProfileCheck();
  ProjectRecord Project() const;

  bool checks_pending_ = false;
  bool record_was_damaged_ = false;  // MenuLoad had to replace it, and the player has not been told.
};

}  // namespace qm
