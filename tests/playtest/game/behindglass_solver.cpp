/*
 * Makes one round trip for each thing, reading the card anew every time because it alone tells
 * which thing is wanted next. An unreadable card ends the run with a PlayFailure.
 */
#include "playtest/game/behindglass_solver.h"

#include <charconv>

#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr int kThings = 9;
constexpr Name kCard = "txt_behindlass_item";
constexpr Name kCardText = "str_behindglass_item";

// The number follows the text's key directly: "str_behindglass_item7" gives 7, and the key with no
// digit after it throws.
int NamedOnTheCard(GamePlayer& player) {
  const std::string text = player.scene().Props(kCard).text;
  int thing = 0;
  if (!text.starts_with(kCardText) ||
      std::from_chars(text.data() + kCardText.size(), text.data() + text.size(), thing).ec != std::errc())
    throw PlayFailure("The card reads " + text);
  return thing;
}

}  // namespace

void SolveBehindGlass(GamePlayer& player) {
  player.Settle();
  // The literal's size counts its closing zero, so 4 - 1 = 3 characters are cut.
  const std::string prefix = Cat("obj_", player.CurrentRoom().substr(std::size("mg_") - 1), "_");
  const std::string room = player.CurrentRoom();
  // The story's case is not left at the win: its game is gone then, the card with it.
  for (int fetched = 0; fetched < kThings && player.CurrentRoom() == room && player.scene().Exists(kCard);
       ++fetched) {
    const int thing = NamedOnTheCard(player);
    player.Press(prefix + "get");
    player.Press(player.PointOn(Cat(prefix, "obj_", thing)));
    player.Settle();
    player.Press(player.PointOn(prefix + "dropobj"));
    player.Settle();
  }
}

}  // namespace qm
