/*
 * Lets the player change sound, gamma and display settings, which reach the platform at once and
 * are stored on closing. Tables tie the volume sliders and check boxes to the calls that read and
 * change their settings. Open and Close work as a pair: Close releases the chapter, the video and
 * the sound that Open held. The buttons and the back key therefore go through Close and not
 * through a bare Hide.
 */
#include "game/shared/dialogs/options_windows.h"

#include <utility>

#include "game/interface/int_dialog_video.h"
#include "game/rules/game_modes.h"
#include "game/rules/port.h"
#include "game/shared/common.h"
#include "game/shared/dialogs/play_windows.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/saved_game.h"
#include "game/shared/start_up.h"
#include "platform/host.h"

namespace qm {
namespace {

// One volume slider: the ending of its node names, the channel its sample plays on and the
// category whose gain it sets.
struct Volume {
  Name slider;
  AudioChannel channel;
  SoundCategory category;
};
constexpr Volume kVolumes[] = {{"sfx", AudioChannel::sfx, SoundCategory::sfx},
                               {"env", AudioChannel::env, SoundCategory::env},
                               {"mus", AudioChannel::mus, SoundCategory::soundtrack},
                               {"voc", AudioChannel::voc, SoundCategory::voice}};

// One check box with its way to read and to change the setting. lit_when is the answer that lights
// it: "perfmode" has false, so its light is out while low effects are on.
struct Check {
  Name name;
  bool (Display::*query)() const;
  void (Display::*apply)(bool);
  bool lit_when;
};
constexpr Check kChecks[] = {{"fullscreen", &Display::QueryFullscreen, &Display::ApplyFullscreen, true},
                             {"widescreen", &Display::QueryWideLayout, &Display::ApplyWideLayout, true},
                             {"cursor", &Display::QuerySystemPointer, &Display::ApplySystemPointer, false},
                             {"perfmode", &Display::QueryLowEffects, &Display::ApplyLowEffects, false}};

// The HUD is not frozen with the level, and these have clocks of their own.
constexpr WidgetId kTimedWidgets[] = {InterfaceWidget_BtnHint,      InterfaceWidget_BtnSkip,
                                      InterfaceWidget_achievements, InterfaceWidget_collectibles2,
                                      InterfaceWidget_collectibles, InterfaceWidget_morph};

std::string SampleOf(Name slider) { return Cat("common/ad_temp_", slider); }

}  // namespace

OptionsWindow::OptionsWindow(Level& level) : DialogWindow(level, "options") {
  BindChecks();
  BindSliders();
  Button("gamemode", [this] { kinds().gamemode.Open(GameModeWindow::Mode::options, From::pointer); });
  Button("credits", [this] {
    dialog().MenuCredits();
    Close();
  });
  Button("left", [this] {
    Close();
    common().LeaveForMenu();
  });
  Button("center", [this] { Close(); });
  Button("right", [this] { Close(); });
}

void OptionsWindow::BindChecks() {
  for (const Check& check : kChecks) {
    // The handler may keep a reference to the entry because the table has static storage.
    CheckBox(check.name, [this, &check] {
      // Set only around the apply call, so that a refusal arriving during it can tell which
      // setting was meant. If "widescreen" is refused, ShowScreenModeRefused finds that name here
      // and picks its text.
      changing_ = check.name;
      (host.display.*check.apply)(!(host.display.*check.query)());
      if (check.name == "perfmode") start_up().Check();
      changing_ = {};
      // The lights are read back from the platform rather than flipped, so a change that did not
      // take effect leaves its light as it was.
      CheckSet();
    });
  }
}

void OptionsWindow::BindSliders() {
  for (const Volume& volume : kVolumes) {
    const Callback stop_sample = [this, &volume] {
      is_slider_startplay_ = false;
      audio().StopAudio(volume.channel, SampleOf(volume.slider));
    };
    Slider(volume.slider,
           {.set = [this, &volume](double gain) { host.sound.SetChannelGain(volume.category, gain); },
            .drag = [this, &volume] { ScrollPlaySound(volume.slider, volume.channel); },
            .drop = stop_sample});
  }
  // The track covers gamma from kMinGamma to kMinGamma + 1, and Open takes kMinGamma off again to
  // place the knob.
  Slider("gamma", {.set = [this](double value) { host.display.ApplyGamma(kMinGamma + value); }});
}

void OptionsWindow::ScrollPlaySound(Name slider, AudioChannel channel) {
  // Drag events repeat while the knob is held. The exchange returns the old flag, so only the
  // first one starts the loop; dropping the knob stops it and clears the flag.
  if (!std::exchange(is_slider_startplay_, true)) audio().PlayAudio(channel, SampleOf(slider), /*loop=*/true);
}

void OptionsWindow::Open(Mode mode) {
  Show(From::pointer);
  mode_ = mode;
  const std::string version = host.config.ReadGameVersion();
  scene.SetSceneProps("txt_dialog_options_info",
                      {prop::text = port().inDevices() ? Cat(version, " ", host.phone.PhoneBuildNumber())
                                                       : Cat(host.config.HostVersion(), "/", version)});
  ShowGameMode();
  // Over the menu the centre button alone closes the window. Over a chapter the left one also
  // leaves for the menu, and the right one just goes back to play.
  ButtonsSet(/*centre_only=*/mode == Mode::menu);
  for (const Volume& volume : kVolumes) SetKnob(volume.slider, host.sound.GetChannelGain(volume.category));
  SetKnob("gamma", host.display.QueryGamma() - kMinGamma);
  CheckSet();
  // Close tests the same mode to release the chapter, so mode_ must keep its value while the
  // window is up.
  if (mode == Mode::game) HoldChapter(true);
  port().Scale(false);

  SetLive("dialog_options_button_credits", !IsOverVideo());
  if (IsOverVideo()) {
    interface().DialogVideoPause(true);
    host.sound.HoldAllSound(true);
  }
}

void OptionsWindow::CheckSet() const {
  // For "cursor", a query of true compared with false gives false, and the light goes out.
  for (const Check& check : kChecks) SetLight(check.name, (host.display.*check.query)() == check.lit_when);
}

void OptionsWindow::ShowGameMode() const {
  scene.SetSceneProps("txt_dialog_options_button_gamemode_mode",
                      {prop::text = Cat("str_dialog_", ToString(profile_data.gamemode))});
}

void OptionsWindow::HoldChapter(bool held) const {
  for (const WidgetId widget : kTimedWidgets) {
    // Widgets that the interface does not have at the moment are passed over.
    if (interface().WidgetGetParams(widget)) scene.SetSceneProps(widget.module, {prop::active = !held});
  }
  scene.FreezeLevel(held);
}

bool OptionsWindow::IsOverVideo() const {
  const IntDialogVideo* view = interface().Find(InterfaceWidget_DialogVideo);
  // The view may exist with nothing playing, so its active video is checked as well.
  return view && !view->GetDialogVideoActive().empty();
}

void OptionsWindow::Close() const {
  level.saved.StoreProfiles();
  host.StoreSettings();
  game_modes().UpdatePerformanceMode();
  Hide();
  if (mode_ == Mode::game) HoldChapter(false);
  port().Scale(true);
  if (IsOverVideo()) {
    interface().DialogVideoPause(false);
    host.sound.HoldAllSound(false);
  }
}

ScreenModeWindow::ScreenModeWindow(Level& level) : DialogWindow(level, "togglescreen") {
  Button("center", [this] { Close(); });
}

void ScreenModeWindow::Open(std::string_view text_id) {
  Show(From::centre);
  scene.SetSceneProps("txt_dialog_togglescreen", {prop::text = text_id});
  FitFrameToText();
}

void ScreenModeWindow::Close() const {
  Hide();
  // The notice can stand in the way of start-up: closing it in the menu goes on to the sound
  // device check, unless that has been done already.
  if (common().is_inmenunow && !start_up().is_sounddevicechecked) start_up().SoundDeviceCheck();
}

}  // namespace qm
