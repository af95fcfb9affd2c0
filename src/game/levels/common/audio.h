// Sound by channel, the music rotation, and the ducking under a dialogue. Paths are below "assets/levels/".
#pragma once

#include <array>
#include <optional>

#include "game/shared/module.h"

namespace qm {

enum class AudioChannel { sfx, env, mus, mus_env, voc };

class Audio : public Module {
 public:
  using Module::Module;

  // A loop that is already playing is not started again. Fades are in seconds.
  void PlayAudio(AudioChannel channel, std::string_view path, bool loop = false, double fade = 0);
  void StopAudio(AudioChannel channel, std::string_view path, double fade = 0);
  // Makes the ambience loops equal to this list.
  void EnvPlay(const std::vector<std::string>& paths, double fade = 0);

  // Plays this piece, or a random track. Once it has run it starts again if `loop`, else random tracks
  // follow.
  void PlayMusEnv(std::string_view path = {}, bool loop = false);
  void StopMusEnv();

  void StopAllEnv(std::string_view except = {});
  void StopAllMus(std::string_view except = {});
  void StopAllVoc(std::string_view except = {});

  void VolumeFadingOn();
  void VolumeFadingOff();

 private:
  struct Gains {
    double voice = 0;
    double soundtrack = 0;
    double env = 0;
  };

  std::vector<std::string>& Listed(AudioChannel channel) {
    return listed_.at(static_cast<std::size_t>(channel));
  }
  void StopAll(AudioChannel channel, std::string_view except, double fade);
  void SetGains(const Gains& gains);

  std::array<std::vector<std::string>, 5> listed_;
  std::optional<Gains> gains_before_ducking_;
  int last_track_ = 0;
};

}  // namespace qm
