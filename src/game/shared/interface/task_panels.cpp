// NOT-BUILT-YET
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::TaskPanelShow(TaskList) {}
void Interface::TaskPanelHide() {}
void Interface::TaskPanelTaskComplete(Name, Name, Name, bool) {}
void Interface::TaskPanelTaskUnmark(Name, Name) {}
void Interface::TaskPanelTaskMark(Name, Name) {}
void Interface::TaskPanelHoHintShow() {}
void Interface::TaskMiniPanelShow(TaskList, Name, Point) {}
void Interface::TaskMiniPanelHide(Name) {}
void Interface::TaskMiniPanelTaskComplete(Name, Name, Name, bool) {}
bool Interface::TaskMiniPanelHasHint() const { return {}; }
void Interface::TaskMiniPanelHoHintShow() {}
void Interface::DialogHoShow(Name) {}

}  // namespace qm
