/*
 * Loads and saves the stage, draws a random run of arrows, and checks the player's presses against
 * it one at a time.
 */
#include "game/levels/levelext/mg_stepsext/arrow_run.h"

namespace qm {

std::optional<int> StepsStages::Saved(const Fields& saved) {
  const Fields* state = saved.Record("state");
  return state ? state->Int("stage", 1, kStages) : std::nullopt;
}

void StepsStages::Save(Fields& saved, int stage) { saved.Record("state").Set("stage", stage); }

std::vector<int> DrawArrowRun(Random& random, int length) {
  const int last = static_cast<int>(kArrowNames.size()) - 1;
  std::vector<int> run;
  run.reserve(static_cast<std::size_t>(length));
  for (int at = 0; at < length; ++at)
    run.push_back(run.empty() ? random.Int(0, last) : random.IntOtherThan(0, last, run.back()));
  return run;
}

ArrowEntry::Result ArrowEntry::Enter(int arrow) {
  // An empty next_ has to be ruled out first, as it cannot be read.
  if (!next_ || run_.at(*next_) != arrow) {
    next_.reset();
    return Result::kWrong;
  }
  // In a run of 3, the third right arrow raises next_ to 3 and completes it.
  if (++*next_ < run_.size()) return Result::kRight;
  next_.reset();
  return Result::kComplete;
}

}  // namespace qm
