/*
 * Offers two forms of the map button that send the same event. One plays an unrolling or rolling
 * animation under the pointer, the other only glows.
 */
#include "game/interface/int_button_map.h"

#include "game/shared/interface/hover_glow.h"
#include "game/shared/messages.h"

namespace qm {

void IntButtonMap::Init() {
  for (const Name form : {"obj_int_button_map_button", "obj_int_button_map_2_button"}) {
    OnPress(form, [this] { bus.BusSend(Event_ButtonMap_Click{}); });
  }
  OnHover(
      "obj_int_button_map_button", [this] { Unroll(true); }, [this] { Unroll(false); });
  HoverGlow{.focus = "spr_int_button_map_button_2_focus", .in = kLinear, .out = kLinear}.Bind(
      *this, "obj_int_button_map_2_button");
}

// Each motion takes over from the mirrored point of the other.
void IntButtonMap::Unroll(bool open) {
  constexpr Name kOpening = "anm_int_button_map_button_focus_2";
  constexpr Name kClosing = "anm_int_button_map_button_focus_3";
  constexpr double kLastFrame = 31;
  const Name starts = open ? kOpening : kClosing;
  const Name stops = open ? kClosing : kOpening;
  SelectPointerImage(open ? CURSOR_HAND : CURSOR_DEFAULT);
  // If the opening is left at frame 10, the closing starts at 31 - 10 = 21, and the reverse works
  // alike. Both changes go in one batch, so one animation replaces the other together.
  scene.SetScenePropsBatch(
      {{starts, {prop::alp = 1, prop::frame = kLastFrame - scene.Props(stops).frame, prop::playing = true}},
       {stops, {prop::alp = 0, prop::playing = false}}});
  PlaySfx(open ? "common/audio/aud_navigate_map_open" : "common/audio/aud_navigate_map_close");
}

}  // namespace qm
