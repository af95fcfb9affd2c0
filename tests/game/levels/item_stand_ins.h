// What the room under test is given by rooms that are not loaded with it: items in the bar's hub, each only
// where no node of its name exists, so that a room that comes with its own keeps it.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/shared/catalog.h"
#include "game/shared/level.h"
#include "game/shared/place.h"
#include "platform/scene/scene.h"

namespace qm {

// One item, a picture that can be dragged from the bar.
inline void AddStandInItem(Scene& scene, const std::string& item, const std::string& hub) {
  if (scene.Exists(item)) return;
  scene.CreateSceneNode(item, NodeKind::spr);
  scene.SetSceneProps(item, {prop::res = "assets/library/inv_elf", prop::drag = true,
                             prop::inputrect_init = true, prop::inputrect_x = -55, prop::inputrect_y = -55,
                             prop::inputrect_w = 110, prop::inputrect_h = 110});
  scene.SetNodeParent(item, hub);
}

// A place "rm_standin" that puts the items into `hub`, and a "+" on those in `opening` that open in a view.
inline void AddItemStandIns(Catalog& catalog, std::string hub, std::vector<std::string> items,
                            std::vector<std::string> opening = {}) {
  class ItemStandIns : public Place {
   public:
    ItemStandIns(Level& level, std::string hub, std::vector<std::string> items,
                 std::vector<std::string> opening)
        : Place(level, "rm_standin"),
          hub_(std::move(hub)),
          items_(std::move(items)),
          opening_(std::move(opening)) {}

    void Init() override {
      for (const std::string& item : items_) AddStandInItem(scene, item, hub_);
      for (const std::string& item : opening_) {
        AddStandInItem(scene, item, hub_);
        const std::string badge = Cat(item, "_plus");
        if (scene.Exists(badge)) continue;
        scene.CreateSceneNode(badge, NodeKind::spr);
        scene.SetSceneProps(badge, {prop::res = "assets/levels/common/common_res/plus_noact"});
        scene.SetNodeParent(badge, item);
      }
    }

   private:
    std::string hub_;
    std::vector<std::string> items_;
    std::vector<std::string> opening_;
  };
  catalog.places["rm_standin"] = {
      .folder = "assets/levels/level1/rm_yard",
      .make = [hub = std::move(hub), items = std::move(items), opening = std::move(opening)](
                  Level& level) { return std::make_unique<ItemStandIns>(level, hub, items, opening); },
      .rename = std::pair<std::string, std::string>{"yard", "standin"}};
}

// The bonus chapter's items without a place of their own: the bar's module puts them in its hub as it is
// made, after its scene is mounted and before the rooms.
inline void StockBonusItems(Catalog& catalog, std::vector<std::string> items) {
  PlaceInfo& inv = catalog.places.at("levelext_inv");
  inv.make = [make = inv.make, items = std::move(items)](Level& level) {
    auto place = make(level);
    for (const std::string& item : items) AddStandInItem(level.scene, item, "levelext_inv_hub");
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
