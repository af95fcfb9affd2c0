#include "game/interface/int_button_cd.h"
#include "game/interface/int_puzzlehelp.h"
#include "game/shared/interface/interface.h"

namespace qm {

double Interface::PuzzleHelpGetTime() const {
  const IntPuzzleHelp* panel = Find(InterfaceWidget_Puzzle_Help);
  return panel ? panel->GetTimeRemain() / panel->GetTimeFull() : 0;
}

void Interface::PuzzleHelpReload(double charge) {
  Tell(InterfaceWidget_Puzzle_Help, &IntPuzzleHelp::Reload, charge);
}

void Interface::ChangeDifficultUpdateGameMode(std::string_view mode) {
  Tell(InterfaceWidget_Change_Difficult, &IntButtonCd::Choose, mode);
}

}  // namespace qm
