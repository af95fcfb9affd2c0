/*
 * Puts the loose parts back first, then orders the pieces of one side and, if the game is still
 * there, of the other. What is already done is passed over, so a half-played puzzle can be taken
 * up at any point.
 */
#include "playtest/game/aquarium_solver.h"

#include <algorithm>
#include <array>

#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr std::array kGoal{5, 4, 3, 2, 1};

std::string Piece(int side, int piece) { return Cat("spr_aquarium_mmg_", side, "_", piece); }

void PressAndWait(GamePlayer& player, Name node) {
  player.Press(node);
  player.Settle();
}

// The pieces of a side, from the top.
auto OrderOf(GamePlayer& player, int side) {
  auto order = kGoal;
  std::ranges::sort(order, {}, [&](int piece) { return player.scene().Props(Piece(side, piece)).pos_y; });
  return order;
}

void SortSide(GamePlayer& player, int side) {
  auto order = OrderOf(player, side);
  if (order == kGoal) return;
  if (!player.CanPress(Piece(side, 1))) PressAndWait(player, "spr_aquarium_mmg_arrow");
  for (const int piece : kGoal) {
    if (player.scene().Props(Piece(side, piece) + "_add").alp > 0) PressAndWait(player, Piece(side, piece));
  }
  // Two presses exchange two pieces, and `order` is kept in step without reading the screen again.
  // From 4 5 3 1 2, pressing 4 and 5 gives 5 4 3 1 2, then 1 and 2 finish it.
  for (std::size_t slot = 0; slot < kGoal.size(); ++slot) {
    if (order[slot] == kGoal[slot]) continue;
    PressAndWait(player, Piece(side, order[slot]));
    PressAndWait(player, Piece(side, kGoal[slot]));
    std::swap(order[slot], *std::ranges::find(order, kGoal[slot]));
  }
}

}  // namespace

void SolveAquarium(GamePlayer& player) {
  for (const int part : {1, 2, 3}) {
    const std::string loose = Cat("spr_aquarium_mmg_broken_", part);
    if (!player.scene().Props(loose).visible) continue;
    player.Drag(loose, player.scene().GetNodePosition(Cat("spr_aquarium_mmg_full_", part)));
    player.Settle();
  }
  SortSide(player, 1);
  if (player.scene().Exists("obj_aquarium_mmg")) SortSide(player, 2);
}

}  // namespace qm
