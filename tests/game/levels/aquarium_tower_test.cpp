/*
 * Plays the tower puzzle through its own calls, with no room around it. A helper makes each swap
 * from a selection and a target, and a half-played tower with something changed on both sides
 * feeds the reset and save tests, which compare whole towers with ==.
 */
#include "game/levels/level1/rm_mastershouse/aquarium_tower.h"

#include <gtest/gtest.h>

#include "game/shared/profile_data.h"

namespace qm {
namespace {

void Swap(AquariumTower& tower, int first, int second) {
  tower.Select(first);
  tower.SwapSelectedWith(second);
}

// One stone in, one swap made, and a piece selected on each side.
AquariumTower HalfPlayed() {
  AquariumTower tower;
  tower.PlacePart(2);
  Swap(tower, 4, 5);
  tower.Select(3);
  tower.Flip();
  tower.Select(1);
  return tower;
}

TEST(AquariumTower, IsSolvedOnlyWhenBothSidesAreInOrder) {
  AquariumTower tower;
  Swap(tower, 4, 5);
  Swap(tower, 2, 3);
  Swap(tower, 1, 2);
  tower.Flip();
  Swap(tower, 3, 5);
  EXPECT_FALSE(tower.IsSolved());
  Swap(tower, 1, 2);
  EXPECT_TRUE(tower.IsSolved());
}

TEST(AquariumTower, EachSideKeepsItsSelectionUntilAResetWhichSparesTheStones) {
  AquariumTower tower = HalfPlayed();
  Swap(tower, 1, 2);
  EXPECT_EQ(tower.Selected(1), 3);
  EXPECT_EQ(tower.Selected(2), 0);

  AquariumTower only_the_stone;
  only_the_stone.PlacePart(2);
  tower.Reset();
  EXPECT_EQ(tower, only_the_stone);
}

TEST(AquariumTower, ResumesASoundSaveAndStartsAfreshFromAnyOther) {
  Fields saved;
  HalfPlayed().Save(saved);
  EXPECT_EQ(AquariumTower::Load(saved), HalfPlayed());

  using List = std::vector<int>;
  // Each pair spoils one field of a sound save: a side of 3, a part listed twice, a selection of 6
  // among five pieces, an order holding 1 twice, and a bool where a list belongs. One bad field
  // discards the whole save.
  const std::pair<const char*, Fields::Value> faults[]{{"side", 3.0},
                                                       {"use_parts", List{1, 1}},
                                                       {"first", List{6, 0}},
                                                       {"array_2", List{1, 1, 2, 3, 4}},
                                                       {"array_1", true}};
  for (const auto& [key, value] : faults) {
    Fields damaged = saved;
    damaged.Set(key, value);
    EXPECT_EQ(AquariumTower::Load(damaged), AquariumTower()) << key;
  }
}

}  // namespace
}  // namespace qm
