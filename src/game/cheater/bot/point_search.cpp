/*
 * Moves a probe node over the area of another node and asks the scene's hit test what lies at each
 * position. The first position that reaches the wanted node is kept, but the scan still runs to
 * its end, because the counts are used to report how much of the node can be pressed.
 */
#include "game/cheater/bot/point_search.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace qm {
namespace {

constexpr Name kProbe = "bot_cache_obj";
constexpr double kGridCells = 10;

Rect AreaOf(const Scene& scene, Name name) {
  const Point origin = scene.GetNodePosition(name);
  const NodeProps& props = scene.Props(name);
  // An input rectangle of the node's own is an offset from its position; otherwise the drawn size
  // is centred on it.
  if (props.inputrect_init)
    return {origin.x + props.inputrect_x, origin.y + props.inputrect_y, props.inputrect_w, props.inputrect_h};
  const Size size = scene.DrawSize(name);
  return {origin.x - size.w / 2, origin.y - size.h / 2, size.w, size.h};
}

std::vector<double> Range(double reach, double step) {
  std::vector<double> values;
  // Starts at -reach and never passes +reach, but may stop short of it: a reach of 9.5 and a step
  // of 10 give -9.5 and 0.5. The step must be above zero or the loop would not end.
  for (int i = 0; i * step <= 2 * reach; ++i) values.push_back(i * step - reach);
  return values;
}

// Along both axes first, then over a widening grid.
std::vector<Point> ProbeOffsets(double w, double h) {
  // For 95 by 40 the steps are 10 and 4, so the grid below starts at 5 and 2 either side of the
  // origin and widens to 45 and 20. The floor of 1 keeps the steps usable for a node of no size,
  // which is still probed at its origin.
  const double sx = std::max(1.0, std::ceil(w / kGridCells)), sy = std::max(1.0, std::ceil(h / kGridCells));
  const std::vector<double> across = Range(std::ceil(sx / 2), sx), down = Range(std::ceil(sy / 2), sy);
  std::vector<Point> offsets;
  for (const double y : Range(h / sy, sy)) offsets.push_back({0, y});
  for (const double x : Range(w / sx, sx)) offsets.push_back({x, 0});
  for (int j = 1; j <= h / sy; ++j) {
    for (int i = 1; i <= w / sx; ++i) {
      for (const double a : across) {
        for (const double b : down) offsets.push_back({i * a, j * b});
      }
    }
  }
  return offsets;
}

}  // namespace

PointSearch FindClickablePoint(Scene& scene, Name name) {
  PointSearch search{.area = AreaOf(scene, name)};
  // As the node's child, the probe turns and scales with it.
  scene.CreateSceneNode(kProbe, NodeKind::obj);
  scene.SetNodeParent(kProbe, name);
  for (const Point offset : ProbeOffsets(search.area.w, search.area.h)) {
    // The probe takes no input, so that the hit test finds what lies under it and not the probe.
    scene.SetSceneProps(kProbe, {prop::input = false, prop::pos_x = offset.x, prop::pos_y = offset.y});
    const Point point = scene.GetNodePosition(kProbe);
    const std::string reached = scene.NodeAt(point);
    if (!reached.empty()) ++search.presses;
    // Hits are counted only when the name matches, and the point is stored only at the first of
    // them.
    if (reached == name && ++search.hits == 1) search.found = point;
  }
  scene.DestroySceneNode(kProbe);
  return search;
}

std::string PointSearch::DescribeCounts() const {
  const double size = area.w * area.h;
  // The area stands for the number of points: 95 by 40 prints 3800, while an area that is not
  // whole, such as 28.5, prints "nil".
  return fmt::format(
      "BOT: Clickable point finded >> \nПроверено точек >> {} из {}\n"
      "Всего найдено кликабельных точек объекта >> {} ( {:g} percents )",
      presses, size == std::floor(size) ? fmt::format("{:.0f}", size) : "nil", hits, 100.0 * hits / presses);
}

std::string PointSearch::DescribePoint() const {
  // Reads `found` without a check, so call it only after a search that has found a point.
  return fmt::format("{:g}, {:g} in {:g}, {:g} .. {:g}, {:g}", found->x, found->y, area.x, area.y,
                     area.x + area.w, area.y + area.h);
}

}  // namespace qm
