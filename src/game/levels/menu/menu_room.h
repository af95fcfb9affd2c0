// What the rooms behind the main menu share: glowing buttons, and pages that turn in a circle.
#pragma once

#include "game/shared/place.h"

namespace qm {

// The page `step` away from `page`, among pages numbered from 1 to `count`.
constexpr int TurnPage(int page, int step, int count) { return (page - 1 + step + count) % count + 1; }

class MenuRoom : public Place {
 public:
  using Place::Place;

 protected:
  // Under the pointer, the picture `focus` fades in as far as `peak`.
  void BindButton(Name button, Name focus, Callback press, double peak = 1) const;
  void ClickAndGo(Name room) const;
};

}  // namespace qm
