/*
 * Opens and closes the view of a complex item and keeps the counters of items gathered in pieces.
 * One view is open at a time, and the interface holds which. Closing does the settling: it puts
 * away the item's puzzles, then gives out what is ready and was left untaken.
 */
#include "game/rules/item_views.h"

#include <algorithm>
#include <charconv>

#include "game/rules/hint_effects.h"
#include "game/rules/mini_games.h"
#include "game/shared/event_queue.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "platform/host.h"

namespace qm {
namespace {

bool ParseWhole(std::string_view text, int& number) {
  // The whole text must be a number: "12" passes, "12/" and an empty text do not.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Defining an item again starts from empty hooks and drops the earlier ones.
ViewHooks& ItemViews::Define(Name item) { return hooks_[std::string(item)] = {}; }

const ViewHooks* ItemViews::FindHooks(Name item) const {
  const auto found = hooks_.find(item);
  return found == hooks_.end() ? nullptr : &found->second;
}

bool ItemViews::ShowDeployInv(Name item) {
  if (!interface().GetCurrentInv().empty()) {
    HideDeployInv();
    return false;
  }
  hint_effects().DeleteHintFx();
  event_queue().CallRoomEventHandlers(item);
  ShowBadgeInView(item);
  interface().DeployInvShow(item);
  interface().NotifiersKeepClear();
  subroom().CloseSubRoomAll();
  interface().DialogHintHide();
  return true;
}

void ItemViews::ShowBadgeInView(Name item) {
  // The plus in the view says what the item's plus in the bar says: lit only while something carried fits.
  const NodeProps* badge = scene.GetSceneProps(Cat(item, "_plus"));
  const std::string mark = Cat("spr_", GetObjectName(item), "_plus");
  if (badge && scene.Exists(mark)) scene.SetSceneProps(mark, {prop::res = badge->res});
}

void ItemViews::HideDeployInv() {
  // A copy, because the name is still needed after the view is hidden.
  const std::string view = interface().GetCurrentInv();
  if (view.empty()) return;
  interface().DeployInvHide();

  const std::string item = GetObjectName(view);
  const std::string puzzle = "win_" + GetObjectName(item);
  // Matched by prefix, so "win_box" also covers stages such as "win_box_2".
  for (const QuestRow& row : level.game.progress_names_room) {
    if (row.event.starts_with(puzzle)) mini_games().MiniGameHide(GetObjectName(row.event));
  }
  // Readiness is tested at each result's turn, so one take can make a later result ready in the
  // same pass. A take must not add to or remove from this list while it is being walked.
  for (const ItemResult& result : deploy_inventory) {
    const bool ready = std::ranges::all_of(result.needs, [this](Name event) { return IsEventDone(event); });
    if (result.item == item && ready && !IsEventDone(result.event)) result.take();
  }
}

void ItemViews::CountInv(Name item) {
  const std::string counter = Cat("txt_", item, "_count");
  const NodeProps* shown = scene.GetSceneProps(counter);
  int count = 0;
  if (!shown || !ParseWhole(shown->text, count)) {
    host.diagnostics.ContentFault("a piece counter without a number", counter);
    return;
  }
  const NodeProps* total = scene.GetSceneProps(counter + "_max");
  // With "/3" beside it, 2 becomes 3 and 3 stays.
  if (!stop_at_total || !total || total->text != Cat("/", count)) ++count;
  scene.SetSceneProps(counter, {prop::text = Cat(count)});
}

}  // namespace qm
