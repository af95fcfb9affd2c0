/*
 * Ties the general Player to the real game: it builds the App with the developer tools added to
 * the catalog, and reads level, room and inventory from it afresh on each call.
 */
#include "playtest/game/game_player.h"

#include "app/app.h"
#include "game/cheater/developer_catalog.h"
#include "game/interface/int_inventory.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"

namespace qm {

// The catalog is captured by value, so the factory does not depend on the caller's reference.
GamePlayer::GamePlayer(const PlayerOptions& options, const Catalog& catalog)
    : Player([catalog](Host& host) { return std::make_unique<App>(host, WithDeveloperTools(catalog)); },
             options) {}

// The cast is unchecked and relies on the factory above making an App.
Level& GamePlayer::level() { return static_cast<App&>(application()).level(); }

const ProfileData& GamePlayer::Record() { return level().saved.profile_data; }

std::string GamePlayer::CurrentRoom() { return level().room().GetCurrent(); }

std::vector<std::string> GamePlayer::Inventory() {
  const IntInventory* inventory = level().interface().Find(InterfaceWidget_Inventory);
  return inventory ? inventory->Items() : std::vector<std::string>();
}

bool GamePlayer::InputIsFree() {
  return !level().interface().IsLocked() && !level().room().IsSwitching() && !scene().IsAnimating();
}

}  // namespace qm
