/*
 * Turns the player's mode settings into scene changes by way of events named after each place. An
 * update raises the event for a list of places, and the handlers subscribed under those names read
 * the current setting and apply it. UpdateGameMode subscribes its own handlers on the first call,
 * while decorations are subscribed through RestOnLowEffects and answer to UpdatePerformanceMode.
 */
#include "game/rules/game_modes.h"

#include <utility>

#include "game/rules/achievements.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/messages.h"
#include "platform/host.h"

namespace qm {
namespace {

// Walks the subtree depth first and also looks below a node that matches. The parent itself is not
// tested.
void GatherSparkles(const Scene& scene, const std::string& parent, std::vector<std::string>& sparkles) {
  for (const std::string& child : scene.GetNodeFamily(parent).children) {
    if (child.starts_with("gfx_")) sparkles.push_back(child);
    GatherSparkles(scene, child, sparkles);
  }
}

std::string ModeEvent(Name place) { return Cat("update_game_mode_", GetObjectName(place)); }
std::string PerformanceEvent(Name place) { return Cat("update_performance_mode_", GetObjectName(place)); }

}  // namespace

void GameModes::UpdateGameMode() {
  const GameMode mode = profile_data.gamemode;
  achievements().CountHardMode(mode);
  // The exchange returns the old value, so the rooms are subscribed on the first call alone and
  // later calls add no second handler.
  if (!std::exchange(handlers_made_, true)) {
    for (const std::string& place : level.game.room_names) {
      AddSubscriber(
          ModeEvent(place), [this, place] { ApplyToPlace(place); }, place);
    }
  }
  for (const std::string& place : level.game.room_names) CallEventHandler(ModeEvent(place));
  CallEventHandler("update_game_mode_inv_deploy");
  interface().ChangeDifficultUpdateGameMode(mode == GameMode::casual ? "casual" : "hard");
  // Custom goes out as `mode` casual with `realmode` custom, while the interface call above treats
  // it as hard. A receiver that must tell custom from casual has to read `realmode`.
  bus.BusSend(
      GameModeChangedMessage{.mode = mode == GameMode::custom ? GameMode::casual : mode, .realmode = mode});
}

// A place whose gates node has no children is left as it is, sparkles included.
void GameModes::ApplyToPlace(const std::string& place) {
  const std::string name = GetObjectName(place);
  const std::vector<std::string> gates = scene.GetNodeFamily(Cat("obj_", name, "_gates")).children;
  if (gates.empty()) return;

  const bool on = profile_data.Allows(&CustomMode::sparkle_area);
  const std::string close_up_gate = Cat("gzz_", name, "_");
  std::vector<std::string> parents{place};
  for (const std::string& gate : gates) {
    if (!gate.starts_with("grm_")) scene.SetSceneProps(gate, {prop::visible = on});
    // With the short name "yard", the gate "gzz_yard_story" adds "zz_story", so the sparkles
    // inside that close-up switch along with those of the room.
    if (gate.starts_with(close_up_gate)) parents.push_back("zz_" + gate.substr(close_up_gate.size()));
  }
  TurnChildGfx(parents, place, on);
}

void GameModes::UpdatePerformanceMode() {
  static const std::vector<std::string> kMenuRooms{"rm_intro",        "rm_menu",         "rm_extra",
                                                   "rm_moregames",    "rm_achievements", "rm_collectibles2",
                                                   "rm_collectibles", "rm_credits",      "rm_mysteryroom"};
  // No current room means that the menu is showing, whose rooms are listed here rather than taken
  // from the level.
  for (const std::string& place : common().GetCurrentRoom().empty() ? kMenuRooms : level.game.room_names) {
    CallEventHandler(PerformanceEvent(place));
  }
}

void GameModes::RestOnLowEffects(Name place, std::vector<std::string> decorations) {
  // The closure owns the list of names. It asks for the setting each time it runs, so one
  // subscription both stops the decorations and wakes them again.
  const Callback apply = [this, decorations = std::move(decorations)] {
    for (const Name node : decorations)
      scene.SetSceneProps(node, {prop::active = !host.display.QueryLowEffects()});
  };
  // The menu level drains no queue on entering a room.
  AddSubscriber(PerformanceEvent(place), apply, level.request().level == LevelId::menu ? kInstant : place);
}

void GameModes::TurnChildGfx(const std::vector<std::string>& parents, Name key, bool on) {
  // For a known key `parents` is ignored and the stored names are reused, even if the list came
  // out empty. Sparkles created after the first call for a key are therefore not switched.
  const auto [sparkles, is_new] = sparkles_.try_emplace(std::string(key));
  if (is_new) {
    for (const std::string& parent : parents) GatherSparkles(scene, parent, sparkles->second);
  }
  const Name res = on ? "assets/levels/common/fx/sparkle_effect" : "assets/levels/common/fx/sparkle_empty";
  for (const Name sparkle : sparkles->second) scene.SetSceneProps(sparkle, {prop::res = res});
}

}  // namespace qm
