// NOT-BUILT-YET
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::MapShow() {}
bool Interface::MapGoBack() { return {}; }
bool Interface::StrategyGuideHide() { return {}; }
void Interface::StrategyGuideShow(std::optional<int>) {}

}  // namespace qm
