// NOT-BUILT-YET
#include "game/shared/interface/interface.h"

namespace qm {

double Interface::PuzzleHelpGetTime() const { return {}; }
void Interface::PuzzleHelpReload(double) {}
void Interface::ChangeDifficultUpdateGameMode(std::string_view) {}

}  // namespace qm
