// NOT-BUILT-YET
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::ButtonHintShow() {}
void Interface::ButtonHintHide() {}
void Interface::ButtonHintReload(double) {}
void Interface::ButtonHintDischarge() {}
double Interface::ButtonHintGetTime() const { return {}; }
void Interface::ButtonSkipShow() {}
void Interface::ButtonSkipHide() {}
void Interface::ButtonSkipReload(double, double) {}
void Interface::ButtonSkipDischarge() {}
double Interface::ButtonSkipGetTime() const { return {}; }
void Interface::ButtonInfoShow() {}
void Interface::ButtonInfoHide() {}
void Interface::ButtonInfoSetText(std::string_view) {}
void Interface::ButtonResetShow() {}
void Interface::ButtonResetHide() {}
void Interface::DialogHintShow(Name) {}
void Interface::DialogHintHide() {}
void Interface::DialogTaskShow(Name, KeyTaskState, Callback) {}
void Interface::DialogTaskHide() {}
void Interface::KeyTaskAdd(Name, Callback) {}
void Interface::KeyTaskDone(Name, bool, Callback) {}
void Interface::KeyUpdate() {}
double Interface::PuzzleHelpGetTime() const { return {}; }
void Interface::PuzzleHelpReload(double) {}
void Interface::ChangeDifficultUpdateGameMode(std::string_view) {}

}  // namespace qm
