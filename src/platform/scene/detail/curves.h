// Reading a value off a list of keys, for tweens and clips alike.
#pragma once

#include <vector>

#include "platform/scene/tween.h"

namespace qm::detail {

constexpr double Ease(Curve curve, double fraction) {
  switch (curve) {
    case kEaseIn:
      return fraction * fraction;
    case kEaseOut:
      return fraction * (2 - fraction);
    case kEaseBoth:
      return fraction * fraction * (3 - 2 * fraction);
    case kLinear:
      break;
  }
  return fraction;
}

// The stretch between two keys. Outside the keys' times both ends are the same key, so its values are exact.
template <class Key>
struct Segment {
  double Value(double Key::*field, Curve curve) const {
    return from.*field + (to.*field - from.*field) * Ease(curve, fraction);
  }

  const Key& from;
  const Key& to;
  double fraction = 0;
};

template <class Key>
Segment<Key> SegmentAt(const std::vector<Key>& keys, double time) {
  const Key* from = &keys.front();
  if (time < from->time) return {*from, *from};
  for (const Key& key : keys) {
    if (time < key.time) return {*from, key, (time - from->time) / (key.time - from->time)};
    from = &key;
  }
  return {*from, *from};
}

}  // namespace qm::detail
