// Makes the game's sounds heard through SDL2_mixer. No audio device is not an error.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/services/sound.h"

struct Mix_Chunk;

namespace qm {

class Diagnostics;

class Mixer : public SoundBackend {
 public:
  // It is the backend of `sound` for as long as it lives.
  Mixer(Sound& sound, Diagnostics& diagnostics);
  ~Mixer() override;

  bool DeviceMissing() const override { return carrier_ == nullptr; }
  void Start(const SoundRequest& request, const std::string& file) override;
  void Stop(const std::string& path, double fade_out) override;
  void StopAll() override;
  // Holds what is playing now; a button pressed meanwhile is still heard.
  void Hold(bool held) override;
  void SetGain(SoundCategory category, double gain) override;

  // Holds everything while the window is minimised, apart from the game's own hold.
  void Suspend(bool suspended);
  // Frees the channels whose sounds have ended.
  void Update();

 private:
  struct Voice;
  static constexpr int kChannels = 48;

  void Apply(const Voice& voice) const;
  void ApplyToAll() const;

  Sound& sound_;
  Diagnostics& diagnostics_;
  // SDL2_mixer streams only one file at a time, and decodes any other whole. So each channel loops this
  // silence, and an effect on the channel replaces it with the voice's stream.
  std::array<unsigned char, 16384> silence_{};
  Mix_Chunk* carrier_ = nullptr;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::array<double, 4> gains_{};
  bool suspended_ = false;
};

}  // namespace qm
