/*
 * Builds the transforms that carry points from a node through its ancestors to the field, and
 * inverts them for the way back. A product applies its right-hand side first, so ToField puts the
 * node's own placement on the right and its parent's on the left. The box functions reduce
 * rectangles and points to their upright bounds.
 */
#include "platform/scene/detail/placement.h"

#include <algorithm>
#include <cmath>

namespace qm::detail {
namespace {

// The `attachtype` of a node that follows only its parent's position.
constexpr int kAttachToPosition = 2;
constexpr double kSmallestDeterminant = 1e-12;

}  // namespace

Transform Placed(Point position, double ang, double scale_x, double scale_y) {
  if (ang == 0) return {scale_x, 0, 0, scale_y, position.x, position.y};
  const double cos = std::cos(ang);
  const double sin = std::sin(ang);
  return {cos * scale_x, -sin * scale_x, sin * scale_y, cos * scale_y, position.x, position.y};
}

Transform ToParent(const Node& node) {
  return Placed(node.Position(), node.props.ang, node.props.scale_x, node.props.scale_y);
}

Transform ToField(const Node& node) {
  return ToField(node, node.parent ? ToField(*node.parent) : Transform{});
}

Transform ToField(const Node& node, const Transform& parent_to_field) {
  // Following only the position drops the parent's turn and scale: under a parent at (100, 50)
  // with scale 2, a child at (10, 0) lands at (110, 50) instead of (120, 50).
  const Transform outer = node.props.attachtype == kAttachToPosition
                              ? Transform{.x0 = parent_to_field.x0, .y0 = parent_to_field.y0}
                              : parent_to_field;
  Transform to_field = outer * ToParent(node);
  // A pin is a point of the field and replaces only the origin; turn and scale still come from the
  // ancestors.
  if (node.pin) {
    to_field.x0 = node.pin->x;
    to_field.y0 = node.pin->y;
  }
  return to_field;
}

Point FieldPosition(const Node& node) { return ToField(node)({}); }

Point PositionIn(const Node& node, const Node& frame) {
  // Going straight up to an ancestor is exact, and works while that ancestor has scale 0.
  Point position;
  const Node* step = &node;
  // The climb stops at a pin or a position-only node, because ToParent alone does not describe
  // those. It then goes by way of the field, as it does when the frame is no ancestor, and a frame
  // of scale 0 yields the origin.
  for (; step && step != &frame && !step->pin && step->props.attachtype != kAttachToPosition;
       step = step->parent) {
    position = ToParent(*step)(position);
  }
  return step == &frame ? position : FromField(frame, FieldPosition(node)).value_or(Point{});
}

std::optional<Point> FromField(const Node& node, Point point) { return FromField(ToField(node), point); }

std::optional<Point> FromField(const Transform& t, Point point) {
  const double determinant = t.xx * t.yy - t.xy * t.yx;
  if (std::abs(determinant) < kSmallestDeterminant) return {};
  const Point p = point - Point{t.x0, t.y0};
  return Point{(t.yy * p.x - t.xy * p.y) / determinant, (t.xx * p.y - t.yx * p.x) / determinant};
}

// The span must hold at least one point, as the first one seeds both corners.
Rect BoxAround(std::span<const Point> points) {
  Point low = points.front();
  Point high = low;
  for (const Point point : points) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Rect BoxAround(Rect rect, const Transform& transform) {
  const double right = rect.x + rect.w;
  const double bottom = rect.y + rect.h;
  // All four corners are needed, since after a turn any of them may be the outermost.
  return BoxAround(std::array{transform({rect.x, rect.y}), transform({right, rect.y}),
                              transform({rect.x, bottom}), transform({right, bottom})});
}

Rect BoxAround(Rect a, Rect b) {
  return BoxAround(
      std::array<Point, 4>{{{a.x, a.y}, {a.x + a.w, a.y + a.h}, {b.x, b.y}, {b.x + b.w, b.y + b.h}}});
}

bool Touch(Rect a, Rect b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace qm::detail
