/*
 * Turns a press into an analytics report followed by a bus event, and gives the button a glow that
 * fades linearly both ways.
 */
#include "game/interface/int_button_guide.h"

#include "game/shared/interface/hover_glow.h"
#include "game/shared/messages.h"

namespace qm {

void IntButtonGuide::Init() {
  OnPress("obj_int_button_guide", [this] {
    ReportAnalytics(kAnalyticsGuideOpened);
    bus.BusSend(Event_ButtonGuide_Click{});
  });
  HoverGlow{.focus = "spr_int_button_guide_focus", .in = kLinear, .out = kLinear}.Bind(
      *this, "obj_int_button_guide");
}

}  // namespace qm
