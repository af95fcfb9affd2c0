/*
 * Wires the button on creation: a press is only announced as a bus message, while the hover glow
 * fades in and out linearly.
 */
#include "game/interface/int_button_menu.h"

#include "game/shared/interface/hover_glow.h"
#include "game/shared/messages.h"

namespace qm {

void IntButtonMenu::Init() {
  OnPress("obj_int_button_menu", [this] { bus.BusSend(Event_ButtonMenu_Click{}); });
  HoverGlow{.focus = "spr_int_button_menu_focus", .in = kLinear, .out = kLinear}.Bind(*this,
                                                                                      "obj_int_button_menu");
}

}  // namespace qm
