// What the bonus chapter's rooms are given by rooms that are not built yet: the items that they use lie in
// the bar's hub as their own rooms will put them there.
#pragma once

#include <string>
#include <utility>

#include "game/shared/catalog.h"
#include "game/shared/level.h"

namespace qm {

// Items are added only where their node is missing, so a room that comes with its own keeps it.
inline void StockBonusItems(Catalog& catalog, std::vector<std::string> items) {
  PlaceInfo& inv = catalog.places.at("levelext_inv");
  inv.make = [make = inv.make, items = std::move(items)](Level& level) {
    // The module's scene is mounted before it is made, and the rooms come after it.
    auto place = make(level);
    for (const std::string& item : items) {
      if (level.scene.Exists(item)) continue;
      level.scene.CreateSceneNode(item, NodeKind::spr);
      level.scene.SetSceneProps(
          item, {prop::res = "assets/levels/levelext/rm_lillyhouseext/inv_laceext", prop::drag = true,
                 prop::inputrect_init = true, prop::inputrect_x = -55, prop::inputrect_y = -55,
                 prop::inputrect_w = 110, prop::inputrect_h = 110});
      level.scene.SetNodeParent(item, "levelext_inv_hub");
    }
    return place;
  };
}

// What Vuviv's grounds use.
inline const std::vector<std::string> kItemsForVuvivsGrounds = {"inv_broomext",
                                                                "inv_jackext",
                                                                "inv_snowext",
                                                                "inv_fishext",
                                                                "inv_soporificflowerext",
                                                                "inv_coinext",
                                                                "inv_repairsymbolext",
                                                                "inv_destaplerext",
                                                                "inv_hairdryerboxsymbolext"};

}  // namespace qm
