/*
 * Runs a button that fills up by a timer after a use. Discharge goes through Reload, which works
 * out the full time, switches the charging state and starts the timer; the timer's end switches
 * the state back and calls OnCharged. Meanwhile ReloadAnim re-arms itself to move the fill along,
 * reading the remaining fraction from the same timer through GetTime.
 */
#include "game/interface/recharge_button.h"

#include <cmath>

#include "game/shared/interface/hover_glow.h"
#include "game/shared/messages.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

constexpr double POSITION = 856;
constexpr double SHOW_ANIM_TIME = 0.3;
constexpr double RELOAD_TIME_MIN = 0.03;  // Seconds between two updates of the fill.
constexpr double RELOAD_ANIM_FRAME_COUNT = 3730;

}  // namespace

void RechargeButton::Init() {
  const std::string button = Part("obj", "button");
  const HoverGlow glow{Part("spr", "button_focus")};
  OnPress(button, [this] { MouseDown(); });
  OnHover(
      button, [this, glow] { GlowsOnHover() ? glow.Enter(*this) : SelectPointerImage(CURSOR_HAND); },
      [this, glow] { glow.Leave(*this); });
  Subscribe<DevKeyEvent>([this](const auto& event) {
    if (event.key == kind_.dev_key && host.dev.IsDevMode()) Reload(0);
  });
  // GetTime is worked out before Reload replaces the full time it divides by: 30 of 60 seconds
  // left becomes 15 of 30 in casual mode. A change to hardcore leaves a running charge as it is.
  Subscribe<GameModeChangedMessage>([this](const auto& message) {
    const bool allowed = profile_data.Allows(kind_.allowed);
    scene.SetScenePropsBatch({{Part("obj", "active"), {prop::visible = allowed}},
                              {Part("obj", "hardcore"), {prop::visible = !allowed}}});
    // The fraction carries over to the new mode's time.
    if (message.mode != GameMode::hardcore && charging_) Reload(GetTime());
  });
  SetCharging(false);
}

void RechargeButton::WideScreenUpdate() {
  scene.SetSceneProps(Cat(root(), "_impl"), {prop::pos_x = POSITION + WideOffset()});
}

void RechargeButton::Show() {
  ShowBody(Part("obj", "impl"), Channel::alp, {{0, kEaseBoth, 0}, {SHOW_ANIM_TIME, kEaseBoth, 1}});
}

void RechargeButton::Hide() {
  HideBody(Part("obj", "impl"), Channel::alp, {{0, kEaseBoth, 1}, {SHOW_ANIM_TIME, kEaseBoth, 0}});
}

double RechargeButton::FullSeconds() const {
  if (profile_data.gamemode == GameMode::custom && profile_data.Allows(kind_.allowed))
    return profile_data.gamemode_custom.*kind_.custom_seconds;
  return ConfiguredSeconds() / (profile_data.gamemode == GameMode::casual ? 2 : 1);
}

void RechargeButton::Reload(double charge) {
  reload_time_full_ = FullSeconds();
  // Whole seconds only: 0.01 of 60 seconds gives 0, which counts as charged at once, without a
  // call to OnCharged.
  const double wait = std::floor(charge * reload_time_full_);
  SetCharging(wait > 0);
  if (!charging_) return;
  const Callback charged = [this] {
    SetCharging(false);
    OnCharged();
  };
  scene.SetSceneProps(Part("tmr", "reload"),
                      {prop::time = wait, prop::endtrig = charged, prop::playing = true});
  ReloadAnim();
}

void RechargeButton::Discharge() {
  scene.PlayClip(Part("anm", "reload_start"), "hint");
  Reload(1);
}

double RechargeButton::GetTime() const {
  // The check also keeps the division off a full time of 0, since charging needs a wait above 0.
  return charging_ ? scene.Props(Part("tmr", "reload")).time / reload_time_full_ : 0;
}

void RechargeButton::SetCharging(bool charging) {
  charging_ = charging;
  SetLive(Part("obj", "reload"), charging);
  SetLive(Part("obj", "static"), !charging);
  // Otherwise a charge cut short by Reload(0) would still run to its end callback.
  if (!charging) scene.SetSceneProps(Part("tmr", "reload"), {prop::playing = false});
}

void RechargeButton::ReloadAnim() {
  // Ends the chain of updates: SetCharging leaves the animation timer alone, so one more tick can
  // come after the charge is over.
  if (!charging_) return;
  // With a quarter still to wait, this is frame 2797 of 3730.
  scene.SetSceneProps(Part("anm", "reload"),
                      {prop::frame = std::floor((1 - GetTime()) * RELOAD_ANIM_FRAME_COUNT)});
  scene.SetSceneProps(
      Part("tmr", "reload_anim"),
      {prop::time = RELOAD_TIME_MIN, prop::endtrig = [this] { ReloadAnim(); }, prop::playing = true});
}

}  // namespace qm
