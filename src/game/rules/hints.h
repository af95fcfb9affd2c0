// The hint button's search of the quest graph for the nearest thing to do.
#pragma once

#include "game/shared/chapter.h"
#include "game/shared/module.h"

namespace qm {

class Hints : public Module {
 public:
  using Module::Module;

  // Null for an event that happens by itself.
  const HintRecord* Find(Name event) const;
  void ButtonHint_Click(bool hint_state);
  // The open task nearest to what the player is looking at; empty when there is none.
  std::string Hint_FoundPrgName() const;

  NameMap<HintRecord> hint;  // By event; the places write these in their Init.
  bool dialog_open = false;  // The dialog that offers to travel to another room is up.

 private:
  int Distance(const HintRecord& record) const;
  void LeadTo(const HintRecord& record);
  void CheckRoomState(const HintRecord& record);
  void CheckHintType(const HintRecord& record, bool deploy = false);
};

}  // namespace qm
