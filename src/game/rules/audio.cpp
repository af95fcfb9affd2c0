/*
 * Starts and stops sounds through the host and keeps, for each channel but sfx, a list of the
 * paths started, from which the loop check, EnvPlay and the StopAll methods work. An entry leaves
 * its list through StopAudio, not when the sound ends by itself. The rotation runs on a named
 * timer that calls PlayMusEnv again when a track's length is over. Ducking saves the three channel
 * gains once and puts them back later.
 */
#include "game/rules/audio.h"

#include <algorithm>
#include <utility>

#include "game/rules/timers.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kRotationTimer = "tmr_mus_env";
// The options window's sample, which plays over the music.
constexpr std::string_view kMusicSample = "common/ad_temp_mus";
constexpr double kStopFadeSeconds = 0.5;
constexpr double kTrackFadeInSeconds = 0.5;
constexpr double kTrackFadeOutSeconds = 2;

int TrackCount(LevelId chapter) {
  if (chapter == LevelId::level1 || chapter == LevelId::level2) return 8;
  return chapter == LevelId::level3 ? 10 : 11;
}

std::string FullPath(std::string_view path) { return Cat("assets/levels/", path); }

}  // namespace

double TrackLength(std::string_view path) {
  for (const auto& [name, seconds] : kTrackLengths) {
    if (Contains(path, name)) return seconds;
  }
  return 0;
}

void Audio::PlayAudio(AudioChannel channel, std::string_view path, bool loop, double fade) {
  if (loop && std::ranges::count(Listed(channel), path) > 0) return;
  switch (channel) {
    case AudioChannel::sfx:
      host.sound.StartEffectSound(FullPath(path), loop, fade);
      return;  // Effects are never listed.
    case AudioChannel::env:
      host.sound.StartAmbientSound(FullPath(path), loop, fade);
      break;
    case AudioChannel::mus:
      // New music first stops the other music and the rotation with its timer, while the options
      // sample leaves them running.
      if (path != kMusicSample) StopAllMus();
      [[fallthrough]];
    case AudioChannel::mus_env:
      host.sound.StartMusicTrack(FullPath(path), loop, fade);
      break;
    case AudioChannel::voc:
      host.sound.StartVoiceLine(FullPath(path), loop, fade);
      break;
  }
  Listed(channel).emplace_back(path);
}

void Audio::StopAudio(AudioChannel channel, std::string_view path, double fade) {
  host.sound.StopSoundFile(FullPath(path), fade);
  // Erases every entry of this path, since a one-shot played twice is listed twice.
  std::erase(Listed(channel), path);
}

void Audio::EnvPlay(const std::vector<std::string>& paths, double fade) {
  // Walks a copy, because StopAudio erases from the list itself. With a and b playing and a and c
  // asked for, b fades out over 0.5 s, a runs on untouched and c starts.
  for (const std::string& playing : std::vector(Listed(AudioChannel::env))) {
    if (std::ranges::count(paths, playing) == 0) StopAudio(AudioChannel::env, playing, kStopFadeSeconds);
  }
  for (const std::string& path : paths) PlayAudio(AudioChannel::env, path, /*loop=*/true, fade);
}

void Audio::PlayMusEnv(std::string_view path, bool loop) {
  if (host.sound.AudioDeviceMissing()) return;
  std::string track(path);
  if (track.empty()) {
    // Draws a number other than the last one, so that no random track comes twice in a row. The 0
    // kept after a named piece rules out none.
    last_track_ = random.IntOtherThan(1, TrackCount(profile_data.CurrentSet().common.chapter), last_track_);
    track = Cat("common/audio/mus_env/aud_track", last_track_, "_mus_env");
  } else {
    last_track_ = 0;
  }
  StopAll(AudioChannel::mus_env, {}, kTrackFadeOutSeconds);
  PlayAudio(AudioChannel::mus_env, track, /*loop=*/false, kTrackFadeInSeconds);
  // A piece of unknown length must not be started again on every tick.
  const double length = TrackLength(track);
  const bool again = loop && length > 0;
  // With `loop` and a known length the same piece is named again, so aud_party_mus restarts after
  // 133.5 s. Otherwise the empty path asks for a random track.
  DelayFunc(
      length, [this, again, track] { PlayMusEnv(again ? track : "", again); }, kSharedTimers, kRotationTimer);
}

void Audio::StopMusEnv() {
  if (scene.Exists(kRotationTimer)) scene.DestroySceneNode(kRotationTimer);
  StopAll(AudioChannel::mus_env, {}, kTrackFadeOutSeconds);
}

void Audio::StopAllEnv(std::string_view except) { StopAll(AudioChannel::env, except, kStopFadeSeconds); }
void Audio::StopAllVoc(std::string_view except) { StopAll(AudioChannel::voc, except, kStopFadeSeconds); }

void Audio::StopAllMus(std::string_view except) {
  StopAll(AudioChannel::mus, except, kStopFadeSeconds);
  StopMusEnv();
}

void Audio::StopAll(AudioChannel channel, std::string_view except, double fade) {
  for (const std::string& path : std::vector(Listed(channel))) {
    if (path != except) StopAudio(channel, path, fade);
  }
}

void Audio::VolumeFadingOn() {
  // The saved gains mark the ducking as on. Saving again would store the lowered gains as the ones
  // to go back to.
  if (gains_before_ducking_) return;
  const Gains now{host.sound.GetChannelGain(SoundCategory::voice),
                  host.sound.GetChannelGain(SoundCategory::soundtrack),
                  host.sound.GetChannelGain(SoundCategory::env)};
  constexpr double kTooQuietToDuck = 0.15;
  if (now.soundtrack <= kTooQuietToDuck || now.voice <= kTooQuietToDuck) return;

  gains_before_ducking_ = now;
  // Voice 1 over soundtrack 0.8 and env 0.8 becomes 0.7, 0.2 and 0.6. Over a soundtrack of 0.5 the
  // gap is 0.5, and the other branch gives 0.8 and 0.3.
  if (now.voice - now.soundtrack < 0.3) {
    SetGains({.voice = 0.7, .soundtrack = 0.2, .env = now.voice - now.env < 0.3 ? 0.6 : now.env});
  } else {
    SetGains({.voice = 0.8, .soundtrack = 0.3, .env = now.voice - now.env < 0.9 ? 0.6 : now.env});
  }
}

void Audio::VolumeFadingOff() {
  // The exchange empties the saved gains, so a second call changes nothing and the next
  // VolumeFadingOn saves afresh.
  if (const auto gains = std::exchange(gains_before_ducking_, std::nullopt)) SetGains(*gains);
}

void Audio::SetGains(const Gains& gains) {
  host.sound.SetChannelGain(SoundCategory::voice, gains.voice);
  host.sound.SetChannelGain(SoundCategory::soundtrack, gains.soundtrack);
  host.sound.SetChannelGain(SoundCategory::env, gains.env);
}

}  // namespace qm
