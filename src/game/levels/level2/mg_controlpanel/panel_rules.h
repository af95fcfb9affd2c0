// The control panel's rules, apart from its scene: the code wheels, the grid of buttons whose press flips a
// row and a column, and the switches that drive the lamps.
#pragma once

#include <array>
#include <vector>

namespace qm::controlpanel {

inline constexpr int kWheels = 4;
inline constexpr std::array<int, kWheels> kCode{2, 1, 3, 6};
inline constexpr std::array<int, kWheels> kStartCode{1, 1, 1, 1};

inline constexpr int kSide = 4;  // Rows and columns of the grid, numbered from 1.
inline constexpr int kDark = 2;  // The two looks of a grid button; the goal is every one lit.
inline constexpr int kLit = 3;
using Grid = std::vector<std::vector<int>>;
Grid StartGrid();

inline constexpr int kSwitches = 6;  // And as many lamps, numbered from 1.
using Switches = std::array<int, kSwitches>;
inline constexpr Switches kStartSwitches{1, 0, 0, 1, 1, 0};
using Lamps = std::array<int, kSwitches>;

// A wheel turned one notch up or down, round from 9 to 0 and back.
int Turn(int digit, bool up);
bool IsCode(const std::array<int, kWheels>& digits);

// A press on (row, column) flips every button of that row and column, the pressed one once.
void Press(Grid& grid, int row, int column);
bool IsSolved(const Grid& grid);

// The lamps that a switch drives.
const std::vector<int>& LampsOf(int switch_number);
// Each lamp of the switch takes its state.
void Apply(Lamps& lamps, const Switches& switches, int switch_number);
// The lamps as a rebuild from the switches alone shows them: switch by switch in order, so that a lamp that
// several switches drive shows the last of them.
Lamps Rebuilt(const Switches& switches);
bool AllLit(const Lamps& lamps);

}  // namespace qm::controlpanel
