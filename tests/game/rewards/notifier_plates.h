// The plate that a notifier's back picture draws, which is what a player sees of the panel.
#pragma once

#include "platform/base/geometry.h"

namespace qm {

// The plate stands this far inside the back picture on each side.
inline constexpr Point kPlateMargin{14, 26};

inline Rect Inset(Rect rect, Point by) {
  return {rect.x + by.x, rect.y + by.y, rect.w - 2 * by.x, rect.h - 2 * by.y};
}

inline Rect NotifierPlate(Rect back) { return Inset(back, kPlateMargin); }

inline bool Apart(Rect a, Rect b) {
  return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

}  // namespace qm
