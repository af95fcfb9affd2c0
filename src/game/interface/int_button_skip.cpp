/*
 * Raises the port's skip flag, then sends the click together with whether the button is charged,
 * so an uncharged press is reported too.
 */
#include "game/interface/int_button_skip.h"

#include "game/rules/port.h"
#include "game/shared/interface/interface.h"
#include "game/shared/messages.h"
#include "platform/host.h"

namespace qm {

void IntButtonSkip::MouseDown() {
  port().skip_mg = true;
  bus.BusSend(Event_ButtonSkip_Click{.skip_ready = IsCharged()});
}

double IntButtonSkip::ConfiguredSeconds() const {
  return host.config.ReadSkipRecharge(interface().GetGameModeDesc(), kDefaultSeconds);
}

}  // namespace qm
