/*
 * Keeps the state of the matching game: the current level, which pairs are gone on each level, and
 * the one selected sign. Load rebuilds it from saved fields and gives a fresh cliff when they do
 * not fit together, Press moves it on one sign at a time, and Store writes it back. Levels count
 * from 1 but the rows of items_ from 0, hence the level - 1 in the lookups.
 */
#include "game/levels/level1/mg_climbdown/cliff.h"

#include <algorithm>

#include "game/shared/names.h"

namespace qm {
namespace {

constexpr std::array<std::size_t, Cliff::kTop> kItemsCount{3, 2, 3};  // Pairs, the bottom level first.

// Older saves kept a list of 0 and 1 for each level.
std::optional<Fields::FlagRows> ItemsOf(const Fields& saved) {
  if (auto items = saved.FlagLists("items", kItemsCount)) return items;
  Fields::FlagRows items;
  for (int level = Cliff::kBottom; level <= Cliff::kTop; ++level) {
    auto gone = saved.Flags(Cat("items_", level), Cliff::Pairs(level));
    if (!gone) return {};
    items.push_back(std::move(*gone));
  }
  return items;
}

}  // namespace

int Cliff::Pairs(int level) { return static_cast<int>(kItemsCount.at(level - 1)); }

std::vector<Cliff::Sign> Cliff::Signs(int level) {
  std::vector<Sign> signs;
  // With 3 pairs this gives both sides of 1, 2 and 3 and the lone 4; with 2 pairs, both sides of 1
  // and 2 and the lone 3, 4 and 5.
  for (int number = 1; std::ssize(signs) < kSignsPerLevel; ++number) {
    signs.push_back({number, 1});
    if (number <= Pairs(level)) signs.push_back({number, 2});
  }
  return signs;
}

Cliff Cliff::Load(const Fields& saved) {
  Cliff cliff;
  cliff.game_ = saved.Int("game", kBottom, kTop).value_or(kTop);
  auto items = ItemsOf(saved);
  if (!items) return {};
  for (int level = kBottom; level <= cliff.game_; ++level) {
    // A level that is still to be climbed must have a pair left.
    if (std::ranges::count(items->at(level - 1), false) == 0) return {};
  }
  cliff.items_ = std::move(*items);
  if (const auto item = saved.Ints("current_item", 1, kSignsPerLevel, 2)) {
    const Sign sign{item->front(), item->back()};
    // A selection that is not on this level, or whose pair is gone, is dropped alone; the rest of
    // the save still counts.
    if (std::ranges::count(Signs(cliff.game_), sign) > 0 && !cliff.IsGone(cliff.game_, sign.number))
      cliff.current_item_ = sign;
  }
  return cliff;
}

void Cliff::Store(Fields& saved) const {
  saved.Set("game", game_);
  saved.Set("items", items_);
  for (int level = kBottom; level <= kTop; ++level) saved.Erase(Cat("items_", level));
  if (current_item_) {
    saved.Set("current_item", std::vector{current_item_->number, current_item_->side});
  } else {
    saved.Erase("current_item");
  }
}

bool Cliff::IsGone(int level, int number) const {
  return number <= Pairs(level) && items_.at(level - 1).at(number - 1);
}

bool Cliff::IsAllClick() const { return std::ranges::count(items_.at(game_ - 1), false) == 0; }

Cliff::Outcome Cliff::Press(Sign sign) {
  if (!current_item_) {
    current_item_ = sign;
    return Outcome::kSelected;
  }
  const Sign selected = *current_item_;
  // The second press ends the selection whatever the outcome, so after a mismatch neither sign
  // stays selected.
  current_item_.reset();
  if (selected == sign) return Outcome::kDeselected;
  if (selected.number != sign.number) return Outcome::kMismatch;
  // Only a paired number gets here, since a lone sign has no other side to match, so the index
  // stays inside the row.
  items_.at(game_ - 1).at(sign.number - 1) = true;
  return Outcome::kMatch;
}

}  // namespace qm
