// The progress entries of the running chapter, and the moment at which a close-up is finished.
#pragma once

#include "game/shared/chapter.h"
#include "game/shared/module.h"

namespace qm {

class Progress : public Module {
 public:
  using Module::Module;

  // These two are every module's Entry and SetEventDone.
  ProgressEntry& EntryOf(Name event);
  void MarkDone(Name event);

  bool IsAllEventsDoneZz(Name room, Name close_up) const;
  // Once the close-up's events are done and its puzzle piece (if not 0) is taken, removes its gate and closes
  // it.
  void CheckZz(Name room, Name close_up, int piece = 0);

  // The open tasks: not done, with everything they need done, and with a hint record.
  bool IsOpenTask(const QuestRow& row) const;
  // Reports each quest row that repeats, or needs an event that does not stand before it.
  void CheckPrgRules() const;

  // Opens the diary at the spread that holds this page, counted from 1.
  void AddPageDiary(int num_page);

 private:
  ProgressEntry stray_;  // Takes what is written to an event that has no entry.
};

}  // namespace qm
