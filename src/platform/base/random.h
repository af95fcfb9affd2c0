// The one source of chance. The same seed gives the same game on every machine.
#pragma once

#include <cstdint>

namespace qm {

class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // A whole number from `low` to `high`, both included.
  int Int(int low, int high) { return low + static_cast<int>(Fraction() * (high - low + 1)); }

  // The same, but never `last`. There must be another to choose.
  int IntOtherThan(int low, int high, int last) {
    int drawn = last;
    while (drawn == last) drawn = Int(low, high);
    return drawn;
  }

  // From 0 up to, but not including, 1.
  double Fraction() {
    // SplitMix64, whose top 53 bits fill a double.
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
  }

 private:
  std::uint64_t state_;
};

}  // namespace qm
