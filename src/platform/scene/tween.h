// What a tween is asked for with.
#pragma once

namespace qm {

// `pos_xy` and `scale_xy` take two values, `color_rgb` three. `none` moves nothing: a plain delay.
enum class Channel {
  alp,
  pos_x,
  pos_y,
  pos_xy,
  scale_x,
  scale_y,
  scale_xy,
  ang,
  color_rgb,
  croprect_w,
  none
};

// A segment takes the curve of its end key.
enum Curve { kLinear = 0, kEaseIn = 1, kEaseOut = 2, kEaseBoth = 3 };

struct Keyframe {
  double time = 0;  // Seconds from the tween's start.
  Curve curve = kLinear;
  double a = 0;
  double b = 0;
  double c = 0;
};

struct TweenMode {
  bool loop = false;    // Never ends.
  bool offset = false;  // The values are added to what the channel held at the start.
};

}  // namespace qm
