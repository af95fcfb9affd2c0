/*
 * Offers a dropped item to its uses in turn until one takes it; both registering calls go through
 * UsesOf, which sets the drop handler once, at an item's first mention.
 */
#include "game/rules/item_use.h"

namespace qm {

ItemUse::Uses& ItemUse::UsesOf(Name item) {
  const auto [uses, is_new] = uses_.try_emplace(std::string(item));
  // The handler keeps its own copy of the name, since it outlives this call.
  if (is_new)
    scene.SetSceneProps(item, {prop::event_dragdrop = [this, name = uses->first] { UseItem(name); }});
  return uses->second;
}

void ItemUse::AddUse(Name item, UseFunction use) { UsesOf(item).functions.push_back(std::move(use)); }

void ItemUse::SetUnused(Name item, Callback unused) { UsesOf(item).unused = std::move(unused); }

void ItemUse::UseItem(Name item) {
  const Uses& uses = UsesOf(item);
  for (const UseFunction& use : uses.functions) {
    if (use()) return;
  }
  if (uses.unused) uses.unused();
}

}  // namespace qm
