// How far the recipe for the shining lamp base has been followed.
#pragma once

#include "game/shared/fields.h"

namespace qm {

struct Recipe {
  static constexpr int kJars = 4;
  static constexpr int kRightJar = 1;

  // A save whose steps could not have been made in that order gives a fresh recipe.
  static Recipe Load(const Fields& saved);
  void Store(Fields& saved) const;

  // The number of steps done.
  int current() const { return use_root + use_fruit + use_grass + use_bank + clk_mortar; }
  bool HasIngredients() const { return use_root && use_fruit && use_grass; }
  bool Explodes(int jar) const { return jar != kRightJar || !HasIngredients(); }

  bool use_root = false;
  bool use_fruit = false;
  bool use_grass = false;
  bool use_bank = false;    // The right jar is poured.
  bool clk_mortar = false;  // The brew is mixed.
};

}  // namespace qm
