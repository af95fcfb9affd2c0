/*
 * Measures how loud 16-bit sound is and obtains the samples to measure, either by decoding a sound
 * file or by recording what the mixer plays. The recording goes through an SDL driver that writes
 * to a file, from which Listen reads back successive stretches. Samples are interleaved by
 * channel, and levels are in decibels relative to full scale, with kSilenceDb as the floor.
 */
#include "playtest/listening.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "platform/desktop/ogg_stream.h"

namespace qm {
namespace {

constexpr double kFullScale = 32768;
constexpr double kSamplesPerSecond = double(kMixRate) * kMixChannels;
// The disk driver writes as fast as a sound card would play, give or take the scheduler.
constexpr double kPatienceFactor = 20;
constexpr auto kPoll = std::chrono::milliseconds(5);

double Db(double amplitude) {
  return amplitude > 0 ? std::max(kSilenceDb, 20 * std::log10(amplitude)) : kSilenceDb;
}

}  // namespace

double SecondsOf(std::span<const std::int16_t> samples) { return samples.size() / kSamplesPerSecond; }

double PeakDb(std::span<const std::int16_t> samples) {
  int peak = 0;
  // Widened to int first, because the magnitude of -32768 does not fit in 16 bits.
  for (const std::int16_t sample : samples) peak = std::max(peak, std::abs(int{sample}));
  return Db(peak / kFullScale);
}

double RmsDb(std::span<const std::int16_t> samples) {
  if (samples.empty()) return kSilenceDb;
  double sum = 0;
  for (const std::int16_t sample : samples) sum += double(sample) * sample;
  return Db(std::sqrt(sum / samples.size()) / kFullScale);
}

std::vector<double> WindowRmsDb(std::span<const std::int16_t> samples, double window_seconds) {
  // Rounded down to whole frames before multiplying by the channels, so that each window starts on
  // the first channel.
  const auto window = static_cast<std::size_t>(window_seconds * kMixRate) * kMixChannels;
  std::vector<double> levels;
  // A window of zero samples would never advance. A tail shorter than a window is dropped: one
  // second in windows of 0.3 gives three levels.
  for (std::size_t start = 0; window > 0 && start + window <= samples.size(); start += window) {
    levels.push_back(RmsDb(samples.subspan(start, window)));
  }
  return levels;
}

std::span<const std::int16_t> Part(std::span<const std::int16_t> samples, double from, double to) {
  const auto at = [&](double seconds) {
    const auto frame = static_cast<std::size_t>(std::max(0.0, seconds) * kMixRate);
    return std::min(samples.size(), frame * kMixChannels);
  };
  // Both ends are clamped to the samples, and an end before the start gives an empty part instead
  // of a wrapped length.
  return samples.subspan(at(from), at(to) - std::min(at(from), at(to)));
}

Samples DecodeSound(const std::string& file) {
  OggStream stream(file, /*loop=*/false);
  Samples samples;
  std::array<std::int16_t, 8192> chunk;
  for (std::size_t got; (got = stream.Read(chunk)) > 0;)
    samples.insert(samples.end(), chunk.begin(), chunk.begin() + got);
  return samples;
}

DiskListener::DiskListener(Sound& sound, Diagnostics& diagnostics, const std::string& file,
                           const char* driver)
    : file_(file) {
  // SDL reads these variables when it opens the audio device, so they must be set before the mixer
  // is built.
  setenv("SDL_AUDIODRIVER", driver, 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  mixer_.emplace(sound, diagnostics);
}

Samples DiskListener::Listen(double seconds) {
  const auto wanted = static_cast<std::size_t>(seconds * kMixRate) * kMixChannels * sizeof(std::int16_t);
  // Two seconds of sound may take up to 41 to arrive.
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds * kPatienceFactor + 1);
  std::error_code error;
  // What was mixed before this call is not heard.
  heard_bytes_ = std::max<std::size_t>(heard_bytes_, std::filesystem::file_size(file_, error));
  while (std::filesystem::file_size(file_, error) < heard_bytes_ + wanted) {
    if (std::chrono::steady_clock::now() > deadline)
      throw std::runtime_error("The disk driver wrote nothing");
    std::this_thread::sleep_for(kPoll);
    mixer_->Update();
  }
  Samples samples(wanted / sizeof(std::int16_t));
  std::ifstream in(file_, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(heard_bytes_));
  in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(wanted));
  heard_bytes_ += wanted;
  return samples;
}

}  // namespace qm
