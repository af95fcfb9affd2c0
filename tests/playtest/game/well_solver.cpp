#include "playtest/game/well_solver.h"

#include <map>
#include <sstream>

#include "game/shared/common.h"
#include "platform/assets/assets.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

// The note's turns, read as a person reads them: "LEFT four times", "RIGHT eleven times", "LEFT once".
std::vector<std::string> ReadNote(const std::string& text) {
  const std::map<std::string, int> numbers{{"once", 1}, {"twice", 2}, {"three", 3},   {"four", 4},
                                           {"five", 5}, {"six", 6},   {"seven", 7},   {"eight", 8},
                                           {"nine", 9}, {"ten", 10},  {"eleven", 11}, {"twelve", 12}};
  std::vector<std::string> turns;
  std::istringstream words(text);
  std::string word;
  std::string dir;
  while (words >> word) {
    std::erase_if(word, [](char c) { return c == ',' || c == '.' || c == ':'; });
    if (word == "LEFT" || word == "RIGHT") {
      dir = word == "LEFT" ? "left" : "right";
      continue;
    }
    const auto number = numbers.find(word);
    if (dir.empty() || number == numbers.end()) continue;
    turns.insert(turns.end(), number->second, dir);
    dir.clear();
  }
  return turns;
}

}  // namespace

void SolveWell(GamePlayer& player) {
  // What the note by the well says, as it stands on the paper.
  const std::vector<std::string> turns =
      ReadNote(player.host().assets.LookupString(player.scene().Props("txt_wellext_note").text));
  if (turns.empty()) throw PlayFailure("The well's note gives no turns");
  // Whatever was turned before, the reset starts the wheel afresh.
  if (player.CanPress("obj_int_button_reset_impl")) {
    player.Press("obj_int_button_reset_impl");
    player.Settle();
  }
  for (const std::string& dir : turns) {
    player.Press(Cat("spr_wellext_mmg_arrow_", dir));
    player.Settle();
  }
  if (player.scene().Exists("obj_wellext_mmg"))
    throw PlayFailure("The winch was turned as the note says and the bucket stays down");
}

}  // namespace qm
