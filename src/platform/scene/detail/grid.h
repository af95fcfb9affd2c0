// A grid stretches its picture over points: sixteen make a nine-slice frame, four a quad.
#pragma once

#include <vector>

#include "platform/scene/detail/node.h"
#include "platform/scene/painter.h"

namespace qm::detail {

// Points with an index out of range are ignored.
void SetPoints(Grid& grid, const std::vector<GridPoint>& points);
bool HasGridPoints(const Node& node);

// These two are for a grid that has points.
Rect GridBox(const Grid& grid);
void DrawGrid(const Node& node, Paint paint, Painter& painter);

}  // namespace qm::detail
