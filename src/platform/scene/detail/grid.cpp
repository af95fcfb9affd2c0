/*
 * Stores a grid's points and draws its picture over them. The highest index ever given decides
 * how: below 4 the picture is one quad, from 4 on it is nine slices between points that run row by
 * row, four to a row.
 */
#include "platform/scene/detail/grid.h"

#include <algorithm>

#include "platform/scene/detail/placement.h"

namespace qm::detail {
namespace {

constexpr int kQuadPoints = 4;

// Where the picture is cut along one axis, in fractions of its size. Without corners it is cut in thirds.
std::array<double, Grid::kSide> Cuts(double corner, double size) {
  // A corner of 20 on a size of 100 cuts at 0, 0.2, 0.8 and 1. The limit of 0.5 keeps the two cuts
  // from crossing when the corners outgrow the picture.
  const double edge = corner > 0 ? std::min(corner / size, 0.5) : 1.0 / 3;
  return {0, edge, 1 - edge, 1};
}

}  // namespace

void SetPoints(Grid& grid, const std::vector<GridPoint>& points) {
  for (const auto& [index, position] : points) {
    if (index < 0 || index >= std::ssize(grid.points)) continue;
    grid.points[index] = position;
    grid.highest_point = std::max(grid.highest_point, index);
  }
}

bool HasGridPoints(const Node& node) { return node.grid && node.grid->highest_point >= 0; }

Rect GridBox(const Grid& grid) { return BoxAround(std::span(grid.points).first(grid.highest_point + 1)); }

void DrawGrid(const Node& node, Paint paint, Painter& painter) {
  const auto& [corner, points, highest_point] = *node.grid;
  // The paint is this function's own copy, so the offset does not reach the node's children.
  paint.to_field = paint.to_field * Transform{.x0 = node.props.drawoff_x, .y0 = node.props.drawoff_y};
  if (highest_point < kQuadPoints) {
    return painter.Quad(node.props.res, {points[0], points[1], points[2], points[3]}, paint, &node.memo);
  }

  const auto across = Cuts(corner.w, node.picture_size.w);
  const auto down = Cuts(corner.h, node.picture_size.h);
  for (int row = 0; row + 1 < Grid::kSide; ++row) {
    for (int column = 0; column + 1 < Grid::kSide; ++column) {
      // A slice is spanned by its first and its diagonally opposite point: row 1, column 2 uses
      // points 6 and 11. One without width or height is skipped.
      const Point from = points[row * Grid::kSide + column];
      const Point to = points[(row + 1) * Grid::kSide + column + 1];
      if (to.x <= from.x || to.y <= from.y) continue;
      const Rect source{across[column], down[row], across[column + 1] - across[column],
                        down[row + 1] - down[row]};
      painter.Picture(node.props.res, source, {from.x, from.y, to.x - from.x, to.y - from.y}, paint,
                      &node.memo);
    }
  }
}

}  // namespace qm::detail
