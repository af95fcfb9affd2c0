/*
 * Finds which point of the template's line shares the runner's position, then presses the points
 * after it in order, settling after each. A runner already on the last point gets no press.
 */
#include "playtest/game/engraving_solver.h"

#include "game/levels/level2/mg_engraving/engraving_path.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

// The place on the template's line of the point that the runner stands on.
int PlaceOfRunner(GamePlayer& player, const std::string& prefix) {
  const Point runner = player.scene().GetNodePosition(Cat("spr_", prefix, "runner"));
  for (int place = 1; place <= engraving::kPathLength; ++place) {
    const Point point =
        player.scene().GetNodePosition(Cat("obj_", prefix, "cell_", engraving::PathPoint(place)));
    // The match is exact, so the runner must have come to rest on a point; SolveEngraving settles
    // before it asks.
    if (point.x == runner.x && point.y == runner.y) return place;
  }
  throw PlayFailure("The runner stands on no point of the line");
}

}  // namespace

void SolveEngraving(GamePlayer& player) {
  player.Settle();
  const std::string prefix = Cat(player.CurrentRoom().substr(std::size("mg_") - 1), "_");
  for (int place = PlaceOfRunner(player, prefix) + 1; place <= engraving::kPathLength; ++place) {
    player.Press(Cat("obj_", prefix, "cell_", engraving::PathPoint(place)));
    player.Settle();
  }
}

}  // namespace qm
