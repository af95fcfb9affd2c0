// The first room at boot: two logos, the consent window and the title film.
#include <utility>

#include "game/interface/int_pause.h"
#include "game/levels/menu/places.h"
#include "game/rules/audio.h"
#include "game/rules/port.h"
#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/interface/interface.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

// The room runs as a chain in which each step starts the next: wait until the device is ready,
// show the first logo, show the second, ask for consent, play the film, go to the menu. Both logos
// use the same nodes and the same fade in, hold and fade out, and is_sound_logo_ tells which one
// is up. A press cuts a logo's hold short, and the film ends either by itself or by a skip.
constexpr Name kLogo = "obj_intro_logo";
constexpr Name kSoundWaves = "anm_intro_sound";
constexpr Name kSoundAdvice = "obj_intro_logo_music";
constexpr Name kVideo = "vid_intro_video";
constexpr Name kVideoSound = "common/audio/aud_preintro";
constexpr Name kVideoVoice = "common/audio/aud_preintro_voc";
constexpr double kPollSeconds = 1;
constexpr double kFadeSeconds = 0.8;
constexpr double kHoldSeconds = 2.5;
constexpr double kPauseAfterVideoSeconds = 0.6;
constexpr double kSoundLogoFirstAlpha = 0.75;
constexpr int kAnalyticsIntroBegun = 2;
constexpr int kAnalyticsIntroEnded = 3;

class IntroRoom : public Place {
 public:
  explicit IntroRoom(Level& level) : Place(level, "rm_intro") {}

  void Init() override {
    if (host.config.PlatformName() == "android") host.display.ApplyLowEffects(true);
    // Takes effect only during the hold, since the logo's input is off until IntroLogoActivate.
    OnPress(kLogo, [this] { IntroLogoHide(); });
    PrepareLogo(/*sound_logo=*/false);
    bus.BusSend(LevelReadyCommand{});
  }

  void Open() override {
    IsGameCanStartTimer();
    ReportAnalytics(kAnalyticsIntroBegun);
  }

  // Puts the first logo back, invisible, so that another visit would begin the chain from its
  // start.
  void Close() override { PrepareLogo(/*sound_logo=*/false); }

 private:
  void PrepareLogo(bool sound_logo) {
    is_sound_logo_ = sound_logo;
    const Name id = sound_logo ? "sound" : "orlu";
    scene.SetScenePropsBatch(
        {{"spr_intro_logo_back", {prop::res = Cat("assets/levels/menu/rm_intro/back_", id)}},
         {"spr_intro_logo", {prop::res = Cat("assets/levels/menu/rm_intro/logo_", id)}},
         {kLogo, {prop::input = false, prop::alp = 0}}});
    for (const Name node : {Name("spr_intro_logo_ce"), kSoundWaves, kSoundAdvice})
      scene.SetSceneProps(node, {prop::visible = sound_logo});
  }

  // On devices this asks again every second until the phone reports ready. Elsewhere the logo
  // comes at once.
  void IsGameCanStartTimer() {
    if (!port().inDevices() || host.phone.DeviceReadyToStart()) return IntroLogoShow();
    DelayFunc(
        kPollSeconds, [this] { IsGameCanStartTimer(); }, name(), "tmr_intro_gamecanstart");
  }

  void IntroLogoShow() {
    if (is_sound_logo_) PlaySfx("common/audio/aud_play_with_sound");
    // The first logo comes up from nothing, the second from an alpha of 0.75.
    Fade(kLogo, is_sound_logo_ ? kSoundLogoFirstAlpha : 0, 1, kFadeSeconds, [this] { IntroLogoActivate(); });
  }

  // The hold is a tween, so that the fade-out which a press starts takes its place.
  void IntroLogoActivate() {
    scene.SetSceneProps(kLogo, {prop::input = true});
    Fade(kLogo, 1, 1, kHoldSeconds, [this] { IntroLogoHide(); });
  }

  void IntroLogoHide() {
    // Input goes off before the fade, so a second press cannot start the fade-out over again.
    scene.SetScenePropsBatch({{kSoundAdvice, {prop::visible = false}}, {kLogo, {prop::input = false}}});
    Fade(kLogo, 1, 0, kFadeSeconds, [this] { AfterLogo(); });
  }

  // Reached once for each logo: the first time it swaps in the second logo, the second time it
  // moves on.
  void AfterLogo() {
    if (!is_sound_logo_) {
      PrepareLogo(/*sound_logo=*/true);
      IntroLogoShow();
    } else if (port().inDevices() && host.phone.HasDataConsent()) {
      IntroVideoPlay();
    } else {
      dialog().ShowConsent([this] { gdprAcceptNextStep(); });
    }
  }

  void gdprAcceptNextStep() {
    if (host.config.PlatformName() == "android") interface().Find(InterfaceWidget_Pause)->Hide();
    IntroVideoPlay();
  }

  void IntroVideoPlay() {
    video_playing_ = true;
    interface().DialogVideoShow(kVideo, /*block_input=*/true, [this] { IntroVideoEnd(/*skip=*/true); });
    scene.PlayMovie(kVideo, [this] { IntroVideoEnd(/*skip=*/false); });
    audio().PlayAudio(AudioChannel::sfx, kVideoSound);
    audio().PlayAudio(AudioChannel::voc, kVideoVoice);
  }

  void IntroVideoEnd(bool skip) {
    // A skip and the film's own end both arrive here. The first clears the flag and the other
    // returns, so the analytics and the way to the menu run once.
    if (!std::exchange(video_playing_, false)) return;
    interface().DialogVideoHide();
    // After a skip the sound and the voice would play on over the pause, so they are cut.
    if (skip) {
      audio().StopAudio(AudioChannel::sfx, kVideoSound);
      audio().StopAudio(AudioChannel::voc, kVideoVoice);
    }
    ReportAnalytics(kAnalyticsIntroEnded, skip ? "yes" : "no");
    const Callback leave = [this] {
      scene.StopMovie(kVideo);
      GotoRoom("rm_menu");
    };
    // The film is stopped only when this pause is over, just before the change of room.
    DelayFunc(kPauseAfterVideoSeconds, leave, name(), "tmr_intro_videoend");
    if (port().inDevices()) bus.BusSend(LoadingScreenCommand{});
  }

  bool is_sound_logo_ = false;
  bool video_playing_ = false;
};

}  // namespace

std::unique_ptr<Place> MakeIntroRoom(Level& level) { return std::make_unique<IntroRoom>(level); }

}  // namespace qm
