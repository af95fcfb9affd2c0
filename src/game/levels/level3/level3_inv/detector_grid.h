// The repaired metal detector's screen: a grid of light and dark cells that has to show a fixed figure. The
// middle row and column of the figure are given; the rest is read off the runs of dark cells written beside
// each row and column.
#pragma once

#include <array>
#include <vector>

namespace qm::detector {

inline constexpr int kSize = 10;
// Zero-based: the fourth row and the fifth column.
inline constexpr int kClueRow = 3;
inline constexpr int kClueColumn = 4;

// 1 is dark. Rows from the top, columns from the left.
using Grid = std::array<std::array<int, kSize>, kSize>;

extern const Grid kFigure;

bool IsClue(int row, int column);
// The given cells take the figure's values; the others keep theirs.
void ApplyClues(Grid& grid);
// An empty screen with the given cells shown.
Grid Fresh();
bool IsSolved(const Grid& grid);

// The lengths of the runs of dark cells along a row or a column of the figure, as written beside the grid.
std::vector<int> RowRuns(int row);
std::vector<int> ColumnRuns(int column);
std::vector<int> Runs(const std::array<int, kSize>& line);

}  // namespace qm::detector
