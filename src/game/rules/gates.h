// The verbs that the gates of the scene files are bound to.
#pragma once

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

 private:
  // Where a press on the node goes, for each gate of the subtree that takes presses.
  void CollectWaysOut(Name node, std::vector<std::string>& targets) const;
  std::string GlowOf(Name gate) const;

  std::string hovered_;  // The gate under the pointer, whose glow comes in.
};

}  // namespace qm
