/*
 * Finds a point where the scene's hit test gives a certain node, or says in words why there is
 * none. FindReach first rules out a node that is missing, or shut off by itself or an ancestor. It
 * then samples the node's own area, and only for a node without one does it search the children in
 * turn, stopping at the first that can be reached.
 */
#include "playtest/reach.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace qm {
namespace {

constexpr int kSamplesEachWay = 12;  // From the middle to each edge.

// The width or height comes out negative when the two do not meet: x from 0 to 10 against 15 to 20
// gives -5.
Rect Intersection(Rect a, Rect b) {
  const double left = std::max(a.x, b.x);
  const double top = std::max(a.y, b.y);
  return {left, top, std::min(a.x + a.w, b.x + b.w) - left, std::min(a.y + a.h, b.y + b.h) - top};
}

// A grid over the rectangle, ring by ring from the middle.
std::vector<Point> Samples(Rect rect) {
  constexpr double kCells = 2 * kSamplesEachWay + 1;
  std::vector<Point> points;
  for (int ring = 0; ring <= kSamplesEachWay; ++ring) {
    for (int row = -ring; row <= ring; ++row) {
      // A ring's top and bottom rows are full, and the rows between have only their two ends: ring
      // 1 adds 3, 2 and 3 points. Ring 0 counts as a full row, which keeps the stride from being
      // 0.
      const int stride = std::abs(row) == ring ? 1 : 2 * ring;
      for (int column = -ring; column <= ring; column += stride) {
        points.push_back(rect.Centre() + Point{column * rect.w / kCells, row * rect.h / kCells});
      }
    }
  }
  return points;
}

Reach ReachOwnArea(const Scene& scene, Name node, Rect screen) {
  const Rect area = Intersection(scene.FieldBounds(node).value_or(Rect{}), screen);
  if (area.w <= 0 || area.h <= 0) return {.obstacle = "it is off the screen or has no size"};

  std::set<std::string> covers;
  for (const Point point : Samples(area)) {
    std::string hit = scene.NodeAt(point);
    if (hit == node) return {point};
    if (!hit.empty()) covers.insert(std::move(hit));
  }
  if (covers.empty()) return {.obstacle = "the hit test finds nothing there"};
  return {.obstacle = fmt::format("it is covered by {}", fmt::join(covers, ", "))};
}

}  // namespace

std::string ShutOff(const Scene& scene, Name node) {
  for (std::string name(node); name != SceneOrigin;) {
    const NodeProps& props = scene.Props(name);
    if (!props.input) return name + " has its input off";
    if (!props.active) return name + " is inactive";
    // An input rectangle lets the node itself be pressed while invisible, but an invisible
    // ancestor still shuts it off.
    if (!props.visible && !(name == node && props.inputrect_init)) return name + " is invisible";
    std::string parent = scene.GetNodeFamily(name).parent;
    if (parent.empty()) return name + " is detached";
    name = std::move(parent);
  }
  return {};
}

bool HasArea(const NodeProps& props) {
  return props.inputrect_init || props.drag || props.event_mdown || props.event_mup || props.event_menter ||
         props.event_mleave;
}

Reach FindReach(const Scene& scene, Name node, Rect screen) {
  if (!scene.Exists(node)) return {.obstacle = "there is no such node"};
  if (std::string obstacle = ShutOff(scene, node); !obstacle.empty())
    return {.obstacle = std::move(obstacle)};
  if (HasArea(scene.Props(node)) && scene.FieldBounds(node)) return ReachOwnArea(scene, node, screen);

  Reach result;
  for (const std::string& child : scene.GetNodeFamily(node).children) {
    Reach reach = FindReach(scene, child, screen);
    if (reach.point) return reach;
    // A later child's reason replaces an earlier one; that of a child without an area is dropped.
    if (HasArea(scene.Props(child)))
      result.obstacle = fmt::format("of its child {}, {}", child, reach.obstacle);
  }
  if (result.obstacle.empty()) result.obstacle = "it has no area, nor a descendant that can be pressed";
  return result;
}

}  // namespace qm
