#include "game/levels/common/cut_scene.h"

#include <memory>
#include <utility>

#include "game/rules/audio.h"
#include "game/shared/interface/interface.h"

namespace qm::steps {
namespace {

constexpr double kSkipFadeSeconds = 0.2;
constexpr double kHudFadeSeconds = 0.3;

void ForEachSound(const Module& m, const SceneSounds& sounds,
                  const std::function<void(AudioChannel, const std::string&)>& visit) {
  if (!sounds.effect.empty()) visit(AudioChannel::sfx, SoundPath(m, sounds.effect));
  if (!sounds.voice.empty()) visit(AudioChannel::voc, SoundPath(m, sounds.voice));
}

// Runs `show` inside the video dialog, which lifts `video` (if any) over everything else.
Step Skippable(Name video, const SceneSounds& sounds, const Subtitle& subtitle, const Steps& show) {
  return Step(
      Step::Body([video = std::string(video), sounds, subtitle, show](const Module& m, const Callback& next) {
        const auto ended = std::make_shared<bool>(false);
        const Callback finish = [&m, ended, next] {
          if (std::exchange(*ended, true)) return;
          m.interface().DialogVideoSubtitleHide();
          m.interface().DialogVideoHide();
          next();
        };
        const Callback skip = [&m, video, sounds, finish] {
          m.scene.StopMovie(video);
          ForEachSound(m, sounds, [&](auto channel, auto& path) {
            m.audio().StopAudio(channel, path, kSkipFadeSeconds);
          });
          finish();
        };

        ForEachSound(m, sounds, [&](auto channel, auto& path) { m.audio().PlayAudio(channel, path); });
        if (!subtitle.text_id.empty()) {
          m.DelayFunc(subtitle.delay, [&m, ended, text_id = subtitle.text_id] {
            if (!*ended) m.interface().DialogVideoSubtitleShow(text_id);
          });
        }
        m.interface().DialogVideoShow(video, /*block_input=*/true, skip);
        RunSteps(m, show, finish);
      }));
}

}  // namespace

Step CutScene(Name video, const SceneSounds& sounds) {
  const Step silence(Step::Body([](const Module& m, const Callback& next) {
    m.audio().StopAllMus();
    m.audio().StopAllEnv();
    next();
  }));
  return Sequence({silence, CutSceneOverMusic(video, sounds)});
}

Step CutSceneOverMusic(Name video, const SceneSounds& sounds) {
  return Skippable(video, sounds, {}, {Movie(video)});
}

Step ScriptedScene(const SceneSounds& sounds, const Subtitle& subtitle, const Steps& show) {
  return Sequence({HudVisible(false, kHudFadeSeconds), Skippable({}, sounds, subtitle, show),
                   HudVisible(true, kHudFadeSeconds)});
}

}  // namespace qm::steps
