#include "game/levels/level1/mg_climbdown/cliff.h"

#include <algorithm>

#include "game/shared/names.h"

namespace qm {
namespace {

constexpr std::array kItemsCount{3, 2, 3};  // Pairs, the bottom level first.

}  // namespace

int Cliff::Pairs(int level) { return kItemsCount.at(level - 1); }

std::vector<Cliff::Sign> Cliff::Signs(int level) {
  std::vector<Sign> signs;
  for (int number = 1; std::ssize(signs) < kSignsPerLevel; ++number) {
    signs.push_back({number, 1});
    if (number <= Pairs(level)) signs.push_back({number, 2});
  }
  return signs;
}

Cliff Cliff::Load(const Fields& saved) {
  Cliff cliff;
  cliff.game_ = saved.Int("game", kBottom, kTop).value_or(kTop);
  for (int level = kBottom; level <= kTop; ++level) {
    const auto gone = saved.Ints(Cat("items_", level), 0, 1, Pairs(level));
    // A level that is still to be climbed must have a pair left.
    if (!gone || (level <= cliff.game_ && std::ranges::count(*gone, 0) == 0)) return {};
    cliff.items_.at(level - 1) = *gone;
  }
  if (const auto item = saved.Ints("current_item", 1, kSignsPerLevel, 2)) {
    const Sign sign{item->front(), item->back()};
    if (std::ranges::count(Signs(cliff.game_), sign) > 0 && !cliff.IsGone(cliff.game_, sign.number))
      cliff.current_item_ = sign;
  }
  return cliff;
}

void Cliff::Store(Fields& saved) const {
  saved.Set("game", game_);
  for (int level = kBottom; level <= kTop; ++level) saved.Set(Cat("items_", level), items_.at(level - 1));
  if (current_item_) {
    saved.Set("current_item", std::vector{current_item_->number, current_item_->side});
  } else {
    saved.Erase("current_item");
  }
}

bool Cliff::IsGone(int level, int number) const {
  return number <= Pairs(level) && items_.at(level - 1).at(number - 1) != 0;
}

bool Cliff::IsAllClick() const { return std::ranges::count(items_.at(game_ - 1), 0) == 0; }

Cliff::Outcome Cliff::Press(Sign sign) {
  if (!current_item_) {
    current_item_ = sign;
    return Outcome::kSelected;
  }
  const Sign selected = *current_item_;
  current_item_.reset();
  if (selected == sign) return Outcome::kDeselected;
  if (selected.number != sign.number) return Outcome::kMismatch;
  items_.at(game_ - 1).at(sign.number - 1) = 1;
  return Outcome::kMatch;
}

}  // namespace qm
