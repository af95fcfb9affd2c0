// NOT-BUILT-YET
#include "game/levels/common/tutorial.h"

namespace qm {

void Tutorial::TutorialSetParams() {}
void Tutorial::TutorialShow(int) {}
void Tutorial::Tutorial_Click(TutorialButton) {}
void Tutorial::TutorialSetShown(int) {}
// Whatever the index, this answers false, since `{}` value-initializes the returned bool.
bool Tutorial::TutorialIsShown(int) const { return {}; }

}  // namespace qm
