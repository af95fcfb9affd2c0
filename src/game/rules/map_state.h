// Keeps the map in step with the story. Rooms are named by their short names.
#pragma once

#include "game/shared/chapter.h"
#include "game/shared/module.h"

namespace qm {

class MapState : public Module {
 public:
  using Module::Module;

  void VisitMapRoom(Name room);
  void UpdateMapTime(Name part);
  void LockMapRoom(Name room, bool locked);
  // Marks the rooms that have open tasks or untaken puzzle pieces.
  void MapSetTask();

 private:
  std::string MapRoom(const QuestRow& row) const;
};

}  // namespace qm
