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

 private:
  std::string GlowOf(Name gate) const;
};

}  // namespace qm
