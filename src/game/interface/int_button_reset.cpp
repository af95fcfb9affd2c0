/*
 * Announces a press on the bus and leaves the restart itself to whoever listens. Show and Hide
 * fade the body over 0.6 seconds, and the hover glow adds one sound on entering and another on
 * leaving.
 */
#include "game/interface/int_button_reset.h"

#include "game/shared/interface/hover_glow.h"
#include "game/shared/messages.h"

namespace qm {
namespace {

constexpr double MOVE_ANIM_TIME = 0.6;

}  // namespace

void IntButtonReset::Init() {
  constexpr Name kButton = "obj_int_button_reset_impl";
  OnPress(kButton, [this] { bus.BusSend(Event_ButtonReset_Click{}); });
  HoverGlow{.focus = "spr_int_button_reset_focus",
            .sound = "common/audio/aud_slide_panel_open",
            .leave_sound = "common/audio/aud_slide_panel_close"}
      .Bind(*this, kButton);
}

void IntButtonReset::Show() {
  ShowBody(kBody, Channel::alp, {{0, kEaseOut, 0}, {MOVE_ANIM_TIME, kEaseOut, 1}});
}

void IntButtonReset::Hide() {
  HideBody(kBody, Channel::alp, {{0, kEaseOut, 1}, {MOVE_ANIM_TIME, kEaseOut, 0}});
}

}  // namespace qm
