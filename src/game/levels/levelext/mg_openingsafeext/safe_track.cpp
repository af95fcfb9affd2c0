/*
 * Holds the two tracks as constant tables and answers questions about turns and locks. A turn
 * gives an angle and, through DirectionOf, a direction, whose number less one picks the entry in a
 * point's ways. The replay's track is made from the story's while compiling, so a change to the
 * story's table reaches both, except where ReplayOf sets its own value.
 */
#include "game/levels/levelext/mg_openingsafeext/safe_track.h"

namespace qm::safe {
namespace {

// In order of the locks: point 19 opens lock 2.
constexpr std::array<int, kLocks> kLockPoints{8, 19, 23};

// The story's track as it is drawn in the safe.
constexpr Track kStoryTrack{{
    {{240, 140}, {2, 0, 0, 0}},   {{430, 140}, {0, 3, 1, 0}},    {{430, 250}, {4, 0, 0, 2}},
    {{552, 250}, {0, 14, 3, 5}},  {{552, 120}, {6, 4, 0, 0}},    {{655, 120}, {7, 0, 5, 0}},
    {{740, 120}, {0, 0, 6, 0}},   {{240, 230}, {9, 0, 0, 0}},    {{326, 230}, {0, 10, 8, 0}},
    {{330, 330}, {11, 0, 0, 9}},  {{443, 330}, {12, 13, 10, 0}}, {{500, 330}, {0, 0, 11, 0}},
    {{443, 420}, {14, 0, 0, 11}}, {{552, 420}, {15, 0, 13, 4}},  {{655, 420}, {16, 0, 14, 6}},
    {{715, 420}, {0, 17, 15, 0}}, {{715, 500}, {0, 27, 18, 16}}, {{620, 500}, {17, 0, 0, 0}},
    {{240, 380}, {20, 0, 0, 0}},  {{320, 380}, {0, 21, 19, 0}},  {{320, 475}, {22, 0, 0, 20}},
    {{405, 475}, {0, 24, 21, 0}}, {{240, 527}, {24, 0, 0, 0}},   {{405, 527}, {25, 0, 23, 22}},
    {{530, 527}, {0, 26, 24, 0}}, {{530, 600}, {27, 0, 0, 25}},  {{715, 600}, {0, 0, 26, 17}},
}};

// The replay's differs in three places: point 5 stands further left, point 7 lower down, and from 11 the way
// down leads to 14.
constexpr Track ReplayOf(Track track) {
  track[4].at = {522, 120};
  track[6].at = {740, 413};
  track[10].way[kDown - 1] = 14;
  return track;
}
constexpr Track kReplayTrack = ReplayOf(kStoryTrack);

}  // namespace

double AngleOf(int turn) { return kTurnAngles[turn - 1]; }

// Directions repeat after four turns: 5 gives 1, right, and both 4 and 8 give 4, up.
Direction DirectionOf(int turn) { return static_cast<Direction>((turn - 1) % 4 + 1); }

int Turned(int turn, bool right) {
  // From 8 a right step makes 9 and from 2 a left step makes 1; both become 5.
  const int next = turn + (right ? 1 : -1);
  return next == 1 || next == static_cast<int>(kTurnAngles.size()) ? kStartTurn : next;
}

const Track& StoryTrack() { return kStoryTrack; }
const Track& ReplayTrack() { return kReplayTrack; }

int LockAt(int point) {
  for (int lock = 1; lock <= kLocks; ++lock) {
    if (kLockPoints[lock - 1] == point) return lock;
  }
  return 0;
}

}  // namespace qm::safe
