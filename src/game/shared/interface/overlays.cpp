// NOT-BUILT-YET
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::LockShow() {}
void Interface::LockHide() {}
void Interface::CustomLockShow(Name) {}
void Interface::CustomLockHide(Name) {}
bool Interface::IsLocked() const { return {}; }
void Interface::WindowShow(WindowRequest) {}
void Interface::WindowHide(Name) {}
bool Interface::CloseTopOverlay() { return {}; }
void Interface::BBTShow(std::string_view) {}
void Interface::BBTHide() {}
void Interface::DialogShow(std::string_view, Point) {}
void Interface::DialogHide() {}
void Interface::PopupShow(std::string_view) {}
void Interface::PopupHide() {}
void Interface::ShowFrameSubroom(Name, FrameKind) {}
void Interface::ConstructFrameSubroom(Name, Size, std::optional<Point>) {}
void Interface::HideFrameSubroom(Name) {}

}  // namespace qm
