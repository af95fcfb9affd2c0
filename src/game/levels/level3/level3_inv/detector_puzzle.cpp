/*
 * Runs the grid puzzle on the item's screen: a press flips one cell, and the result is either
 * saved or, if it matches the figure, performed as the win. The grid in memory is what gets
 * checked, while the pictures only mirror it. Progress is kept in the fields of the win event's
 * entry, and once that event is done, loading, skipping and resetting do nothing.
 */
#include "game/levels/level3/level3_inv/detector_puzzle.h"

#include "game/rules/item_views.h"
#include "game/rules/mini_games.h"

namespace qm {
namespace {

using namespace steps;
using detector::kSize;

constexpr Name kPuzzle = "brokenmetaldetector";
constexpr Name kWin = "win_brokenmetaldetector";
constexpr double kToggleSeconds = 0.3;
constexpr double kSkipShowSeconds = 3.0;

// Rows and columns count from 1 in the names.
std::string Cell(int row, int column) {
  return Cat("obj_brokenmetaldetector_mmg_square_", row + 1, "_", column + 1);
}
std::string Dark(int row, int column) {
  return Cat("spr_brokenmetaldetector_mmg_", row + 1, "_", column + 1, "_push");
}
std::string Focus(int row, int column) {
  return Cat("spr_brokenmetaldetector_mmg_", row + 1, "_", column + 1, "_focus");
}

}  // namespace

DetectorPuzzle::DetectorPuzzle(ComplexItem& detector, ItemStep& win)
    : Module(detector.level), detector_(detector), win_(win) {
  OnPress(detector.inv_obj, [this] { Open(); });
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      if (detector::IsClue(row, column)) {
        // Given cells get no press handler either, so the player cannot flip them away from the
        // figure.
        scene.SetSceneProps(Cell(row, column), {prop::input = false});
        continue;
      }
      OnPress(Cell(row, column), [this, row, column] { PressCell(row, column); });
      HoverLight(*this, Cell(row, column), Focus(row, column));
    }
  }
  Show(grid_);
  // A begun puzzle is rebuilt from its saved screen as the chapter loads, and again as the view opens.
  for (const Name place : {Name(kInstant), Name(detector.inv_obj)}) {
    AddSubscriber(
        kWin, [this] { Load(); }, place);
  }
}

void DetectorPuzzle::Open() {
  Fields& saved = Entry(kWin).fields;
  // A missing or malformed state is replaced by zeros, which leave out the given cells; Load puts
  // those back.
  if (!saved.Grid("state", 0, 1, kSize, kSize))
    saved.Set("state", Fields::Rows(kSize, std::vector<int>(kSize, 0)));
  if (!item_views().ShowDeployInv(detector_.inv_obj)) return;
  if (!IsEventDone("use_battery22") || IsEventDone(kWin)) return;
  mini_games().MiniGameShow(kPuzzle);
  // A grid that already matches would otherwise need a cell flipped away and back before PressCell
  // noticed it.
  if (detector::IsSolved(grid_)) win_.Perform();
}

void DetectorPuzzle::Load() {
  if (IsEventDone(kWin)) return;
  grid_ = detector::Fresh();
  if (const auto saved = Entry(kWin).fields.Grid("state", 0, 1, kSize, kSize)) {
    for (int row = 0; row < kSize; ++row) {
      for (int column = 0; column < kSize; ++column) grid_[row][column] = (*saved)[row][column];
    }
    // Applied after the copy, so the given cells hold the figure's values whatever the saved rows
    // say.
    detector::ApplyClues(grid_);
  }
  Show(grid_);
}

void DetectorPuzzle::Show(const detector::Grid& grid) {
  for (int row = 0; row < kSize; ++row) {
    for (int column = 0; column < kSize; ++column) {
      // The cell's 0 or 1 serves directly as the alpha of its dark picture.
      scene.SetSceneProps(Dark(row, column), {prop::alp = static_cast<double>(grid[row][column])});
    }
  }
}

void DetectorPuzzle::PressCell(int row, int column) {
  const double was = grid_[row][column];
  RunLocked(*this,
            {Sfx("aud_clk_chip"), Tween(Dark(row, column), Channel::alp,
                                        {{0, kEaseOut, was}, {kToggleSeconds, kEaseOut, 1 - was}})},
            [this, row, column] {
              // The grid flips only after the animation: a light cell fades from 0 to 1 over 0.3
              // seconds and then becomes 1 here.
              grid_[row][column] = 1 - grid_[row][column];
              if (detector::IsSolved(grid_)) {
                win_.Perform();
              } else {
                Save();
              }
            });
}

void DetectorPuzzle::Save() {
  Fields::Rows rows;
  for (const auto& line : grid_) rows.emplace_back(line.begin(), line.end());
  Entry(kWin).fields.Set("state", rows);
}

void DetectorPuzzle::Skip() {
  if (IsEventDone(kWin)) return;
  Lock(true);
  // Only the pictures change; the grid and its saved state keep the player's cells during the 3
  // seconds before the win.
  Show(detector::kFigure);
  DelayFunc(kSkipShowSeconds, [this] { win_.Perform(); });
}

void DetectorPuzzle::Reset() {
  if (IsEventDone(kWin)) return;
  grid_ = detector::Fresh();
  Entry(kWin).fields.Set("state", Fields::Rows(kSize, std::vector<int>(kSize, 0)));
  Show(grid_);
}

}  // namespace qm
