/*
 * Opens the map and the strategy guide and closes them for the back key, where true means that the
 * key has been used up.
 */
#include "game/interface/int_map.h"
#include "game/interface/int_strategy_guide.h"
#include "game/shared/interface/interface.h"

namespace qm {

void Interface::MapShow() { Tell(InterfaceWidget_Map, &IntMap::Show); }

bool Interface::MapGoBack() {
  if (!Tell(InterfaceWidget_Map, &IntMap::is_in_map)) return false;
  Tell(InterfaceWidget_Map, &IntMap::Hide);
  return true;
}

void Interface::StrategyGuideShow(std::optional<int> page) {
  // A page given by the caller wins over the saved one; with neither, the guide opens at
  // kContentsPage.
  const int last_read = profile_data.strategy_guide_page.value_or(IntStrategyGuide::kContentsPage);
  Tell(InterfaceWidget_StrategyGuide, &IntStrategyGuide::Show, page.value_or(last_read));
}

bool Interface::StrategyGuideHide() {
  if (!Tell(InterfaceWidget_StrategyGuide, &IntStrategyGuide::isActive)) return false;
  Tell(InterfaceWidget_StrategyGuide, &IntStrategyGuide::Hide);
  return true;
}

}  // namespace qm
