#include "game/levels/level2/mg_engraving/engraving_path.h"

#include <array>

namespace qm::engraving {
namespace {

constexpr double kSpacing = 67.5;
constexpr Point kFirstGrid{178, 127};  // 7 rows of 6, points 1 to 42.
constexpr int kFirstGridColumns = 6;
constexpr int kFirstGridPoints = 42;
constexpr Point kSecondGrid{212, 160};  // 6 rows of 5 in the squares of the first, points 43 to 72.
constexpr int kSecondGridColumns = 5;

constexpr std::array<int, kPathLength> kPath{6,  47, 5,  11, 17, 51, 10, 45, 3,  9,  15, 49, 8,  43, 1,
                                             7,  48, 13, 14, 54, 20, 59, 26, 25, 63, 31, 37, 68, 32, 64,
                                             27, 33, 69, 39, 70, 34, 65, 28, 66, 29, 35, 41, 72, 42};

// A stretch of the path that runs straight from the runner: while `from` is the place expected, the points
// of the `length` places from there lie on one line with the runner's, and any of them may be pressed.
struct Stretch {
  int from;
  int length;
};
constexpr Stretch kStretches[] = {{4, 2},  {6, 4},  {7, 3},  {8, 2},  {10, 2}, {12, 4}, {13, 3},
                                  {14, 2}, {28, 4}, {29, 3}, {30, 2}, {35, 2}, {41, 2}};

Point GridPoint(Point first, int columns, int index) {
  const int row = index / columns;
  const int column = index % columns;
  return {first.x + kSpacing * column, first.y + kSpacing * row};
}

}  // namespace

Point PositionOf(int point) {
  if (point <= kFirstGridPoints) return GridPoint(kFirstGrid, kFirstGridColumns, point - 1);
  return GridPoint(kSecondGrid, kSecondGridColumns, point - kFirstGridPoints - 1);
}

int PathPoint(int place) { return kPath.at(place - 1); }

std::optional<int> Advance(int next, int point) {
  if (next < kFirstNext || next > kPathLength) return std::nullopt;
  if (PathPoint(next) == point) return next + 1;
  for (const Stretch& stretch : kStretches) {
    if (stretch.from != next) continue;
    for (int ahead = 1; ahead < stretch.length; ++ahead) {
      if (PathPoint(next + ahead) == point) return next + ahead + 1;
    }
  }
  return std::nullopt;
}

}  // namespace qm::engraving
