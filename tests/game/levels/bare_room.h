// A room with only the look of chapter 1's yard, for playing one place of a chapter without the rooms around
// it.
#pragma once

#include <memory>
#include <string>

#include "game/shared/catalog.h"
#include "game/shared/place.h"

namespace qm {

// Adds it as "rm_<short_name>", in place of any room of that name. A second bare room in one chapter takes
// the look of another of chapter 1's rooms, since two of one look would share the names of their close-ups.
inline void AddBareRoom(Catalog& catalog, const std::string& short_name, const std::string& look = "yard") {
  class BareRoom : public Place {
   public:
    using Place::Place;
    void Init() override {}
  };
  const std::string name = "rm_" + short_name;
  catalog.places[name] = {.folder = "assets/levels/level1/rm_" + look,
                          .make = [name](Level& level) { return std::make_unique<BareRoom>(level, name); },
                          .rename = std::pair<std::string, std::string>{look, short_name}};
}

}  // namespace qm
