/*
 * Wires a menu button to its press handler and to a glow that fades linearly under the pointer,
 * and plays the click sound before a press leads to another room.
 */
#include "game/levels/menu/menu_room.h"

#include "game/shared/dialogs/dialog_windows.h"
#include "game/shared/interface/hover_glow.h"

namespace qm {

void MenuRoom::BindButton(Name button, Name focus, Callback press, double peak) const {
  OnPress(button, std::move(press));
  const HoverGlow glow{.focus = std::string(focus),
                       .sound = "common/audio/aud_guidance",
                       .peak = peak,
                       .in = kLinear,
                       .out = kLinear};
  glow.Bind(*this, button);
}

void MenuRoom::ClickAndGo(Name room) const {
  dialog().button_click_sound();
  GotoRoom(room);
}

}  // namespace qm
