#include "game/cheater/bot/bot.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr Name kItemViewPrefix = "deploy_";
constexpr const char* kItemViewClose = "spr_int_deploy_inv_close";

}  // namespace

bool Bot::BotTryGoTo(const std::string& target, const HintRecord* record) {
  const std::string view = interface().GetCurrentInv();
  if (!view.empty()) {
    if (view == target) return false;
    BotTryObjClick(kItemViewClose);
    return true;
  }

  if (const std::string close_up = subroom().GetCurrentSubRoom(); !close_up.empty()) {
    const bool nested = record && !record->subzz.empty();
    if (nested && record->zz == close_up) {
      Hop(close_up, target, record->subzz_gate);
    } else if (close_up == target || (nested && record->subzz == close_up)) {
      return false;
    } else {
      BotTryObjClick(CloseButtonOf(close_up));
    }
    return true;
  }

  const std::string here = common().GetCurrentRoom();
  if (here == target) return false;
  if (target.starts_with(kItemViewPrefix)) {
    // The hint record names the item that opens the view, which need not be the one that the view shows.
    const bool named = record && record->zz == target && !record->zz_gate.empty();
    const std::string item = named ? record->zz_gate : target.substr(kItemViewPrefix.size());
    if (BotInvObjShow(item)) BotTryObjClick(item);
  } else {
    const bool into_close_up = record && target == record->zz && here == record->room;
    Hop(here, target, into_close_up ? record->zz_gate : std::string());
  }
  return true;
}

// A close-up inside another may open by a press on something there rather than by a gate: the hint record
// names what opens it.
std::string Bot::GateOfHop(const std::string& from, const std::string& target, const std::string& opener) {
  if (!opener.empty() && scene.Exists(opener)) return opener;
  return BotMakeGate(from, BotGateConnection_->BotGetConnectedZRM(from, target).value_or(target));
}

// A way back may lie under the inventory bar, so its handlers are called directly.
void Bot::Hop(const std::string& from, const std::string& target, const std::string& opener) {
  const std::string gate = GateOfHop(from, target, opener);
  const std::string hop = BotGateConnection_->BotGetConnectedZRM(from, target).value_or(target);
  BotTryObjClick(gate, /*fake=*/gate != opener && BotGateConnection_->BotIsParentRoom(from, hop));
}

bool Bot::IsWayOpen(const std::string& target) {
  const std::string here = common().GetCurrentRoom();
  if (here == target || subroom().IsInSubRoom() || !interface().GetCurrentInv().empty()) return true;
  return HasInput(GateOfHop(here, target, {}));
}

}  // namespace qm
