/*
 * Solves two item puzzles by pointer, each in its item's own view. For the detector, a ten by ten
 * grid, it reads the runs from the scene, lets row and column deductions feed each other until
 * nothing new is learnt, and then presses the cells that differ. The basket is reset and turned by
 * a fixed list of turns. Both throw PlayFailure if the puzzle's node is still there at the end.
 */
#include "playtest/game/item_puzzle_solvers.h"

#include <array>
#include <optional>
#include <sstream>
#include <vector>

#include "game/shared/interface/interface.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr int kSide = 10;
using Line = std::array<std::optional<bool>, kSide>;

void OpenView(GamePlayer& player, Name item) {
  if (player.level().interface().GetCurrentInv() == Cat("deploy_", item)) return;
  player.Press(item);
  player.Settle();
}

std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  std::istringstream words(text);
  for (int number = 0; words >> number;) numbers.push_back(number);
  return numbers;
}

// Bit k stands for cell k, so 0b1011 gives {2, 1}, and a line with no dark cell gives an empty
// list. Deduce compares whole lists, so the order has to match that of the numbers on the screen.
std::vector<int> Runs(unsigned cells) {
  std::vector<int> runs;
  int run = 0;
  for (int k = 0; k < kSide; ++k) {
    if ((cells >> k) & 1U) {
      ++run;
    } else if (run > 0) {
      runs.push_back(std::exchange(run, 0));
    }
  }
  if (run > 0) runs.push_back(run);
  return runs;
}

// Every filling of the line that fits its runs and what is known of it; a cell that all of them agree on
// becomes known. True when something was learnt.
bool Deduce(Line& line, const std::vector<int>& runs) {
  std::optional<unsigned> all_dark;
  unsigned any_dark = 0;
  for (unsigned cells = 0; cells < (1U << kSide); ++cells) {
    bool fits = Runs(cells) == runs;
    for (int k = 0; fits && k < kSide; ++k) {
      if (line[k] && *line[k] != (((cells >> k) & 1U) != 0)) fits = false;
    }
    if (!fits) continue;
    // Starting from all ones, this keeps the cells that are dark in every fit, while any_dark
    // gathers those dark in at least one. A lone run of 8 can start at cell 0, 1 or 2, so cells 2
    // to 7 become dark and the others stay open.
    all_dark = all_dark.value_or(~0U) & cells;
    any_dark |= cells;
  }
  if (!all_dark) throw PlayFailure("The detector's runs fit no figure");
  bool learnt = false;
  for (int k = 0; k < kSide; ++k) {
    if (line[k]) continue;
    if ((*all_dark >> k) & 1U) {
      line[k] = true;
    } else if (((any_dark >> k) & 1U) == 0) {
      line[k] = false;
    }
    // Only cells that were open get this far, so a value here was learnt in this call.
    learnt = learnt || line[k].has_value();
  }
  return learnt;
}

}  // namespace

void SolveMetalDetector(GamePlayer& player) {
  OpenView(player, "inv_brokenmetaldetector");
  Scene& scene = player.scene();
  const auto cell = [](int i, int j) {
    return Cat("obj_brokenmetaldetector_mmg_square_", i + 1, "_", j + 1);
  };
  const auto is_dark = [&](int i, int j) {
    return scene.Props(Cat("spr_brokenmetaldetector_mmg_", i + 1, "_", j + 1, "_push")).alp > 0.5;
  };

  std::array<std::vector<int>, kSide> row_runs;
  std::array<std::vector<int>, kSide> column_runs;
  for (int k = 0; k < kSide; ++k) {
    row_runs[k] = Numbers(scene.Props(Cat("txt_brokenmetaldetector_mmg_row_", k + 1)).text);
    // The column's numbers are counted from 1, and the first missing node ends the list.
    for (int n = 1; scene.Exists(Cat("txt_brokenmetaldetector_mmg_column_", k + 1, "_", n)); ++n) {
      column_runs[k].push_back(
          std::stoi(scene.Props(Cat("txt_brokenmetaldetector_mmg_column_", k + 1, "_", n)).text));
    }
  }
  // The riveted cells take no press, and show what they are.
  std::array<Line, kSide> grid{};
  for (int i = 0; i < kSide; ++i) {
    for (int j = 0; j < kSide; ++j) {
      if (!player.CanPress(cell(i, j))) grid[i][j] = is_dark(i, j);
    }
  }
  for (bool learnt = true; learnt;) {
    learnt = false;
    for (int k = 0; k < kSide; ++k) {
      // Deduce stands before the || so that it still runs when learnt is already true.
      learnt = Deduce(grid[k], row_runs[k]) || learnt;
      Line column;
      for (int i = 0; i < kSide; ++i) column[i] = grid[i][k];
      learnt = Deduce(column, column_runs[k]) || learnt;
      for (int i = 0; i < kSide; ++i) grid[i][k] = column[i];
    }
  }
  for (int i = 0; i < kSide; ++i) {
    for (int j = 0; j < kSide; ++j) {
      if (!grid[i][j]) throw PlayFailure("The detector's runs leave a cell open");
      if (*grid[i][j] == is_dark(i, j) || !player.CanPress(cell(i, j))) continue;
      player.Press(cell(i, j));
      player.Settle();
    }
  }
  if (scene.Exists("obj_brokenmetaldetector_mmg")) throw PlayFailure("The detector's figure does not win");
}

void SolveFishermanBasket(GamePlayer& player) {
  OpenView(player, "inv_fishermanbasket");
  // The fixed turns count on the box's starting position, so any earlier turns must be cleared
  // first.
  player.Press("obj_int_button_reset_impl");
  player.Settle();
  for (const char turn : std::string_view("LLLRLLRLRLLRLR")) {
    player.Press(turn == 'L' ? "spr_fishermanbasket_arrow_left" : "spr_fishermanbasket_arrow_right");
    player.Settle();
  }
  if (player.scene().Exists("obj_fishermanbasket_mmg"))
    throw PlayFailure("Ball 4 did not come out of the basket");
}

}  // namespace qm
