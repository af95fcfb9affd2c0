// NOT-BUILT-YET
#include "game/levels/common/achievements.h"

namespace qm {

// All eight bodies are empty: a call returns at once, starts or stops no stopwatch and leaves its
// argument unread.
void Achievements::CountHardMode(GameMode) {}
void Achievements::PassingHoStart(Name) {}
void Achievements::PassingHoStop(Name) {}
void Achievements::PassingHoCheck(Name) {}
void Achievements::PassingHoWin(Name) {}
void Achievements::PassingMgStart(Name) {}
void Achievements::PassingMgStop(Name) {}
void Achievements::PassingMgWin(Name) {}

}  // namespace qm
