// The verbs that the gates of the scene files are bound to.
#pragma once

#include <functional>
#include <utility>

#include "game/shared/module.h"

namespace qm {

class Gates : public Module {
 public:
  using Module::Module;

  void Init() override;

  // To a room, scene or mini-game, or into a close-up, by its full name.
  void Goto(Name target);
  // With a popup name, shows "pop_<name>" by the pointer.
  void GateMouseEnter(Cursor cursor, std::string_view popup, Name gate);
  void GateMouseLeave(Name gate);

  // Readies the pictures of the places and close-ups that the gates of a place lead to, or one gate, those
  // that can be pressed now, while the player looks around.
  void PrepareWaysOut(Name node);
  // The same for one place or close-up, by its full name.
  void PrepareWay(Name target);
  // The gates of a place that take presses, each with where it leads, whatever the place's own flags (which
  // are off while it fades in).
  std::vector<std::pair<std::string, std::string>> WaysOutOf(Name place) const;

 private:
  // Calls `found` with each gate of the subtree that takes presses and with where a press on it goes.
  void ForEachWayOut(Name node, const std::function<void(Name, std::string)>& found) const;
  std::string GlowOf(Name gate) const;

  std::string hovered_;  // The gate under the pointer, whose glow comes in.
};

}  // namespace qm
