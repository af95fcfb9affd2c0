#include "game/levels/level1/rm_lillyshouse/symbol_wheels.h"

#include <algorithm>

namespace qm {
namespace {

constexpr std::array kGoal{5, 2, 9};

}  // namespace

std::optional<SymbolWheels> SymbolWheels::FromSymbols(const std::vector<int>& symbols) {
  if (symbols.size() != kWheels * kSymbolsPerWheel) return {};
  SymbolWheels wheels;
  for (int wheel = 0; wheel < kWheels; ++wheel) {
    auto& cycle = wheels.cycles_[wheel];
    std::rotate(cycle.begin(), std::ranges::find(cycle, symbols[wheel * kSymbolsPerWheel]), cycle.end());
  }
  if (wheels.Symbols() != symbols) return {};
  return wheels;
}

std::vector<int> SymbolWheels::Symbols() const {
  std::vector<int> symbols;
  for (const auto& cycle : cycles_) symbols.insert(symbols.end(), cycle.begin(), cycle.end());
  return symbols;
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
