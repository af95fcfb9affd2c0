/*
 * Plays one stage per pass of the loop: positions on screen are turned into cell numbers,
 * FindRoute tries programs on that board with ice::Field, and the one that reaches the finish is
 * pressed arrow by arrow. No board carries over between stages, so each pass reads the nodes anew
 * once the screen has settled.
 */
#include "playtest/game/amongrocks_solver.h"

#include <cmath>
#include <optional>

#include "game/levels/levelext/mg_amongrocksext/ice_field.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

// The cell under a point of the board, if one is there.
std::optional<int> CellAt(Point at) {
  for (int cell = 1; cell <= ice::kCells; ++cell) {
    const Point centre = ice::Centre(cell);
    if (std::abs(centre.x - at.x) < 1 && std::abs(centre.y - at.y) < 1) return cell;
  }
  return std::nullopt;
}

// Packs a whole program into one integer, two bits an arrow with the first arrow lowest: code 6 is
// binary 0110, so arrow 3 leads and arrow 2 follows. Six arrows make 4096 codes, few enough to try
// in turn.
std::optional<std::array<int, ice::kProgram>> FindRoute(const ice::Stage& stage) {
  const ice::Field field(stage);
  std::array<int, ice::kProgram> route{};
  for (int code = 0; code < 1 << (2 * ice::kProgram); ++code) {
    int at = stage.start;
    bool lost = false;
    for (int arrow = 0; arrow < ice::kProgram && !lost && at != stage.finish; ++arrow) {
      route[arrow] = (code >> (2 * arrow) & 3) + 1;
      const std::optional<int> stop = field.Slide(at, route[arrow]);
      lost = !stop;
      if (stop) at = *stop;
    }
    if (!lost && at == stage.finish) return route;
  }
  return std::nullopt;
}

}  // namespace

void SolveAmongRocks(GamePlayer& player) {
  player.Settle();
  const std::string room = player.CurrentRoom();
  const std::string id = room.substr(std::size("mg_") - 1);
  const auto node = [&](Name kind, const auto&... rest) { return Cat(kind, "_", id, "_", rest...); };
  const auto point = [&](const std::string& name) {
    const auto& props = player.scene().Props(name);
    return Point{props.pos_x, props.pos_y};
  };
  for (int stage = 0; stage < ice::kStages && player.CurrentRoom() == room; ++stage) {
    // A route already set, or six arrows kept from a run cut short, is cleared first.
    if (player.scene().Props(node("spr", "arrow_1")).alp > 0) {
      player.Press(node("obj", "clk_arrow_5"));
      player.Settle();
    }
    ice::Stage board{};
    board.start = CellAt(point(node("obj", "chip"))).value_or(0);
    board.finish = CellAt(point(node("obj", "finish"))).value_or(0);
    for (int rock = 1; rock <= ice::kRocks; ++rock) {
      // The picture's position is off its cell's centre: stones at (110, 84) stand for the cell at
      // (100, 100).
      const Point at = point(node("spr", "stones_", rock)) - Point{10, -16};
      board.rocks[rock - 1] = CellAt(at).value_or(0);
    }
    const auto route = FindRoute(board);
    if (!route) throw PlayFailure(Cat("No route up the rocks from cell ", board.start));
    for (const int arrow : *route) {
      player.Press(node("obj", "clk_arrow_", arrow));
      player.Settle();
    }
  }
}

}  // namespace qm
