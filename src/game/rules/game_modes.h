// Makes the places follow the game mode and the performance mode.
#pragma once

#include "game/shared/module.h"

namespace qm {

class GameModes : public Module {
 public:
  using Module::Module;

  // Applies the record's mode and announces it.
  void UpdateGameMode();
  // Raises "update_performance_mode_<short name>" for every place.
  void UpdatePerformanceMode();
  // Makes these decorations of a place rest while effects are reduced.
  void RestOnLowEffects(Name place, std::vector<std::string> decorations);

  // Switches the "gfx_" sparkles below the parents, which are gathered once for each key.
  void TurnChildGfx(const std::vector<std::string>& parents, Name key, bool on);

 private:
  void ApplyToPlace(const std::string& place);

  NameMap<std::vector<std::string>> sparkles_;
  bool handlers_made_ = false;
};

}  // namespace qm
