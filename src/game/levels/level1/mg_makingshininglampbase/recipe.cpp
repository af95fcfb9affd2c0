/*
 * Loads and stores the recipe through one table that ties each saved key to its flag, so both
 * directions cover the same steps.
 */
#include "game/levels/level1/mg_makingshininglampbase/recipe.h"

#include <utility>

namespace qm {
namespace {

constexpr std::pair<std::string_view, bool Recipe::*> kSteps[] = {{"use_root", &Recipe::use_root},
                                                                  {"use_fruit", &Recipe::use_fruit},
                                                                  {"use_grass", &Recipe::use_grass},
                                                                  {"use_bank", &Recipe::use_bank},
                                                                  {"clk_mortar", &Recipe::clk_mortar}};

}  // namespace

Recipe Recipe::Load(const Fields& saved) {
  Recipe recipe;
  for (const auto& [key, step] : kSteps) recipe.*step = saved.Flag(key).value_or(false);
  // Pouring needs all three ingredients and mixing needs the pour: use_bank without use_grass
  // gives a fresh recipe.
  if ((recipe.use_bank && !recipe.HasIngredients()) || (recipe.clk_mortar && !recipe.use_bank)) return {};
  return recipe;
}

void Recipe::Store(Fields& saved) const {
  for (const auto& [key, step] : kSteps) saved.Set(key, this->*step);
  // Written for other readers of the fields; Load counts from the flags instead.
  saved.Set("current", current());
}

}  // namespace qm
