// A menu that shows nothing: it makes the player's profile, or reads it on a restart, and leaves the rest of
// the game to the test.
#pragma once

#include "game/levels/levels.h"
#include "game/shared/catalog.h"
#include "game/shared/level.h"
#include "game/shared/saved_game.h"
#include "platform/host.h"

namespace qm {

enum class Tips { kOffered, kSkipped };

// The profile "PLAYER" in `mode`; with `Tips::kSkipped` the tutorial's offer is already answered "skip all".
inline void AdoptPlayer(Level& level, GameMode mode, Tips tips = Tips::kOffered) {
  if (level.saved.ReadActiveProfile() != SavedGame::Read::kRead) level.host.profiles.CreateProfile("PLAYER");
  level.saved.Adopt();
  level.saved.profile_data.gamemode = mode;
  if (tips == Tips::kSkipped)
    level.saved.profile_data.see_tutorial.emplace().no = TutorialRecord::Answer::skipall;
}

// The real game behind that menu.
inline Catalog CatalogWithQuietMenu(GameMode mode, Tips tips = Tips::kOffered) {
  Catalog catalog = GameCatalog();
  catalog.levels[LevelId::menu] = [mode, tips](Level& level, const LevelRequest&) {
    AdoptPlayer(level, mode, tips);
  };
  return catalog;
}

}  // namespace qm
