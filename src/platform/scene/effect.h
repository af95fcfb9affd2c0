// A particle effect, as an <effect> of an effects.xml describes it.
#pragma once

#include <string>

#include "platform/base/geometry.h"

namespace qm {

struct Effect {
  // Each particle draws its own value from between the two.
  struct Range {
    double low = 0;
    double high = 0;
  };

  std::string res;            // The picture of one particle.
  int burst = 0;              // Particles born at the start.
  double rate = 0;            // Particles born each second.
  double duration = 0;        // Seconds for which they are born; 0 is for ever.
  Size area;                  // They are born in this box about the emitter, unless it has a mask.
  Range life{1, 1};           // Seconds. A particle fades in quickly and out slowly.
  Range speed;                // Units a second.
  Range direction{0, 6.283};  // Radians counter-clockwise from the right.
  Range spin;                 // Radians a second.
  Range scale{1, 1};
  double growth = 1;  // Its scale at death over its scale at birth.
  Point gravity;      // Units a second, each second.
  Color color;
  double alp = 1;
  bool additive = false;
};

}  // namespace qm
