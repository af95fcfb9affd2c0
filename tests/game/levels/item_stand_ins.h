// A place "rm_standin" that puts into the bar's hub what the room under test is given by rooms that are not
// loaded with it: each item only where no node of its name exists, and a "+" on those that open in a view.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/shared/catalog.h"
#include "game/shared/place.h"
#include "platform/scene/scene.h"

namespace qm {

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
      for (const std::string& item : items_) Add(item);
      for (const std::string& item : opening_) {
        Add(item);
        const std::string badge = Cat(item, "_plus");
        if (scene.Exists(badge)) continue;
        scene.CreateSceneNode(badge, NodeKind::spr);
        scene.SetSceneProps(badge, {prop::res = "assets/levels/common/common_res/plus_noact"});
        scene.SetNodeParent(badge, item);
      }
    }

   private:
    void Add(const std::string& item) {
      if (scene.Exists(item)) return;
      scene.CreateSceneNode(item, NodeKind::spr);
      scene.SetSceneProps(item, {prop::res = "assets/library/inv_elf", prop::drag = true,
                                 prop::inputrect_init = true, prop::inputrect_x = -55,
                                 prop::inputrect_y = -55, prop::inputrect_w = 110, prop::inputrect_h = 110});
      scene.SetNodeParent(item, hub_);
    }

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

}  // namespace qm
