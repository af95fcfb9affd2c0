// The content that a build has: its levels, their places and, in the developer build, the tools.
// The framework knows them only through this.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/shared/fields.h"
#include "game/shared/profile_data.h"

namespace qm {

class Cheater;
class Level;
class Place;

// Where the menu level has been started from.
enum class MenuEntry { boot, game, mysteryroom };

struct LevelRequest {
  LevelId level = LevelId::menu;
  MenuEntry from = MenuEntry::boot;
  std::optional<int> key_f_id;  // A developer's jump into a chapter.
};

struct PlaceInfo {
  std::string folder;  // Holds its scene.xml.
  std::function<std::unique_ptr<Place>(Level&)> make;

  // A replay mounts its original's scene, with the first stem of every node name replaced by the second.
  std::optional<std::pair<std::string, std::string>> rename;
  // Puts a replay's own saved state back to its start, with no scene at hand.
  std::function<void(ProgressEntry&)> reset_record;
  LevelId level = LevelId::menu;  // The level that has it, whose start mounts it.
};

struct Catalog {
  // Each level's `Start`: it adds the widgets and ends in LevelLoad or MenuLoad.
  std::map<LevelId, std::function<void(Level&, const LevelRequest&)>> levels;
  NameMap<PlaceInfo> places;
  std::function<std::unique_ptr<Cheater>(Level&)> make_cheater;

  // A place in "assets/levels/<level>/<name>".
  void AddPlace(LevelId level, const std::string& name, std::function<std::unique_ptr<Place>(Level&)> make) {
    places[name] = {.folder = "assets/levels/" + std::string(ToString(level)) + "/" + name,
                    .make = std::move(make),
                    .level = level};
  }
};

}  // namespace qm
