// Sound by channel, the music rotation, and the ducking under a dialogue. Paths are below "assets/levels/".
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "game/shared/module.h"

namespace qm {

enum class AudioChannel { sfx, env, mus, mus_env, voc };

// Seconds that a piece plays before the rotation goes on, or starts it again. The first row whose name occurs
// in a path gives its length.
inline constexpr std::pair<std::string_view, double> kTrackLengths[] = {{"aud_track1_mus_env", 110},
                                                                        {"aud_track2_mus_env", 88},
                                                                        {"aud_track3_mus_env", 60},
                                                                        {"aud_track4_mus_env", 80},
                                                                        {"aud_track5_mus_env", 120},
                                                                        {"aud_track6_mus_env", 100},
                                                                        {"aud_track7_mus_env", 60},
                                                                        {"aud_track8_mus_env", 90},
                                                                        {"aud_track9_mus_env", 106},
                                                                        {"aud_track10_mus_env", 90},
                                                                        {"aud_track11_mus_env", 71.5},
                                                                        {"aud_party_mus", 133.5},
                                                                        {"aud_danger1_mus", 90},
                                                                        {"aud_mg_danger_mus", 51.2},
                                                                        {"aud_danger2_mus", 90},
                                                                        {"aud_danger_moment1_mus", 14},
                                                                        {"aud_danger_moment2_mus", 13},
                                                                        {"aud_danger_moment3_mus", 8},
                                                                        {"aud_danger_moment4_mus", 40},
                                                                        {"aud_danger3_mus", 90},
                                                                        {"aud_tention1_mus", 14},
                                                                        {"aud_tention2_mus", 23},
                                                                        {"aud_tention3_mus", 20},
                                                                        {"aud_tention4_mus", 10},
                                                                        {"mg_mus", 64.0},
                                                                        {"ho_mus", 52.36}};
// 0 for a piece of unknown length.
double TrackLength(std::string_view path);

class Audio : public Module {
 public:
  using Module::Module;

  // A loop that is already playing is not started again. Fades are in seconds.
  void PlayAudio(AudioChannel channel, std::string_view path, bool loop = false, double fade = 0);
  void StopAudio(AudioChannel channel, std::string_view path, double fade = 0);
  // Makes the ambience loops equal to this list.
  void EnvPlay(const std::vector<std::string>& paths, double fade = 0);
  // The ambience loops playing now, as EnvPlay takes them: a scene that stops them can bring them back.
  std::vector<std::string> EnvLoops() { return Listed(AudioChannel::env); }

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
