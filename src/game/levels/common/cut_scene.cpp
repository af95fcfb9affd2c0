#include "game/levels/common/cut_scene.h"

#include <chrono>
#include <memory>
#include <utility>

#include "game/rules/audio.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"

namespace qm::steps {
namespace {

constexpr double kSkipFadeSeconds = 0.2;
constexpr double kHudFadeSeconds = 0.3;
// How long a video may wait for a window to ready its pictures, with the input locked.
constexpr std::chrono::milliseconds kLongestPictureWait{500};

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

bool IsExit(const Scene& scene, const std::string& node) {
  const NodeProps* focus = scene.GetSceneProps(node + "_focus");
  return focus && focus->res.starts_with("assets/library/exit_arrow_");
}

void AddShownExits(const Scene& scene, const std::string& node, std::vector<std::string>& exits) {
  const NodeProps* props = scene.GetSceneProps(node);
  if (!props || !props->visible) return;
  if (IsExit(scene, node)) return exits.push_back(node);
  for (const std::string& child : scene.GetNodeFamily(node).children) AddShownExits(scene, child, exits);
}

// While a scene plays in the place shown, its exits' arrows are no part of the picture: they stand aside and
// come back as they were.
Step ExitsAside(const std::shared_ptr<std::vector<std::string>>& aside) {
  return Step(Step::Body([aside](const Module& m, const Callback& next) {
    aside->clear();
    AddShownExits(m.scene, m.room().GetCurrent(), *aside);
    for (const std::string& exit : *aside) m.scene.SetSceneProps(exit, {prop::visible = false});
    next();
  }));
}

Step ExitsBack(const std::shared_ptr<std::vector<std::string>>& aside) {
  return Step(Step::Body([aside](const Module& m, const Callback& next) {
    for (const std::string& exit : *aside) {
      if (m.scene.Exists(exit)) m.scene.SetSceneProps(exit, {prop::visible = true});
    }
    aside->clear();
    next();
  }));
}

// A video starts once its pictures are there, so that none of them is missing from its first frames.
Step PicturesReady(Name video) {
  return Step(Step::Body([video = std::string(video)](const Module& m, const Callback& next) {
    m.scene.PreparePictures(video);
    m.scene.WhenPicturesReady(video, kLongestPictureWait, next);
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
  return Sequence({Locked({PicturesReady(video)}), Skippable(video, sounds, {}, {Movie(video)})});
}

Step ScriptedScene(const SceneSounds& sounds, const Subtitle& subtitle, const Steps& show,
                   const Steps& wind_down) {
  const auto aside = std::make_shared<std::vector<std::string>>();
  // A remark about the room would hang over the scene's own subtitle, as it would over a film.
  const Step remark_away(Step::Body([](const Module& m, const Callback& next) {
    m.interface().BBTHide();
    next();
  }));
  return Sequence({remark_away, HudVisible(false, kHudFadeSeconds), ExitsAside(aside),
                   Skippable({}, sounds, subtitle, show, wind_down), ExitsBack(aside),
                   HudVisible(true, kHudFadeSeconds)});
}

}  // namespace qm::steps
