// Sound in four categories, by asset path without extension. A mixer, if there is one, makes it heard.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/sound_files.h"

namespace qm {

class Config;
struct Settings;

enum class SoundCategory { sfx, env, soundtrack, voice };

struct SoundRequest {
  std::string path;  // "assets/levels/...", with "//" made "/".
  SoundCategory category = SoundCategory::sfx;
  bool loop = false;
  double fade_in = 0;  // Seconds.
};

class SoundBackend {
 public:
  virtual ~SoundBackend() = default;

  virtual bool DeviceMissing() const = 0;
  virtual void Start(const SoundRequest& request, const std::string& file) = 0;
  virtual void Stop(const std::string& path, double fade_out) = 0;
  virtual void StopAll() = 0;
  virtual void Hold(bool held) = 0;
  virtual void SetGain(SoundCategory category, double gain) = 0;
};

class Sound {
 public:
  Sound(Settings& settings, const Config& config, SoundFiles files);

  // Null takes it away again.
  void SetBackend(SoundBackend* backend);

  // One path can play several times at once. Fades are in seconds.
  void StartEffectSound(std::string_view path, bool loop = false, double fade_in = 0);
  void StartAmbientSound(std::string_view path, bool loop = false, double fade_in = 0);
  void StartMusicTrack(std::string_view path, bool loop = false, double fade_in = 0);
  void StartVoiceLine(std::string_view path, bool loop = false, double fade_in = 0);
  // Stops whatever plays that path now, in any category.
  void StopSoundFile(std::string_view path, double fade_out = 0);
  // At a level switch. It also ends a hold.
  void StopAllSound();
  void HoldAllSound(bool held);

  // From 0 to 1.
  void SetChannelGain(SoundCategory category, double gain);
  double GetChannelGain(SoundCategory category) const;
  // False without a mixer, unless the configuration says otherwise.
  bool AudioDeviceMissing() const;

  // The Ogg file that a path plays; empty when it is silent.
  std::string FileOf(std::string_view path) { return files_.Find(path); }

  // What a listener would know: the latest sounds started since the last call, the loops that go on, the
  // hold.
  std::vector<SoundRequest> TakeStarted();
  const std::vector<SoundRequest>& Loops() const { return loops_; }
  bool IsHeld() const { return held_; }

 private:
  void Start(SoundCategory category, std::string_view path, bool loop, double fade_in);

  Settings& settings_;
  const Config& config_;
  SoundFiles files_;
  SoundBackend* backend_ = nullptr;
  std::deque<SoundRequest> started_;
  std::vector<SoundRequest> loops_;
  bool held_ = false;
};

}  // namespace qm
