// The 22 achievements, and the stopwatches of scenes and puzzles that they go by.
#pragma once

#include "game/shared/module.h"

namespace qm {

class Achievements : public Module {
 public:
  using Module::Module;

  void CountHardMode(GameMode mode);

  // By the place's full name; by default the place on screen.
  void PassingHoStart(Name place = {});
  void PassingHoStop(Name place = {});
  void PassingHoCheck(Name place = {});
  void PassingHoWin(Name place = {});

  // By the puzzle's short name; by default that of the place on screen.
  void PassingMgStart(Name name = {});
  void PassingMgStop(Name name = {});
  void PassingMgWin(Name name = {});
};

}  // namespace qm
