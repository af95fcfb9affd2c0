/*
 * Moves quest progress by marking events done and running the handlers that wait for them, or by
 * clearing their entries. Forward moves go through ProgressExecute, which marks and queues events,
 * then drains the queue for the places now open. Backward moves come in two kinds: a rollback
 * clears whole entries and may restart the level, while a single undo only lowers flags and runs
 * no handlers.
 */
#include "game/cheater/quest_stepper.h"

#include "game/rules/hints.h"
#include "game/shared/common.h"
#include "game/shared/event_queue.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"

namespace qm {
namespace {

bool IsTutorialStep(Name event) { return event.starts_with("tutorial_"); }

// Lowers the flag even when a handler throws.
class RaisedFlag {
 public:
  explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~RaisedFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

int QuestStepper::Count() const { return static_cast<int>(level.game.progress_names_room.size()); }

const std::string& QuestStepper::EventAt(int position) const {
  return level.game.progress_names_room.at(position).event;
}

std::optional<int> QuestStepper::FirstUndone() const {
  for (int position = 0; position < Count(); ++position) {
    if (!IsEventDone(EventAt(position))) return position;
  }
  return {};
}

// With first 5 and last 2, the loop does not run and positions 5, 4 and 3 are rolled back. With
// first 5 and last 4 neither happens, as the quest already stands there.
void QuestStepper::ProgressExecute(int first, int last) {
  const RaisedFlag executing(executing_);
  for (int position = first; position <= last; ++position) {
    const std::string& event = EventAt(position);
    if (IsEventDone(event)) continue;
    // Marked before queuing, so handlers run by Drain find the event done.
    SetEventDone(event);
    event_queue().AddSubscribersToQueue(event);
  }
  if (first > last + 1) RollBack(first, last);
  Drain();
}

void QuestStepper::ProgressStep() {
  // An empty table would give position -1, which EventAt rejects by throwing. With all steps done,
  // the last is passed over and only Drain runs.
  if (Count() > 0) ProgressExecute(ProgressFind(), ProgressFind());
}

void QuestStepper::InsertFastExecuterFunc(Name event) {
  const int first = FirstUndone().value_or(Count());
  // An unknown event leaves the target at the first undone step, so nothing moves. With first 3,
  // an event at 6 completes 3 to 5, and one at 1 rolls back 3, 2 and 1.
  int target = first;
  for (int position = 0; position < Count() && first < Count(); ++position) {
    if (EventAt(position) == event) target = position;
  }
  ProgressExecute(first, target - 1);
  InsertFastExecuter = false;
}

void QuestStepper::RollBack(int from, int keep) {
  for (int position = from; position > keep; --position) {
    // The whole entry goes: a search that kept its finds could not be won again.
    if (IsEventDone(EventAt(position))) Entry(EventAt(position)) = {};
  }
  if (profile_data.currentprogress != SetId::scr)
    common().LevelSwitch(profile_data.CurrentSet().common.chapter);
}

void QuestStepper::Drain() {
  if (currentroom.empty()) currentroom = room().GetCurrent();
  // Passed as a copy, so a handler that changes currentroom does not alter the name in use.
  event_queue().CallRoomEventHandlers(std::string(currentroom));
  if (subroom().IsInSubRoom()) event_queue().CallRoomEventHandlers(subroom().GetCurrentSubRoom());
  if (const std::string view = interface().GetCurrentInv(); !view.empty())
    event_queue().CallRoomEventHandlers(view);
}

bool QuestStepper::IsOpenStep(int position) const {
  return !IsTutorialStep(EventAt(position)) && !IsEventDone(EventAt(position));
}

bool QuestStepper::Undo(const std::string& event) {
  if (IsTutorialStep(event) || !IsEventDone(event)) return false;
  // The rest of the entry stays, unlike in RollBack.
  Entry(event).done = Entry(event).start = false;
  LogTrace(Cat("set progress ", event, " done = 0"));
  return true;
}

void QuestStepper::StepBack() {
  if (Count() == 0) return;
  for (; !InGameDoneOrder.empty(); InGameDoneOrder.pop_back()) {
    // The undone event stays in the list. On the next call Undo refuses it, as it is no longer
    // done, and the loop drops it.
    if (Undo(InGameDoneOrder.back())) return;
  }
  for (int position = Count() - 1; position >= 0; --position) {
    if (Undo(EventAt(position))) return;
  }
}

void QuestStepper::StepForward() {
  for (int position = 0; position < Count(); ++position) {
    if (IsOpenStep(position)) return ProgressExecute(position, position);
  }
}

void QuestStepper::CompleteUpToRoom() {
  // Looks for the first undone event whose hint belongs to the current room, then completes the
  // open steps before it. If that event is at position 4, positions 0 to 3 are completed. An event
  // at position 0 is not considered, since nothing precedes it.
  for (int last = 0; last + 1 < Count(); ++last) {
    const std::string& next = EventAt(last + 1);
    const HintRecord* record = hints().Find(next);
    if (IsTutorialStep(EventAt(last)) || IsEventDone(next)) continue;
    if (!record || record->room != common().GetCurrentRoom()) continue;
    for (int position = 0; position <= last; ++position) {
      // One at a time, so each step's handlers run before the next is marked.
      if (IsOpenStep(position)) ProgressExecute(position, position);
    }
    return;
  }
}

}  // namespace qm
