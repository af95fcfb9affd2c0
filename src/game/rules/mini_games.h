// Swaps the HUD for a puzzle's buttons while it is on screen, and keeps the skip button's charge.
#pragma once

#include <optional>

#include "game/shared/module.h"

namespace qm {

class MiniGames : public Module {
 public:
  using Module::Module;

  // By short name; without one, the place on screen. True the first time.
  bool MiniGameShow(Name name = {});
  // Call it before marking the win. True when it took the buttons away.
  bool MiniGameHide(Name name = {});
  // Writes the charges into the entry of a puzzle that is begun and not won. False for any other.
  bool SaveCharges(Name name);

  // The puzzle whose buttons are on screen.
  const std::optional<std::string>& current_mg() const { return current_mg_; }

 private:
  std::optional<std::string> current_mg_;
};

}  // namespace qm
