/*
 * Turns a Vorbis file into samples at the mixer's rate and channel count, on demand. Read takes
 * them from an SDL audio stream, which DecodeMore tops up with up to 4096 decoded bytes at a time
 * until enough are there or the file ends.
 */
#include "platform/desktop/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace qm {

struct OggStream::Decoder {
  ~Decoder() {
    SDL_FreeAudioStream(converted);
    ov_clear(&file);
  }

  long Decode(std::span<char> bytes) {
    constexpr int kLittleEndian = 0;
    constexpr int kSigned = 1;
    return ov_read(&file, bytes.data(), static_cast<int>(bytes.size()), kLittleEndian, sizeof(std::int16_t),
                   kSigned, nullptr);
  }

  OggVorbis_File file{};
  SDL_AudioStream* converted = nullptr;
};

OggStream::OggStream(const std::string& file, bool loop)
    : decoder_(std::make_unique<Decoder>()), loop_(loop) {
  // If the constructor throws, ~OggStream does not run, but `decoder_` is already built and its
  // destructor still cleans up.
  if (ov_fopen(file.c_str(), &decoder_->file) != 0) throw std::runtime_error("it is no Ogg Vorbis file");
  const vorbis_info* info = ov_info(&decoder_->file, -1);
  decoder_->converted =
      SDL_NewAudioStream(AUDIO_S16LSB, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                         AUDIO_S16SYS, kMixChannels, kMixRate);
  if (!decoder_->converted) throw std::runtime_error(SDL_GetError());
}

OggStream::~OggStream() = default;

std::size_t OggStream::Read(std::span<std::int16_t> samples) {
  const int wanted = static_cast<int>(samples.size_bytes());
  while (!ended_ && SDL_AudioStreamAvailable(decoder_->converted) < wanted) DecodeMore();
  return std::max(0, SDL_AudioStreamGet(decoder_->converted, samples.data(), wanted)) / sizeof(std::int16_t);
}

void OggStream::DecodeMore() {
  std::array<char, 4096> bytes;
  long size = decoder_->Decode(bytes);
  // Only a size of 0 is the file's end; a negative one is an error and does not rewind. A file
  // without samples gives 0 again and ends, instead of looping forever.
  if (size == 0 && loop_ && ov_raw_seek(&decoder_->file, 0) == 0) size = decoder_->Decode(bytes);
  if (size > 0 && SDL_AudioStreamPut(decoder_->converted, bytes.data(), static_cast<int>(size)) == 0) return;
  // The converter may hold back samples for resampling; the flush lets Read have them.
  SDL_AudioStreamFlush(decoder_->converted);
  ended_ = true;
}

}  // namespace qm
