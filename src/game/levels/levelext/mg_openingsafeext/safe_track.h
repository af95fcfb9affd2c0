// The safe in the quarters: a slider on a hidden track of 27 points, turned a quarter at a time by the dial
// and pushed along the track the way it faces; three points open the three locks. Points count from 1, the
// start.
#pragma once

#include <array>

#include "platform/base/geometry.h"

namespace qm::safe {

inline constexpr int kPoints = 27;
inline constexpr int kLocks = 3;
inline constexpr int kStartPoint = 1;

// The ways out of a point, and the slider's directions.
enum Direction { kRight = 1, kDown = 2, kLeft = 3, kUp = 4 };

// The dial's turns: from the start, 5, the right button steps on and the left back; a full turn comes back
// to 5.
inline constexpr int kStartTurn = 5;
inline constexpr std::array<double, 9> kTurnAngles{6.28, 4.71, 3.14, 1.57, 0, -1.57, -3.14, -4.71, -6.28};
double AngleOf(int turn);
Direction DirectionOf(int turn);
// The turn after a press of the right or the left button, a full turn being the start again.
int Turned(int turn, bool right);

struct TrackPoint {
  Point at;
  std::array<int, 4>
      way;  // The point reached to the right, down, left and up; 0 where the track goes no further.
};
using Track = std::array<TrackPoint, kPoints>;

// The safe of the story, and the one that is replayed, whose ways are laid somewhat differently.
const Track& StoryTrack();
const Track& ReplayTrack();

inline const TrackPoint& PointOf(const Track& track, int point) { return track[point - 1]; }
// Where a push from the point in the direction ends, or 0.
inline int WayFrom(const Track& track, int point, Direction direction) {
  return PointOf(track, point).way[direction - 1];
}
// The lock that a point opens, 1 to 3, or 0.
int LockAt(int point);

}  // namespace qm::safe
