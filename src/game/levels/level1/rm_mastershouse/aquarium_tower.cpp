/*
 * Holds the puzzle's state and rules without touching the scene, and turns them into saved fields
 * and back. Load accepts a save only as a whole: one bad field gives a fresh tower. That keeps
 * each side's order a permutation of 1 to 5, which GetIndex and the swap rely on.
 */
#include "game/levels/level1/rm_mastershouse/aquarium_tower.h"

#include <algorithm>
#include <vector>

#include "game/shared/names.h"
#include "game/shared/profile_data.h"

namespace qm {
namespace {

// The list is written only when the read succeeds.
template <std::size_t N>
bool ReadList(const Fields& saved, std::string_view key, int low, int high, std::array<int, N>& list) {
  const auto numbers = saved.Ints(key, low, high, N);
  if (numbers) std::ranges::copy(*numbers, list.begin());
  return numbers.has_value();
}

template <std::size_t N>
void WriteList(Fields& saved, std::string_view key, const std::array<int, N>& list) {
  saved.Set(key, std::vector<int>(list.begin(), list.end()));
}

}  // namespace

AquariumTower AquariumTower::Load(const Fields& saved) {
  AquariumTower tower;
  const auto side = saved.Int("side", 1, kSides);
  if (!side || !ReadList(saved, "use_parts", 0, 1, tower.use_parts_) ||
      !ReadList(saved, "first", 0, kPieces, tower.first_))
    return {};
  tower.side_ = *side;
  for (int s = 1; s <= kSides; ++s) {
    Order& order = tower.orders_[s - 1];
    // The range alone would let 1, 1, 2, 3, 4 through, and piece 5 would then have no slot.
    if (!ReadList(saved, Cat("array_", s), 1, kPieces, order) || !std::ranges::is_permutation(order, kWin))
      return {};
  }
  return tower.IsSolved() ? AquariumTower() : tower;
}

void AquariumTower::Save(Fields& saved) const {
  saved.Set("side", side_);
  WriteList(saved, "use_parts", use_parts_);
  WriteList(saved, "first", first_);
  for (int s = 1; s <= kSides; ++s) WriteList(saved, Cat("array_", s), orders_[s - 1]);
}

bool AquariumTower::HasAllParts() const { return std::ranges::count(use_parts_, 0) == 0; }

// Needs a selection: with none, GetIndex gives 0 and at() throws on the index below it. The
// selection is cleared last, as it is needed to find the first slot.
void AquariumTower::SwapSelectedWith(int piece) {
  Order& order = orders_.at(side_ - 1);
  std::swap(order.at(GetIndex(side_, Selected(side_)) - 1), order.at(GetIndex(side_, piece) - 1));
  Select(0);
}

int AquariumTower::GetIndex(int side, int piece) const {
  const Order& order = orders_.at(side - 1);
  const auto slot = std::ranges::find(order, piece);
  return slot == order.end() ? 0 : static_cast<int>(slot - order.begin()) + 1;
}

// Looks at the orders alone; the placed parts are not checked here.
bool AquariumTower::IsSolved() const { return std::ranges::count(orders_, kWin) == kSides; }

void AquariumTower::Reset() {
  // Taking the defaults also brings back side 1 and clears both selections.
  AquariumTower fresh;
  fresh.use_parts_ = use_parts_;
  *this = fresh;
}

}  // namespace qm
