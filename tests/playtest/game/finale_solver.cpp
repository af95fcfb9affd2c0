#include "playtest/game/finale_solver.h"

#include <array>
#include <limits>
#include <string>

#include "game/levels/level3/mg_finale/finale_rules.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

using finale::Order;

// The untangled webs: the two rings turned and mirrored, the centre in the centre.
constexpr std::array<Order, 10> kUntangled{{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
                                            {5, 4, 3, 2, 1, 6, 10, 9, 8, 7, 11},
                                            {1, 5, 4, 3, 2, 7, 6, 10, 9, 8, 11},
                                            {5, 1, 2, 3, 4, 10, 6, 7, 8, 9, 11},
                                            {2, 1, 5, 4, 3, 8, 7, 6, 10, 9, 11},
                                            {4, 5, 1, 2, 3, 9, 10, 6, 7, 8, 11},
                                            {3, 2, 1, 5, 4, 9, 8, 7, 6, 10, 11},
                                            {3, 4, 5, 1, 2, 8, 9, 10, 6, 7, 11},
                                            {2, 3, 4, 5, 1, 7, 8, 9, 10, 6, 11},
                                            {4, 3, 2, 1, 5, 10, 9, 8, 7, 6, 11}}};

// The spot on which a node is drawn, read from the screen as a player sees it.
Order Read(GamePlayer& player, const std::string& prefix) {
  Order order{};
  for (int node = 1; node <= finale::kNodes; ++node) {
    const Point at = player.scene().GetNodePosition(Cat("spr_", prefix, "web_light_", node));
    for (int spot = 1; spot <= finale::kNodes; ++spot) {
      const Point there = finale::SpotPoint(spot);
      if (std::abs(there.x - at.x) < 1 && std::abs(there.y - at.y) < 1) order.at(spot - 1) = node;
    }
  }
  return order;
}

int SwapsBetween(Order from, const Order& to) {
  int swaps = 0;
  for (int spot = 0; spot < finale::kNodes; ++spot) {
    if (from.at(spot) == to.at(spot)) continue;
    finale::Swap(from, from.at(spot), to.at(spot));
    ++swaps;
  }
  return swaps;
}

void ChaseSkulls(GamePlayer& player, const std::string& prefix) {
  const std::string web = Cat("obj_", prefix, "web");
  const std::string skull = Cat("obj_", prefix, "skull_add");
  // Three waves of five catches at most take well under three minutes.
  for (int step = 0; step < 60 * 180 && !player.scene().Props(web).input; ++step) {
    player.Hover(player.scene().GetNodePosition(skull));
    player.Step();
  }
  if (!player.scene().Props(web).input) throw PlayFailure("The fight never ended");
}

}  // namespace

bool IsFightOn(GamePlayer& player) {
  const std::string room = player.CurrentRoom();
  if (!room.starts_with("mg_finale") || player.level().room().IsSwitching()) return false;
  // The amulet follows the pointer over this area from the first wave to the last catch.
  const std::string area = Cat("obj_", room.substr(std::size("mg_") - 1), "_mg_cursor");
  return player.scene().Exists(area) && player.scene().Props(area).input &&
         !player.level().interface().IsLocked();
}

void SolveFinale(GamePlayer& player) {
  const std::string prefix = Cat(player.CurrentRoom().substr(std::size("mg_") - 1), "_");
  ChaseSkulls(player, prefix);
  player.Settle();
  Order order = Read(player, prefix);
  const Order* goal = &kUntangled.front();
  int fewest = std::numeric_limits<int>::max();
  for (const Order& untangled : kUntangled) {
    const int swaps = SwapsBetween(order, untangled);
    if (swaps < fewest) {
      fewest = swaps;
      goal = &untangled;
    }
  }
  for (int spot = 0; spot < finale::kNodes; ++spot) {
    if (order.at(spot) == goal->at(spot)) continue;
    const int here = order.at(spot);
    const int wanted = goal->at(spot);
    player.Press(Cat("spr_", prefix, "web_light_", here));
    player.Settle();
    player.Press(Cat("spr_", prefix, "web_light_", wanted));
    // The last swap leads on to the outro and the credits, or back to the mystery room.
    const std::string room = player.CurrentRoom();
    player.WaitUntil([&] { return player.CurrentRoom() != room || player.InputIsFree(); }, "the swap");
    finale::Swap(order, here, wanted);
  }
}

}  // namespace qm
