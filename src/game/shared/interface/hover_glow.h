// The glow of a button under the pointer, for widgets, windows and menu rooms alike.
#pragma once

#include "game/shared/module.h"

namespace qm {

struct HoverGlow {
  std::string focus;  // The picture that fades in.
  std::string twin;   // An animation that fades with it, unless effects are reduced. May be empty.
  std::string sound;  // Played on entering. May be empty.
  std::string leave_sound;
  double seconds = MOUSE_OVER_ANIM_TIME;
  double peak = 1;
  Curve in = kEaseOut;
  Curve out = kEaseIn;
  Cursor cursor = CURSOR_HAND;

  // These also show `cursor` and the default pointer.
  void Enter(const Module& owner) const;
  void Leave(const Module& owner) const;
  // Makes them the button's hover handlers.
  void Bind(const Module& owner, Name button) const;
};

}  // namespace qm
