// The rules of the tool chest's lock: three wheels of five symbols, each turned one step at a time.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qm {

// Wheels count from 1.
class SymbolWheels {
 public:
  static constexpr int kWheels = 3;
  static constexpr int kHighestSymbol = 9;

  static constexpr int kSymbolsPerWheel = 5;
  // Wheel after wheel, each cycle from its front symbol.
  using Cycles = std::vector<std::vector<int>>;

  // Nothing unless each wheel has its own symbols in their own order.
  static std::optional<SymbolWheels> FromCycles(const Cycles& cycles);
  Cycles ToCycles() const;

  int Front(int wheel) const { return cycles_[wheel - 1][0]; }
  int Next(int wheel) const { return cycles_[wheel - 1][1]; }
  void Turn(int wheel);
  // Nothing once the lock is open.
  std::optional<int> LastWrongWheel() const;

 private:
  std::array<std::array<int, kSymbolsPerWheel>, kWheels> cycles_{
      {{1, 2, 3, 5, 7}, {3, 2, 4, 8, 6}, {1, 2, 4, 9, 5}}};
};

}  // namespace qm
