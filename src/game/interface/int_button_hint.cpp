/*
 * Defines what a press on the hint button sends, where its recharge time comes from and when it
 * glows.
 */
#include "game/interface/int_button_hint.h"

#include "game/rules/port.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {

void IntButtonHint::MouseDown() {
  ReportAnalytics(kAnalyticsHintPressed);
  bus.BusSend(ResetZoomCommand{});
  // Sent uncharged as well; hint_state lets the receiver tell the two apart.
  bus.BusSend(Event_ButtonHint_Click{.hint_state = IsCharged()});
}

double IntButtonHint::ConfiguredSeconds() const {
  return host.config.ReadHintRecharge(interface().GetGameModeDesc(), kDefaultSeconds);
}

bool IntButtonHint::GlowsOnHover() const { return IsCharged() && !port().inDevices(); }

}  // namespace qm
