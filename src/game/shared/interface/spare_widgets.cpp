/*
 * Forwards calls to the puzzle help, difficulty, pet and complex-inventory widgets. Most go
 * straight through Tell; the two getters that combine several answers look the widget up
 * themselves.
 */
#include "game/interface/int_button_cd.h"
#include "game/interface/int_complex_inv.h"
#include "game/interface/int_pet.h"
#include "game/interface/int_puzzlehelp.h"
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::PuzzleHelpShow(std::string_view text_id, Point position) {
  Tell(InterfaceWidget_Puzzle_Help, &IntPuzzleHelp::Show, text_id, position);
}
void Interface::PuzzleHelpHide() { Tell(InterfaceWidget_Puzzle_Help, &IntPuzzleHelp::Hide); }

double Interface::PuzzleHelpGetTime() const {
  const IntPuzzleHelp* panel = Find(InterfaceWidget_Puzzle_Help);
  // The time left over the full time, so 0.25 means that a quarter is still to wait. Without the
  // panel the answer is 0, as if nothing were left to wait for.
  return panel ? panel->GetTimeRemain() / panel->GetTimeFull() : 0;
}

void Interface::PuzzleHelpReload(double charge) {
  Tell(InterfaceWidget_Puzzle_Help, &IntPuzzleHelp::Reload, charge);
}

void Interface::ChangeDifficultUpdateGameMode(std::string_view mode) {
  Tell(InterfaceWidget_Change_Difficult, &IntButtonCd::Choose, mode);
}

// In a level without the pet, `func` is dropped and never runs.
void Interface::PetFuncUse(Callback func) { Tell(InterfaceWidget_Pet, &IntPet::FuncUse, std::move(func)); }
std::string Interface::PetGetHintObj(Name pet) const {
  return Tell(InterfaceWidget_Pet, &IntPet::GetHintObj, pet);
}

void Interface::ComplexInvShow(Name object) {
  Tell(InterfaceWidget_ComplexInv, &IntComplexInv::Show, object);
}
void Interface::ComplexInvHide() { Tell(InterfaceWidget_ComplexInv, &IntComplexInv::Hide); }

std::string Interface::GetCurrentComplexInv() const {
  const IntComplexInv* view = Find(InterfaceWidget_ComplexInv);
  // The name counts only while the view is on screen; otherwise the text is empty, even if the
  // view still has a name.
  return view && view->IsOnScreen() ? view->GetCurrentName() : "";
}

}  // namespace qm
