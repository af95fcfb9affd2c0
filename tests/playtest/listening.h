// Hears what the game plays: decodes sound files, and runs the real mixer into a file through SDL's "disk"
// driver, so that a test can measure levels over time without a sound card.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/desktop/mixer.h"

namespace qm {

class Diagnostics;
class Sound;

// Interleaved, in the mixer's format (ogg_stream.h).
using Samples = std::vector<std::int16_t>;

inline constexpr double kSilenceDb = -120;

double SecondsOf(std::span<const std::int16_t> samples);
// Levels in dB below full scale; kSilenceDb for nothing at all.
double PeakDb(std::span<const std::int16_t> samples);
double RmsDb(std::span<const std::int16_t> samples);
// The RMS of each whole window of so many seconds, in order.
std::vector<double> WindowRmsDb(std::span<const std::int16_t> samples, double window_seconds);
// The samples from `from` to `to` seconds, cut to what there is.
std::span<const std::int16_t> Part(std::span<const std::int16_t> samples, double from, double to);

// A whole Ogg file, decoded as the mixer would play it once.
Samples DecodeSound(const std::string& file);

// A Mixer that plays into a raw file. Its driver is chosen when it opens, so only one lives at a time.
class DiskListener {
 public:
  DiskListener(Sound& sound, Diagnostics& diagnostics, const std::string& file, const char* driver = "disk");

  Mixer& mixer() { return *mixer_; }
  // Waits while so many seconds are mixed, and gives what was heard meanwhile.
  Samples Listen(double seconds);

 private:
  std::string file_;
  std::size_t heard_bytes_ = 0;
  std::optional<Mixer> mixer_;
};

}  // namespace qm
