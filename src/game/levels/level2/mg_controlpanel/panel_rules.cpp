#include "game/levels/level2/mg_controlpanel/panel_rules.h"

#include <algorithm>

namespace qm::controlpanel {
namespace {

const std::array<std::vector<int>, kSwitches> kLinks{{{2}, {3, 4}, {1}, {6, 5}, {4, 1}, {6, 4, 2}}};

}  // namespace

Grid StartGrid() { return {{3, 3, 3, 3}, {3, 2, 3, 2}, {2, 3, 3, 3}, {2, 3, 3, 3}}; }

int Turn(int digit, bool up) { return (digit + (up ? 1 : 9)) % 10; }

bool IsCode(const std::array<int, kWheels>& digits) { return digits == kCode; }

void Press(Grid& grid, int row, int column) {
  const auto flip = [](int& value) { value = kDark + kLit - value; };
  for (int c = 1; c <= kSide; ++c) flip(grid.at(row - 1).at(c - 1));
  for (int r = 1; r <= kSide; ++r) {
    if (r != row) flip(grid.at(r - 1).at(column - 1));
  }
}

bool IsSolved(const Grid& grid) {
  return std::ranges::all_of(grid, [](const std::vector<int>& row) {
    return std::ranges::all_of(row, [](int value) { return value == kLit; });
  });
}

const std::vector<int>& LampsOf(int switch_number) { return kLinks.at(switch_number - 1); }

void Apply(Lamps& lamps, const Switches& switches, int switch_number) {
  for (const int lamp : LampsOf(switch_number)) lamps.at(lamp - 1) = switches.at(switch_number - 1);
}

Lamps Rebuilt(const Switches& switches) {
  Lamps lamps{};
  for (int n = 1; n <= kSwitches; ++n) Apply(lamps, switches, n);
  return lamps;
}

bool AllLit(const Lamps& lamps) {
  return std::ranges::all_of(lamps, [](int lamp) { return lamp == 1; });
}

}  // namespace qm::controlpanel
