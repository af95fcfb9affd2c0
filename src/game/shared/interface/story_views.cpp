// NOT-BUILT-YET
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::DialogVideoShow(Name, bool, Callback, double, int) {}
void Interface::DialogVideoHide() {}
void Interface::DialogVideoSubtitleShow(std::string_view) {}
void Interface::DialogVideoSubtitleHide() {}
void Interface::DialogVideoPause(bool) {}
bool Interface::TutorialAnswerYes() { return {}; }

}  // namespace qm
