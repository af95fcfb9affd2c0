// An Ogg Vorbis file, decoded a little at a time as it plays: starting a long track costs neither time nor
// memory.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace qm {

inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;

class OggStream {
 public:
  // Throws std::runtime_error when the file cannot be decoded.
  OggStream(const std::string& file, bool loop);
  ~OggStream();

  // Gives interleaved samples in the mixer's format, and how many: fewer than asked for only at the end.
  std::size_t Read(std::span<std::int16_t> samples);

 private:
  struct Decoder;
  void DecodeMore();

  std::unique_ptr<Decoder> decoder_;
  bool loop_;
  bool ended_ = false;
};

}  // namespace qm
