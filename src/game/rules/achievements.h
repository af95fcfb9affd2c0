// The 22 achievements, and the stopwatches of scenes and puzzles that they go by.
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "game/shared/module.h"

namespace qm {

inline constexpr int kAchievementCount = 22;

// A badge is an achievement's slot in the achievements room and the number of its picture.
// -1 for an unknown name, and the empty name for an unknown badge.
int GetPosAchiev(std::string_view name);
std::string_view GetNameAchiev(int badge);

class Achievements : public Module {
 public:
  using Module::Module;
  using Counter = int AchievementCounts::*;

  void Init() override;

  bool IsEarned(std::string_view name) const;
  // Raises the counter and awards what it has reached. Replays are counted, and award nothing.
  void Count(Counter counter);
  void CountHardMode(GameMode mode);

  // By the place's full name; by default the place on screen.
  void PassingHoStart(Name place = {});
  void PassingHoStop(Name place = {});
  void PassingHoCheck(Name place = {});
  void PassingHoWin(Name place = {});

  // By the puzzle's short name; by default that of the place on screen.
  void PassingMgStart(Name name = {});
  void PassingMgStop(Name name = {});
  void PassingMgWin(Name name = {});

 private:
  void GiveAchiev(std::string_view name);
  void CheckAnimAchiev();
  void RecordWaitingAwards();

  std::string PlaceOrShown(Name place) const;
  std::string PuzzleOrShown(Name name) const;
  // A stopwatch goes by a short name. Starting gives true for a new one, and false when it resumes.
  bool StartStopwatch(Name name, Name parent);
  void RunStopwatch(Name name, Name parent, double from_seconds);
  void StopStopwatch(Name name);
  std::optional<double> ReadStopwatch(Name name) const;
  // Reads it for the last time.
  std::optional<double> FinishStopwatch(Name name);

  std::deque<std::string> waiting_;                 // Awarded, and still to be shown.
  NameMap<int> finds_;                              // By place, since its stopwatch was made.
  std::set<std::string, std::less<>> stopwatches_;  // Those of scenes and puzzles, by short name.
};

}  // namespace qm
