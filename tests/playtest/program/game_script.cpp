/*
 * Plays the game from a text of commands. PlayGameScript makes a GamePlayer, gives a Script the
 * game's own commands as lambdas over that player, and then lets Run read the text. In a handler,
 * word[0] stands for the capitalised word of its pattern.
 */
#include "playtest/program/game_script.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "playtest/game/front_end.h"
#include "playtest/game/game_player.h"
#include "playtest/game/walker.h"
#include "playtest/script.h"

namespace qm {
namespace {

using Words = Script::Words;

// Looks up a JSON pointer in the record: in {"a":[5,7]} the pointer /a/1 gives 7. A string comes
// without its quotes, other values as JSON text, and a place that does not exist as kAbsent.
std::string RecordText(const ProfileData& record, const std::string& pointer) {
  const nlohmann::json json = nlohmann::json::parse(ToJson(record));
  const nlohmann::json::json_pointer place(pointer);
  if (!json.contains(place)) return Script::kAbsent;
  return json[place].is_string() ? json[place].get<std::string>() : json[place].dump();
}

GameMode ModeNamed(const std::string& name) {
  for (const GameMode mode : {GameMode::casual, GameMode::advanced, GameMode::hardcore, GameMode::custom}) {
    if (ToString(mode) == name) return mode;
  }
  throw std::runtime_error("There is no game mode " + name);
}

}  // namespace

void PlayGameScript(const PlayerOptions& options, std::istream& text, std::ostream& out) {
  GamePlayer player(options);
  Script script(player, out);
  script.Add("print room", [&](const Words&) {
    const std::string room = player.CurrentRoom();
    script.Print(room.empty() ? Script::kAbsent : room);
  });
  script.Add("print inventory",
             [&](const Words&) { script.Print(fmt::to_string(fmt::join(player.Inventory(), " "))); });
  script.Add("print record POINTER",
             [&](const Words& word) { script.Print(RecordText(player.Record(), word[0])); });
  script.Add("new-game MODE", [&](const Words& word) { NewGame(player, ModeNamed(word[0])); });
  script.Add("walk-until EVENT", [&](const Words& word) { Walker(player).WalkUntil(word[0]); });
  script.Add("layout LAYOUT", [&](const Words& word) {
    // Checked first, because the comparison below would take any other word for narrow.
    if (word[0] != "wide" && word[0] != "narrow") throw std::runtime_error("A layout is wide or narrow");
    player.host().display.ApplyWideLayout(word[0] == "wide");
  });
  script.Run(text);
  // Closed explicitly, so that a fault on the way out is still thrown. It does nothing when the
  // game has already ended itself.
  player.Close();
}

}  // namespace qm
