/*
 * Turns catches and misses into lights and won waves, works out which ropes of the web cross, and
 * reads saved records into states the puzzles can use. The web is one permutation, Order, from
 * spots to nodes; drawing, crossing and swapping look a node up through SpotOf, so the order must
 * hold every node once. ReadWeb checks this before it returns a saved order, and IsSolved works
 * the crossings out afresh on each call.
 */
#include "game/levels/level3/mg_finale/finale_rules.h"

#include <algorithm>
#include <cmath>

#include "game/shared/fields.h"
#include "platform/base/random.h"

namespace qm::finale {

double FlightTime(int wave) { return 2.4 / wave; }

Point DrawTarget(Random& random) {
  const int x = random.Int(250, 1000);
  const int y = random.Int(200, 500);
  return {static_cast<double>(x), static_cast<double>(y)};
}

Landing Fight::Catch() {
  Landing landing;
  ++catches_;
  landing.pair_on = catches_;
  // The count stays at 5 after a won wave, so StartWave has to come before the next catch;
  // otherwise a sixth catch would win another wave at once.
  if (catches_ < kCatchesPerWave) return landing;
  landing.wave_won = true;
  ++wave_;
  landing.fight_won = IsWon();
  return landing;
}

Landing Fight::Miss() {
  Landing landing;
  if (catches_ == 0) return landing;
  landing.pair_off = catches_;
  --catches_;
  return landing;
}

int SpotOf(const Order& order, int node) {
  // A node missing from the order gives 12, which the at() calls that take the result reject with
  // an exception.
  return static_cast<int>(std::find(order.begin(), order.end(), node) - order.begin()) + 1;
}

Point SpotPoint(int spot) {
  const Spot& at = kSpots.at(spot - 1);
  return {static_cast<double>(at[0]), static_cast<double>(at[1])};
}

Point NodePoint(const Order& order, int node) { return SpotPoint(SpotOf(order, node)); }

bool Crosses(Spot p1, Spot p2, Spot p3, Spot p4) {
  const auto [x1, y1] = p1;
  const auto [x2, y2] = p2;
  const auto [x3, y3] = p3;
  const auto [x4, y4] = p4;
  // z is 0 for parallel ropes, even when one lies on the other. Otherwise ca / z tells how far
  // along p3-p4 the lines meet, and cb / z how far along p1-p2. For (0,0)-(2,2) and (0,2)-(2,0), z
  // is -8 and both ca and cb are -4: they meet halfway along each, a crossing.
  const long z = static_cast<long>(y2 - y1) * (x3 - x4) - static_cast<long>(y3 - y4) * (x2 - x1);
  if (z == 0) return false;
  const long ca = static_cast<long>(y2 - y1) * (x3 - x1) - static_cast<long>(y3 - y1) * (x2 - x1);
  const long cb = static_cast<long>(y3 - y1) * (x3 - x4) - static_cast<long>(y3 - y4) * (x3 - x1);
  // 0 < c / z < 1, without dividing: the sign of z decides which way the bounds run.
  const auto inside = [z](long c) { return z > 0 ? (c > 0 && c < z) : (c < 0 && c > z); };
  return inside(ca) && inside(cb);
}

std::array<bool, kRopes> Tangled(const Order& order) {
  std::array<Spot, kNodes> at{};
  for (int node = 1; node <= kNodes; ++node) at.at(node - 1) = kSpots.at(SpotOf(order, node) - 1);
  std::array<bool, kRopes> tangled{};
  for (int i = 0; i < kRopes; ++i) {
    const auto [a, b] = kRopeEnds.at(i);
    // The search ends at the first crossing, so a later rope that misses cannot overwrite true
    // with false.
    for (int j = 0; j < kRopes && !tangled.at(i); ++j) {
      if (j == i) continue;
      const auto [c, d] = kRopeEnds.at(j);
      tangled.at(i) = Crosses(at.at(a - 1), at.at(b - 1), at.at(c - 1), at.at(d - 1));
    }
  }
  return tangled;
}

bool IsSolved(const Order& order) {
  const std::array<bool, kRopes> tangled = Tangled(order);
  return std::none_of(tangled.begin(), tangled.end(), [](bool red) { return red; });
}

void Swap(Order& order, int node_a, int node_b) {
  std::swap(order.at(SpotOf(order, node_a) - 1), order.at(SpotOf(order, node_b) - 1));
}

RopeLay Lay(Point from, Point to) {
  const double dx = to.x - from.x;
  const double dy = to.y - from.y;
  return {.x = from.x, .y = from.y, .ang = -std::atan2(dy, dx), .scale_x = std::hypot(dx, dy) / 2};
}

Pressed Web::Click(int node) {
  if (!selected_) {
    selected_ = node;
    return {.kind = Press::kSelect};
  }
  const int other = *selected_;
  // The selection is copied and cleared before the two cases part, so neither leaves a node
  // selected.
  selected_.reset();
  if (other == node) return {.kind = Press::kDeselect};
  Swap(order_, node, other);
  return {.kind = Press::kSwap, .other = other};
}

SavedFight ReadFight(const Fields* record) {
  if (!record) return {};
  const std::optional<bool> first_enter = record->Flag("first_enter");
  const std::optional<int> level = record->Int("level", 1, kWaves + 1);
  const std::optional<bool> win = record->Flag("win");
  if (!first_enter || !level || !win) return {};
  // Level 4 outweighs both stored flags: a record with level 4 and win false still reads as won.
  if (*level > kWaves) return {.first_enter = true, .level = *level, .win = true};
  return {.first_enter = *first_enter, .level = *level, .win = *win};
}

SavedWeb ReadWeb(const Fields* record) {
  if (!record) return {};
  const std::optional<std::vector<int>> list = record->Ints("current_list", 1, kNodes, kNodes);
  const std::optional<bool> win = record->Flag("win");
  if (!list || !win) return {};
  Order order{};
  std::copy(list->begin(), list->end(), order.begin());
  Order sorted = order;
  std::sort(sorted.begin(), sorted.end());
  // Sorted, a full set reads 1 to 11. With a duplicate, as in 1, 1, 3, the second place holds 1
  // instead of 2 and the start order is returned.
  for (int k = 0; k < kNodes; ++k) {
    if (sorted.at(k) != k + 1) return {};
  }
  return {.current_list = order, .win = *win};
}

void WriteFight(Fields& record, const SavedFight& fight) {
  record.Set("first_enter", fight.first_enter);
  record.Set("level", fight.level);
  record.Set("win", fight.win);
}

void WriteWeb(Fields& record, const SavedWeb& web) {
  record.Set("current_list", std::vector<int>(web.current_list.begin(), web.current_list.end()));
  record.Set("win", web.win);
}

EntryPlan PlanEntry(const Progress& progress) {
  EntryPlan plan{.reincarnation = !progress.reincarnation_seen};
  // The latest milestone is tested first, since earlier flags can still be set: won together with
  // device_used gives the outro, not the fight.
  if (progress.outro_seen) {
    plan.then = Entry::kCredits;
  } else if (progress.won) {
    plan.then = Entry::kOutro;
  } else if (progress.device_used) {
    plan.then = Entry::kFight;
  }
  return plan;
}

}  // namespace qm::finale
