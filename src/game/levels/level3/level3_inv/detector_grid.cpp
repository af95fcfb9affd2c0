/*
 * Holds the figure to be matched and derives from it both the given cells and the run lengths. A
 * screen starts empty apart from the given cells, and it is solved only when every cell equals the
 * figure.
 */
#include "game/levels/level3/level3_inv/detector_grid.h"

namespace qm::detector {

const Grid kFigure{{{0, 0, 0, 0, 1, 0, 0, 0, 0, 0},
                    {0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
                    {0, 0, 1, 1, 1, 0, 1, 1, 0, 0},
                    {0, 0, 1, 1, 1, 1, 1, 1, 0, 0},
                    {0, 1, 0, 1, 0, 0, 1, 1, 1, 1},
                    {1, 1, 1, 1, 0, 0, 1, 0, 1, 0},
                    {0, 0, 1, 1, 1, 1, 1, 1, 0, 0},
                    {0, 0, 1, 1, 0, 1, 1, 1, 0, 0},
                    {0, 1, 0, 0, 1, 1, 0, 0, 1, 0},
                    {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}}};

bool IsClue(int row, int column) { return row == kClueRow || column == kClueColumn; }

void ApplyClues(Grid& grid) {
  for (int k = 0; k < kSize; ++k) {
    grid[kClueRow][k] = kFigure[kClueRow][k];
    grid[k][kClueColumn] = kFigure[k][kClueColumn];
  }
}

Grid Fresh() {
  Grid grid{};
  ApplyClues(grid);
  return grid;
}

bool IsSolved(const Grid& grid) { return grid == kFigure; }

// The figure's fifth row, 0 1 0 1 0 0 1 1 1 1, gives 1, 1, 4; a line with no dark cell gives an
// empty list.
std::vector<int> Runs(const std::array<int, kSize>& line) {
  std::vector<int> runs;
  int run = 0;
  for (const int cell : line) {
    if (cell == 1) {
      ++run;
    } else if (run > 0) {
      runs.push_back(run);
      run = 0;
    }
  }
  // A run that reaches the edge has no light cell after it to close it, like the 4 above.
  if (run > 0) runs.push_back(run);
  return runs;
}

std::vector<int> RowRuns(int row) { return Runs(kFigure[row]); }

std::vector<int> ColumnRuns(int column) {
  std::array<int, kSize> line{};
  for (int row = 0; row < kSize; ++row) line[row] = kFigure[row][column];
  return Runs(line);
}

}  // namespace qm::detector
