#include "game/interface/int_pause.h"

#include "game/rules/port.h"
#include "game/shared/interface/interface.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

constexpr Name kOverlay = "obj_int_pause_pause";

}  // namespace

void IntPause::Init() {
  Subscribe<PauseShowCommand>([this] { Show(); });
  Subscribe<PauseHideCommand>([this] { Hide(); });
  if (!port().inDevices()) return;
  Subscribe<AppPausedEvent>([this] { Show(); });
  if (host.config.PlatformName() == "android") {
    Subscribe<AppResumedEvent>([this] { Hide(); });
  } else {
    Subscribe<AppUnpausedEvent>([this] { Hide(); });
  }
  OnPress(kOverlay, [this] { Hide(); });
}

void IntPause::Show() {
  if (host.dev.IsDevHost()) return;
  scene.StopTween(kOverlay, Channel::alp);
  scene.SetSceneProps(kOverlay, {prop::active = true, prop::visible = true, prop::input = !port().inDevices(),
                                 prop::alp = 1});
  HoldGame(true);
}

void IntPause::Hide() {
  if (host.dev.IsDevHost()) return;
  Fade(kOverlay, 1, 1, 0.2, [this] {
    Fade(
        kOverlay, 1, 0, 0.3, [this] { SetLive(kOverlay, false); }, kEaseBoth);
  });
  scene.TweenProperty("spr_int_pause_pause_text", Channel::scale_xy,
                      {{0, kEaseBoth, 1, 1}, {0.2, kEaseBoth, 1.2, 1.2}, {0.4, kEaseBoth, 1, 1}});
  HoldGame(false);
}

void IntPause::HoldGame(bool held) {
  if (!port().inDevices()) return;
  scene.FreezeLevel(held);
  host.sound.HoldAllSound(held);
  interface().DialogVideoPause(held);

  const NodeProps* view = interface().WidgetGetParams(InterfaceWidget_DialogCharacter);
  if (!view || (held ? !view->active : !dialog_character_active_)) return;
  dialog_character_active_ = held;
  scene.SetSceneProps(InterfaceWidget_DialogCharacter.module, {prop::active = !held});
}

}  // namespace qm
