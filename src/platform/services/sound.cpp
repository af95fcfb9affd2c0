/*
 * Sends the four kinds of sound through one private Start, which records the request and then
 * passes it to the mixer if there is one and a file is found. The records therefore come out the
 * same with or without a mixer. Gains live in the shared Settings, and the mixer is given a copy
 * of them.
 */
#include "platform/services/sound.h"

#include <algorithm>

#include "platform/services/config.h"
#include "platform/store/settings.h"

namespace qm {
namespace {

constexpr std::size_t kRememberedSounds = 1000;

}  // namespace

Sound::Sound(Settings& settings, const Config& config, SoundFiles files)
    : settings_(settings), config_(config), files_(std::move(files)) {}

void Sound::SetBackend(SoundBackend* backend) {
  backend_ = backend;
  if (!backend_) return;
  // The index doubles as the category, so the gains must stay in the order of SoundCategory.
  for (std::size_t i = 0; i < settings_.gains.size(); ++i) {
    backend_->SetGain(static_cast<SoundCategory>(i), settings_.gains[i]);
  }
}

void Sound::StartEffectSound(std::string_view path, bool loop, double fade_in) {
  Start(SoundCategory::sfx, path, loop, fade_in);
}

void Sound::StartAmbientSound(std::string_view path, bool loop, double fade_in) {
  Start(SoundCategory::env, path, loop, fade_in);
}

void Sound::StartMusicTrack(std::string_view path, bool loop, double fade_in) {
  Start(SoundCategory::soundtrack, path, loop, fade_in);
}

void Sound::StartVoiceLine(std::string_view path, bool loop, double fade_in) {
  Start(SoundCategory::voice, path, loop, fade_in);
}

void Sound::Start(SoundCategory category, std::string_view path, bool loop, double fade_in) {
  const SoundRequest request{NormalSoundPath(path), category, loop, fade_in};
  // Beyond 1000 untaken sounds the oldest is dropped, which bounds the list when nobody calls
  // TakeStarted.
  if (started_.size() == kRememberedSounds) started_.pop_front();
  started_.push_back(request);
  // The same path looped twice has two entries here, and StopSoundFile removes both.
  if (loop) loops_.push_back(request);

  // Looked up even without a mixer, so a missing sound is reported in that case too.
  const std::string file = files_.Find(request.path);
  if (backend_ && !file.empty()) backend_->Start(request, file);
}

void Sound::StopSoundFile(std::string_view path, double fade_out) {
  // Start stored the normal form, so "a//b" has to become "a/b" here to match its loop.
  const std::string normal = NormalSoundPath(path);
  std::erase_if(loops_, [&](const SoundRequest& loop) { return loop.path == normal; });
  if (backend_) backend_->Stop(normal, fade_out);
}

void Sound::StopAllSound() {
  loops_.clear();
  if (backend_) backend_->StopAll();
  HoldAllSound(false);
}

void Sound::HoldAllSound(bool held) {
  held_ = held;
  if (backend_) backend_->Hold(held);
}

void Sound::SetChannelGain(SoundCategory category, double gain) {
  // Clamped before it is stored, so the settings and the mixer agree: 1.5 becomes 1 in both.
  gain = std::clamp(gain, 0.0, 1.0);
  settings_.gains[static_cast<std::size_t>(category)] = gain;
  if (backend_) backend_->SetGain(category, gain);
}

double Sound::GetChannelGain(SoundCategory category) const {
  return settings_.gains[static_cast<std::size_t>(category)];
}

bool Sound::AudioDeviceMissing() const {
  // The mixer's answer is only the fallback; the key overrides it in either direction.
  return config_.ReadFlag("audio.missing", backend_ && backend_->DeviceMissing());
}

std::vector<SoundRequest> Sound::TakeStarted() {
  std::vector<SoundRequest> started(started_.begin(), started_.end());
  started_.clear();
  return started;
}

}  // namespace qm
