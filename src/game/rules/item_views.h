// Opening and closing a complex item, and taking what is left in it. Items are named "inv_<item>".
#pragma once

#include <functional>

#include "game/shared/place.h"

namespace qm {

// What an item gives once these events are done.
struct ItemResult {
  std::string item;
  std::vector<std::string> needs;
  std::string event;
  Callback take;
};

class ItemViews : public Module {
 public:
  using Module::Module;

  // Gives the view's hooks to be filled in.
  ViewHooks& Define(Name item);
  // Null for an item that has none.
  const ViewHooks* FindHooks(Name item) const;

  // With a view already open it closes that instead, and answers false.
  bool ShowDeployInv(Name item);
  void HideDeployInv();
  // The view's plus mark `spr_<item>_plus` takes the picture of the item's plus in the bar, where both exist.
  void ShowBadgeInView(Name item);

  // One more piece of an item that gathers several: the number that its counter shows goes up by one, and
  // stops at the total written beside it while `stop_at_total` holds.
  void CountInv(Name item);

  std::vector<ItemResult> deploy_inventory;
  // Chapter 1's counters stop at their totals; chapter 2's only show the total and keep counting.
  bool stop_at_total = true;
  // The mini-game buttons, for a puzzle inside an item; they get its "win_" event.
  std::function<void(Name)> Skip;
  std::function<void(Name)> Reset;

 private:
  NameMap<ViewHooks> hooks_;
};

}  // namespace qm
