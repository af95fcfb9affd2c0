// The rules of the climb down: three rock levels, each left once its pairs of signs are matched.
#pragma once

#include <array>
#include <optional>

#include "game/shared/fields.h"

namespace qm {

class Cliff {
 public:
  static constexpr int kTop = 3;
  static constexpr int kBottom = 1;
  static constexpr int kSignsPerLevel = 7;

  // The numbers up to Pairs(level) have sides 1 and 2; those above stand alone, with side 1.
  struct Sign {
    int number = 0;
    int side = 0;
    bool operator==(const Sign&) const = default;
  };
  enum class Outcome { kSelected, kDeselected, kMismatch, kMatch };

  static int Pairs(int level);
  static std::vector<Sign> Signs(int level);

  // The top of the cliff if the fields are missing or unsound.
  static Cliff Load(const Fields& saved);
  void Store(Fields& saved) const;

  int level() const { return game_; }
  const std::optional<Sign>& selection() const { return current_item_; }
  bool IsGone(int level, int number) const;
  // Every pair of the current level is gone.
  bool IsAllClick() const;

  Outcome Press(Sign sign);
  void Descend() { --game_; }

 private:
  int game_ = kTop;
  std::optional<Sign> current_item_;
  Fields::FlagRows items_{std::vector<bool>(Pairs(1)), std::vector<bool>(Pairs(2)),
                          std::vector<bool>(Pairs(3))};
};

}  // namespace qm
