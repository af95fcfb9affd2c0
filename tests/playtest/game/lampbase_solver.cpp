/*
 * Drags the ingredients to the cutting place and the mortar, presses the mortar if it takes a
 * press, and last drags the mortar's content to the transfusion. Node names are built from the
 * current room's name, so the same steps serve each room that follows the pattern.
 */
#include "playtest/game/lampbase_solver.h"

#include "playtest/game/game_player.h"

namespace qm {

void SolveLampBase(GamePlayer& player) {
  player.Settle();
  // The literal's size counts its closing null, so 4 - 1 = 3 characters are cut off.
  const std::string id = player.CurrentRoom().substr(std::size("mg_") - 1);
  const auto node = [&](Name kind, Name part) { return Cat(kind, "_", id, "_", part); };
  // What has been used takes no presses.
  const auto use = [&](const std::string& object, Name place) {
    if (!player.CanPress(object)) return;
    player.Drag(object, node("obj", place));
    player.Settle();
  };
  use(node("spr", "root"), "use_cutting");
  use(node("spr", "fruit"), "use_cutting");
  use(node("spr", "grass"), "use_mortar");
  use(node("anm", "bank1"), "use_mortar");
  if (const std::string mortar = node("obj", "clk_mortar"); player.CanPress(mortar)) {
    player.Press(mortar);
    player.Settle();
  }
  player.Drag(node("anm", "mortar"), node("obj", "use_transfusion"));
  player.Settle();
}

}  // namespace qm
