// Where nodes stand: their transforms, and the geometry that goes with them.
#pragma once

#include <optional>
#include <span>

#include "platform/scene/detail/node.h"

namespace qm::detail {

// Scales, turns counter-clockwise on screen, then moves.
Transform Placed(Point position, double ang, double scale_x, double scale_y);
Transform ToParent(const Node& node);
// From the node's coordinates to the field's. The root of a detached tree stands in the field itself.
Transform ToField(const Node& node);
Transform ToField(const Node& node, const Transform& parent_to_field);
Point FieldPosition(const Node& node);
// The node's origin in another node's coordinates.
Point PositionIn(const Node& node, const Node& frame);
// A point of the field in the node's coordinates; nothing at scale 0.
std::optional<Point> FromField(const Node& node, Point point);
// The same, for a node whose transform to the field is known.
std::optional<Point> FromField(const Transform& to_field, Point point);

Rect BoxAround(std::span<const Point> points);
Rect BoxAround(Rect rect, const Transform& transform);
Rect BoxAround(Rect a, Rect b);
bool Touch(Rect a, Rect b);

}  // namespace qm::detail
