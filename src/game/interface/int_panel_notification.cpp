#include "game/interface/int_panel_notification.h"

#include "game/shared/interface/hover_glow.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

constexpr Name kSlider = "int_panel_notification_impl_root";
constexpr Name kTimer = "tmr_int_panel_notification";
constexpr double DELAY_TIME = 4;
constexpr double SHOW_TIME = 0.6;
constexpr double SHOW_POSITION = 128;
constexpr double HIDE_POSITION = -128;

}  // namespace

void IntPanelNotification::Init() {
  for (const std::string type : {"achievement", "coin"}) {
    const std::string button = Cat("btn_", root(), "_", type, "_goto");
    HoverGlow{.focus = Cat("spr_", GetObjectName(button), "_focus"), .in = kEaseBoth, .out = kEaseBoth}.Bind(
        *this, button);
    OnPress(button, [this, type] {
      Hide();
      bus.BusSend(Event_PanelNotification_Click{type});
    });
  }
}

void IntPanelNotification::WideScreenUpdate() {
  scene.SetSceneProps("int_panel_notification_impl", {prop::pos_x = -WideOffset()});
}

void IntPanelNotification::Show(std::string type, std::vector<Setting> data) {
  queue_.push_back({std::move(type), std::move(data)});
  if (queue_.size() == 1) PutUpFirst();
}

void IntPanelNotification::PutUpFirst() {
  const Notification& first = queue_.front();
  scene.SetNodeParent(Cat("obj_", root(), "_", first.type), kSlider);
  scene.SetSceneProps(Cat("txt_", root(), "_", first.type), first.data);
  scene.SetSceneProps(root(), {prop::active = true, prop::visible = true});
  scene.TweenProperty(kSlider, Channel::pos_x,
                      {{0, kEaseOut, HIDE_POSITION}, {SHOW_TIME, kEaseOut, SHOW_POSITION}}, [this] {
                        scene.SetSceneProps(root(), {prop::input = true});
                        DelayFunc(
                            DELAY_TIME, [this] { Hide(); }, root(), kTimer);
                      });
}

void IntPanelNotification::Hide() {
  if (!scene.Props(root()).input) return;
  scene.DestroySceneNode(kTimer);
  scene.SetSceneProps(root(), {prop::input = false});
  scene.TweenProperty(
      kSlider, Channel::pos_x, {{0, kEaseIn, SHOW_POSITION}, {SHOW_TIME, kEaseIn, HIDE_POSITION}}, [this] {
        SetLive(root(), false);
        scene.SetNodeParent(Cat("obj_", root(), "_", queue_.front().type), "int_panel_notification_storage");
        queue_.pop_front();
        if (!queue_.empty()) PutUpFirst();
      });
}

}  // namespace qm
