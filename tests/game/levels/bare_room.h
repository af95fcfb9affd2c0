// Places with only the look of another place, for playing one place of a chapter without the places around
// it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "game/shared/catalog.h"
#include "game/shared/names.h"
#include "game/shared/place.h"
#include "platform/scene/scene.h"

namespace qm {

// Adds `name`, in place of any place of that name, as a place that does nothing, with the look of the place
// in assets/levels/<folder> renamed to it: "level2/ho_truck" serves as "ho_mill". `stock`, if given, puts
// into the scene as the place starts what the real place would have given.
inline void AddBarePlace(Catalog& catalog, const std::string& name, const std::string& folder,
                         std::function<void(Scene&)> stock = {}) {
  class BarePlace : public Place {
   public:
    BarePlace(Level& level, std::string name, std::function<void(Scene&)> stock)
        : Place(level, std::move(name)), stock_(std::move(stock)) {}
    void Init() override {
      if (stock_) stock_(scene);
    }

   private:
    std::function<void(Scene&)> stock_;
  };
  const std::string look = GetObjectName(folder.substr(folder.rfind('/') + 1));
  catalog.places[name] = {
      .folder = "assets/levels/" + folder,
      .make = [name, stock = std::move(stock)](
                  Level& level) { return std::make_unique<BarePlace>(level, name, stock); },
      .rename = std::pair<std::string, std::string>{look, GetObjectName(name)}};
}

// A room with only the look of chapter 1's yard, as "rm_<short_name>". A second bare room in one chapter
// takes the look of another of chapter 1's rooms, since two of one look would share the names of their
// close-ups.
inline void AddBareRoom(Catalog& catalog, const std::string& short_name, const std::string& look = "yard") {
  AddBarePlace(catalog, "rm_" + short_name, "level1/rm_" + look);
}

}  // namespace qm
