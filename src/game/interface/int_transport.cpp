/*
 * Swaps the inventory bar for the device: the bar slides away while the body fades in, and the end
 * of the fade starts the hum and settles the final state. Hiding runs the same way in reverse.
 */
#include "game/interface/int_transport.h"

#include "game/interface/int_inventory.h"
#include "game/rules/audio.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_transport";
constexpr Name kBar = "obj_int_inventory_impl";
constexpr Name kHum = "common/audio/level1/aud_device_env";
constexpr double kFadeSeconds = 0.3;
constexpr double kHumFadeSeconds = 0.5;

}  // namespace

void IntTransport::Show() {
  // Set before the fade, so IsUp holds from its start; in Hide it stays true until the fade has
  // ended.
  show_ = true;
  SlideBar(false);
  ShowBody(kBody, Channel::alp, {{0, kEaseOut, 0}, {kFadeSeconds, kEaseOut, 1}}, [this] {
    audio().PlayAudio(AudioChannel::env, kHum, true);
    SetModeTransport();
  });
}

void IntTransport::Hide() {
  SlideBar(true);
  HideBody(kBody, Channel::alp, {{0, kEaseOut, 1}, {kFadeSeconds, kEaseOut, 0}}, [this] {
    audio().StopAudio(AudioChannel::env, kHum, kHumFadeSeconds);
    OffModeTransport();
  });
}

void IntTransport::SetModeTransport() {
  show_ = true;
  scene.SetScenePropsBatch({{kBar, {prop::visible = false, prop::input = false}},
                            {kBody, {prop::visible = true, prop::active = true, prop::alp = 1}}});
}

// Gives back the bar only; on the way out the body is left to HideBody.
void IntTransport::OffModeTransport() {
  show_ = false;
  scene.SetSceneProps(kBar, {prop::visible = true, prop::input = true});
}

void IntTransport::SlideBar(bool open) {
  if (IntInventory* bar = interface().Find(InterfaceWidget_Inventory)) bar->Slide(open);
}

}  // namespace qm
