/*
 * Plays two puzzles by looking at the scene again before each move, so both can be taken up half
 * done. The greenhouse loop drops one fruit at a time until the puzzle's object is gone, and the
 * chest loop presses each wheel until its front picture is the wanted one. Both count their moves
 * and throw instead of looping forever.
 */
#include "playtest/game/lillyshouse_solvers.h"

#include "playtest/game/game_player.h"

namespace qm {
namespace {

void SortOneFruit(GamePlayer& player) {
  for (const auto& [kind, count] : {std::pair{1, 5}, {2, 6}}) {
    for (int number = 1; number <= count; ++number) {
      const std::string fruit = Cat("spr_greenhouse_fruit_", kind, "_", number);
      if (!player.CanPress(fruit)) continue;
      player.Drag(fruit, Cat("obj_greenhouse_use_fruit_", kind));
      return player.Settle();
    }
  }
  throw PlayFailure("No fruit in the greenhouse can be taken");
}

}  // namespace

void SolveGreenhouse(GamePlayer& player) {
  // Five fruits of kind 1 and six of kind 2.
  constexpr int kFruits = 11;
  for (int drops = 0; player.scene().Exists("obj_greenhouse_mmgobj"); ++drops) {
    if (drops == kFruits) throw PlayFailure("The greenhouse's heap does not run out");
    SortOneFruit(player);
  }
}

void SolveChest(GamePlayer& player) {
  constexpr int kFullTurn = 5;
  for (const auto& [wheel, goal] : {std::pair{1, "runner_5"}, {2, "runner_2"}, {3, "runner_9"}}) {
    const std::string front = Cat("spr_chest_icon_", wheel, "_1");
    // Existence is tested first on each round, because the wheel may be gone after a press.
    for (int turns = 0; player.scene().Exists(front) && !player.scene().Props(front).res.ends_with(goal);
         ++turns) {
      if (turns == kFullTurn) throw PlayFailure(Cat("A wheel of the chest never shows ", goal));
      player.Press(Cat("obj_chest_clk_", wheel));
      player.Settle();
    }
  }
}

}  // namespace qm
