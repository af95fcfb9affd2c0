// The rules of the steps up to Vuviv's frozen attic: four arrow lamps light a run of directions one after the
// other, and the player repeats it on the arrow buttons. Each of the three stages is one step cut into the
// ice.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "game/shared/fields.h"
#include "platform/base/random.h"

namespace qm {

struct StepsStages {
  static constexpr int kStages = 3;
  static constexpr std::array<int, kStages> kLength{3, 5, 7};
  // Where the ice wall stands in each stage: it moves down as the view climbs.
  static constexpr std::array<double, kStages> kBackY{0, 400, 720};

  static int Length(int stage) { return kLength.at(stage - 1); }
  static double BackY(int stage) { return kBackY.at(stage - 1); }
  // The saved stage, 1 to 3; nothing where it is missing or unsound.
  static std::optional<int> Saved(const Fields& saved);
  static void Save(Fields& saved, int stage);
};

// An arrow is its place in this list, which is also the order in which the buttons are drawn.
inline constexpr std::array<std::string_view, 4> kArrowNames{"left", "right", "down", "up"};

// `length` arrows, none of them the same as the one before it.
std::vector<int> DrawArrowRun(Random& random, int length);

// What the player has entered of a run. Until a show has ended there is nothing to count against, and every
// press is wrong.
class ArrowEntry {
 public:
  enum class Result { kRight, kWrong, kComplete };

  ArrowEntry() = default;
  explicit ArrowEntry(std::vector<int> run) : run_(std::move(run)) {}

  const std::vector<int>& run() const { return run_; }
  bool IsEntering() const { return next_.has_value(); }
  // The show has ended: the entry counts from the first arrow.
  void Begin() { next_ = 0; }
  // A wrong arrow or the whole run ends the entry until the next show.
  Result Enter(int arrow);

 private:
  std::vector<int> run_;
  std::optional<std::size_t> next_;
};

}  // namespace qm
