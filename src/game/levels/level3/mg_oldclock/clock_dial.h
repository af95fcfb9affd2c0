// The old clock's dial: nine lamps and one hand. A button swings the hand a fixed number of lamps, turning
// back at the end of the dial, and the lamp it stops on goes on or off. All nine lit is the win.
#pragma once

#include <array>
#include <optional>
#include <vector>

namespace qm::oldclock {

inline constexpr int kLamps = 9;  // Lamps and hand positions count from 1.
// The hand's angle over each lamp.
inline constexpr std::array<double, kLamps> kAngles{-0.1,  -0.67, -1.22, -1.78, -2.33,
                                                    -2.89, -3.39, -3.89, -4.39};
inline constexpr std::array<int, kLamps> kStartLamps{1, 0, 0, 0, 0, 0, 0, 0, 0};

struct Button {
  int steps;
  int toward;  // The end of the dial that the hand travels to: 1 or kLamps.
};
inline constexpr Button kThreeLeft{3, kLamps};
inline constexpr Button kTwoRight{2, 1};

double AngleOf(int position);

// The positions the hand passes, from `from` to where it stops.
std::vector<int> Swing(int from, Button button);

class Dial {
 public:
  // Nothing unless there are nine lamps of 0 or 1 and a hand on one of them.
  static std::optional<Dial> From(const std::vector<int>& lamps, int hand);

  std::vector<int> Lamps() const { return {lamps_.begin(), lamps_.end()}; }
  int Hand() const { return hand_; }
  bool IsLit(int lamp) const { return lamps_.at(lamp - 1) == 1; }
  bool IsSolved() const;

  // Moves the hand to the end of the swing and toggles the lamp there.
  void Stop(int position);
  void LightAll() { lamps_.fill(1); }

 private:
  std::array<int, kLamps> lamps_ = kStartLamps;
  int hand_ = 1;
};

}  // namespace qm::oldclock
