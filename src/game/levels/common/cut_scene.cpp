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

void StopSounds(const Module& m, const SceneSounds& sounds) {
  ForEachSound(m, sounds,
               [&](auto channel, auto& path) { m.audio().StopAudio(channel, path, kSkipFadeSeconds); });
}

// Runs `show` and then `wind_down` inside the video dialog, which lifts `video` (if any) over everything
// else.
Step Skippable(Name video, const SceneSounds& sounds, const Subtitle& subtitle, const Steps& show,
               const Steps& wind_down = {}) {
  return Step(Step::Body(
      [video = std::string(video), sounds, subtitle, show, wind_down](const Module& m, const Callback& next) {
        const auto ended = std::make_shared<bool>(false);
        const Callback finish = [&m, ended, next] {
          if (std::exchange(*ended, true)) return;
          m.interface().DialogVideoSubtitleHide();
          m.interface().DialogVideoHide();
          next();
        };
        Callback skip;
        Callback show_ended = finish;
        if (wind_down.empty()) {
          skip = [&m, video, sounds, finish] {
            m.scene.StopMovie(video);
            StopSounds(m, sounds);
            finish();
          };
        } else {
          // Only the latest start of the wind-down ends the scene.
          const auto starts = std::make_shared<int>(0);
          const auto skipped = std::make_shared<bool>(false);
          const auto wind = [&m, sounds, wind_down, finish, starts, skipped] {
            RunSteps(m, wind_down, [&m, sounds, finish, starts, skipped, start = ++*starts] {
              if (start != *starts) return;
              if (*skipped) StopSounds(m, sounds);
              finish();
            });
          };
          skip = [&m, video, ended, skipped, wind] {
            if (*ended || std::exchange(*skipped, true)) return;
            m.scene.StopMovie(video);
            wind();
          };
          show_ended = [skipped, wind] {
            if (!*skipped) wind();
          };
        }

        ForEachSound(m, sounds, [&](auto channel, auto& path) { m.audio().PlayAudio(channel, path); });
        if (!subtitle.text_id.empty()) {
          m.DelayFunc(subtitle.delay, [&m, ended, text_id = subtitle.text_id] {
            if (!*ended) m.interface().DialogVideoSubtitleShow(text_id);
          });
        }
        m.interface().DialogVideoShow(video, /*block_input=*/true, skip);
        RunSteps(m, show, show_ended);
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

Step ScriptedScene(const SceneSounds& sounds, const Subtitle& subtitle, const Steps& show,
                   const Steps& wind_down) {
  return Sequence({HudVisible(false, kHudFadeSeconds), Skippable({}, sounds, subtitle, show, wind_down),
                   HudVisible(true, kHudFadeSeconds)});
}

}  // namespace qm::steps
