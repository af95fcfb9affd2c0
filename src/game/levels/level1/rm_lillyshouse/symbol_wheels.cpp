/*
 * Keeps each wheel as a row whose first element is the symbol in front, so turning, loading,
 * saving and checking against the goal all work on that order.
 */
#include "game/levels/level1/rm_lillyshouse/symbol_wheels.h"

#include <algorithm>

namespace qm {
namespace {

constexpr std::array kGoal{5, 2, 9};

}  // namespace

std::optional<SymbolWheels> SymbolWheels::FromCycles(const Cycles& cycles) {
  if (cycles.size() != kWheels) return {};
  SymbolWheels wheels;
  for (int wheel = 0; wheel < kWheels; ++wheel) {
    auto& cycle = wheels.cycles_[wheel];
    if (cycles[wheel].empty()) return {};
    // A front symbol that the wheel lacks makes find return the end, and the rotation then changes
    // nothing, so the comparison below rejects the input.
    std::rotate(cycle.begin(), std::ranges::find(cycle, cycles[wheel].front()), cycle.end());
  }
  if (wheels.ToCycles() != cycles) return {};
  return wheels;
}

SymbolWheels::Cycles SymbolWheels::ToCycles() const {
  Cycles cycles;
  for (const auto& cycle : cycles_) cycles.emplace_back(cycle.begin(), cycle.end());
  return cycles;
}

void SymbolWheels::Turn(int wheel) {
  auto& cycle = cycles_[wheel - 1];
  std::rotate(cycle.begin(), cycle.begin() + 1, cycle.end());
}

std::optional<int> SymbolWheels::LastWrongWheel() const {
  for (int wheel = kWheels; wheel >= 1; --wheel) {
    if (Front(wheel) != kGoal[wheel - 1]) return wheel;
  }
  return {};
}

}  // namespace qm
