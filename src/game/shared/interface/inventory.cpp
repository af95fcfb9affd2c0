// NOT-BUILT-YET
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::InventoryItemAdd(Name, Name, std::string_view, Callback) {}
void Interface::InventoryItemRemove(Name) {}
std::vector<std::string> Interface::InventoryItems() const { return {}; }
void Interface::InventoryShowObject(Name) {}
void Interface::InventoryOpen() {}
void Interface::InventoryClose() {}
bool Interface::InventoryAutoHideGet() const { return {}; }
void Interface::InventoryAutoHideSet(bool, bool) {}
void Interface::InventoryAutoHideLoad() {}
std::string Interface::GetCurrentInv() const { return {}; }
std::string Interface::GetCurrentInvName() const { return {}; }
void Interface::DeployInvShow(Name) {}
void Interface::DeployInvHide() {}

}  // namespace qm
