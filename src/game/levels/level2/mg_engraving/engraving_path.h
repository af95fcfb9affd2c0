// The engraving plate: two interleaved grids of points, and the one path through them that makes the pattern.
#pragma once

#include <optional>

#include "platform/base/geometry.h"

namespace qm::engraving {

inline constexpr int kPoints = 72;      // Numbered from 1.
inline constexpr int kPathLength = 44;  // Path places are numbered from 1; the runner starts on the first.
inline constexpr int kFirstNext = 2;    // The place of the point expected first.
inline constexpr int kDone = kPathLength + 1;

Point PositionOf(int point);
// The point at this place of the path.
int PathPoint(int place);

// Where the path stands after a press on `point` while `next` is the place expected: past the expected point,
// or past a point further along a straight stretch that starts at the runner; nothing for a wrong press.
std::optional<int> Advance(int next, int point);

}  // namespace qm::engraving
