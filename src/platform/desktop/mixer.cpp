/*
 * Plays each sound as a voice on an SDL2_mixer channel of its own. Start opens the stream and
 * hooks Fill to the channel; from then on the audio thread pulls and scales the samples, while
 * Mixer's methods steer it through the atomic `slope` and learn of the end through `ended`. Fill
 * only marks a voice as ended: Update, which Start and Stop also run, destroys it and so frees the
 * channel.
 */
#include "platform/desktop/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/base/diagnostics.h"
#include "platform/desktop/ogg_stream.h"

namespace qm {
namespace {

constexpr int kBufferFrames = 1024;
constexpr double kShortestFadeOutSeconds = 0.01;  // A sound that is cut off dead clicks.

// The change of level for each sample, in a fade over so many seconds.
double SlopeOf(double seconds) { return 1 / (seconds * kMixRate * kMixChannels); }

}  // namespace

// One playing sound. The audio thread owns the stream and the level.
struct Mixer::Voice {
  Voice(const SoundRequest& request, const std::string& file)
      : request(request),
        stream(file, request.loop),
        level(request.fade_in > 0 ? 0 : 1),
        slope(request.fade_in > 0 ? SlopeOf(request.fade_in) : 0) {}

  // Halting takes the effect off under the audio lock.
  ~Voice() {
    // To SDL2_mixer, -1 means every channel, so a voice without one must halt nothing. The stream
    // is destroyed after this, when Fill can no longer run.
    if (channel >= 0) Mix_HaltChannel(channel);
  }

  static void Fill(int /*channel*/, void* buffer, int bytes, void* self) {
    Voice& voice = *static_cast<Voice*>(self);
    const std::span samples(static_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t));
    const std::size_t count = voice.stream.Read(samples);
    const double step = voice.slope;
    for (std::int16_t& sample : samples.first(count)) {
      voice.level = std::clamp(voice.level + step, 0.0, 1.0);
      sample = static_cast<std::int16_t>(sample * voice.level);
    }
    // Past `count` the buffer keeps the carrier's silence. The sign of the step matters: a fade-in
    // can stand at 0 too, without being over.
    if (count < samples.size() || (step < 0 && voice.level == 0)) voice.ended = true;
  }

  SoundRequest request;
  OggStream stream;
  double level;
  std::atomic<double> slope;
  std::atomic<bool> ended = false;
  int channel = -1;
  bool held = false;
};

Mixer::Mixer(Sound& sound, Diagnostics& diagnostics) : sound_(sound), diagnostics_(diagnostics) {
  constexpr int kKeepTheFormat = 0;
  if (Mix_OpenAudioDevice(kMixRate, AUDIO_S16SYS, kMixChannels, kBufferFrames, nullptr, kKeepTheFormat) ==
      0) {
    Mix_AllocateChannels(kChannels);
    carrier_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
  } else {
    diagnostics_.HostLog(std::string("No audio device: ") + Mix_GetError());
  }
  sound_.SetBackend(this);
}

Mixer::~Mixer() {
  sound_.SetBackend(nullptr);
  // Voices halt their channels, so they go while the device is open and before the chunk that they
  // loop is freed.
  voices_.clear();
  if (carrier_) {
    Mix_FreeChunk(carrier_);
    Mix_CloseAudio();
  }
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Start(const SoundRequest& request, const std::string& file) {
  if (DeviceMissing()) return;
  // The carrier loops without end, so an ended voice occupies its channel until it is destroyed
  // here.
  Update();
  const int channel = Mix_GroupAvailable(-1);
  if (channel < 0) return;

  try {
    voices_.push_back(std::make_unique<Voice>(request, file));
  } catch (const std::runtime_error& error) {
    diagnostics_.ContentFault("unplayable sound", file + ": " + error.what());
    return;
  }
  Voice& voice = *voices_.back();
  voice.channel = channel;
  Mix_PlayChannel(channel, carrier_, /*loops=*/-1);
  Apply(voice);
  Mix_RegisterEffect(channel, Voice::Fill, nullptr, &voice);
}

void Mixer::Stop(const std::string& path, double fade_out) {
  // A fade of 0 s becomes 0.01 s, which is 882 samples over both channels: each lowers the level
  // by 1/882.
  const double slope = -SlopeOf(std::max(fade_out, kShortestFadeOutSeconds));
  for (const auto& voice : voices_) {
    if (voice->request.path != path) continue;
    // The steeper fall wins, so a second Stop cannot lengthen a fade under way.
    voice->slope = std::min(voice->slope.load(), slope);
    // Fill does not run on a paused channel, so a held voice could not fade out.
    if (voice->held) voice->ended = true;
  }
  Update();
}

void Mixer::StopAll() { voices_.clear(); }

void Mixer::Hold(bool held) {
  for (const auto& voice : voices_) voice->held = held;
  ApplyToAll();
}

void Mixer::SetGain(SoundCategory category, double gain) {
  gains_[static_cast<std::size_t>(category)] = gain;
  ApplyToAll();
}

void Mixer::Suspend(bool suspended) {
  suspended_ = suspended;
  ApplyToAll();
}

void Mixer::Update() {
  std::erase_if(voices_, [](const auto& voice) { return voice->ended.load(); });
}

void Mixer::Apply(const Voice& voice) const {
  const double gain = gains_[static_cast<std::size_t>(voice.request.category)];
  // A gain of 0.5 gives 64 of 128. Gains start at 0, silent until SetGain.
  Mix_Volume(voice.channel, static_cast<int>(std::lround(gain * MIX_MAX_VOLUME)));
  voice.held || suspended_ ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
}

void Mixer::ApplyToAll() const {
  for (const auto& voice : voices_) Apply(*voice);
}

}  // namespace qm
