// Moves a chapter's progress forward and back without playing it. A position is an index of the quest table.
#pragma once

#include <optional>

#include "game/cheater/tool.h"

namespace qm {

class QuestStepper : public Tool {
 public:
  // `executing` is held true while events are being marked and their handlers run.
  QuestStepper(Level& level, bool& executing) : Tool(level), executing_(executing) {}

  int Count() const;
  const std::string& EventAt(int position) const;
  std::optional<int> FirstUndone() const;
  // The same, or the last position when all are done.
  int ProgressFind() const { return FirstUndone().value_or(Count() - 1); }

  // Completes `first` to `last`; or, when `last` lies further back, undoes what follows it and restarts.
  void ProgressExecute(int first, int last);
  void ProgressStep();
  // Brings the quest to the point just before the event.
  void InsertFastExecuterFunc(Name event);

  // The level designer's steps, which pass over the tutorial's.
  void StepBack();
  void StepForward();
  void CompleteUpToRoom();
  // StepBack undoes the events reported here first, latest first.
  void AddInGameDoneOrder(Name event) { InGameDoneOrder.emplace_back(event); }

  std::string currentroom;  // Whose waiting handlers run after a step.
  bool InsertFastExecuter = false;

 private:
  void RollBack(int from, int keep);
  void Drain();
  bool IsOpenStep(int position) const;
  bool Undo(const std::string& event);

  bool& executing_;
  std::vector<std::string> InGameDoneOrder;
};

}  // namespace qm
