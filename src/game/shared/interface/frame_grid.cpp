/*
 * Works out how large a stretchable frame must be for its content, then lays it out at that size.
 * GetParamsForGrid gives the wanted size, and FrameGridSet may enlarge it before it places the
 * grid points, the input area and the anchors, all around the frame's centre.
 */
#include "game/shared/interface/frame_grid.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/shared/names.h"

namespace qm {
namespace {

// A fixed size wins over everything, and max wins over min. With border 40, min 200 and max 600,
// content of 100 gives 200, 300 gives 340 and 700 gives 600.
double Fit(const GridLayout::Axis& axis, double content) {
  if (axis.fixed > 0) return axis.fixed;
  const double size = std::max(content + axis.border, axis.min);
  return axis.max > 0 ? std::min(size, axis.max) : size;
}

// The four grid lines across one axis, from the centre: size 100 with corner 20 gives -50, -30,
// 30, 50. Only the middle stretch grows with the size.
std::array<double, 4> Cuts(double size, double corner) {
  const double half = std::floor(size / 2);
  return {-half, corner - half, half - corner, half};
}

}  // namespace

Size GetParamsForGrid(const GridLayout& grid, Size content) {
  return {Fit(grid.w, content.w), Fit(grid.h, content.h)};
}

Size FrameGridSet(Scene& scene, Name name, const GridLayout& grid, Size wanted, std::string_view suffix) {
  const double w = std::max(wanted.w, 2 * grid.corner.w + grid.mid.w);
  const double h = std::max(wanted.h, 2 * grid.corner.h + grid.mid.h);

  std::vector<GridPoint> points;
  // Sixteen points, row by row from the top, with the index equal to the place in the list.
  for (const double y : Cuts(h, grid.corner.h)) {
    for (const double x : Cuts(w, grid.corner.w)) points.push_back({static_cast<int>(points.size()), {x, y}});
  }
  const std::string picture = Cat("grd_", name, suffix);
  scene.SetGridPoints(picture, points);
  scene.SetSceneProps(picture, {prop::inputrect_x = -w / 2, prop::inputrect_y = -h / 2, prop::inputrect_w = w,
                                prop::inputrect_h = h});

  static constexpr std::pair<Name, Point> kAnchors[] = {
      {"_mid", {0, 0}},      {"_top", {0, -1}},     {"_bot", {0, 1}},
      {"_lft", {-1, 0}},     {"_rgt", {1, 0}},      {"_lft_top", {-1, -1}},
      {"_rgt_top", {1, -1}}, {"_lft_bot", {-1, 1}}, {"_rgt_bot", {1, 1}}};
  for (const auto& [where, side] : kAnchors) {
    // A frame only has the anchors that something hangs on.
    const std::string anchor = Cat("pnt_", name, where, suffix);
    if (scene.Exists(anchor))
      scene.SetSceneProps(anchor, {prop::pos_x = side.x * w / 2, prop::pos_y = side.y * h / 2});
  }
  return {w, h};
}

}  // namespace qm
