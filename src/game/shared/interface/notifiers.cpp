// NOT-BUILT-YET
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::ShowAchievements(std::string_view) {}
void Interface::ShowPieceNotifier(int) {}
void Interface::ShowItemNotifier(std::string_view) {}
void Interface::ShowMorphNotifier(int) {}
void Interface::NotifierHide(WidgetId) {}

}  // namespace qm
