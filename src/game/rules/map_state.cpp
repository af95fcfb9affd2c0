/*
 * Passes changes in the story on to the map widget and works out which rooms to mark. The widget
 * is looked up at each call, and without one the call does nothing. MapSetTask gathers the quest's
 * rows into one pair of flags per room before it touches the map.
 */
#include "game/rules/map_state.h"

#include "game/interface/int_map.h"
#include "game/rules/hints.h"
#include "game/rules/progress.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {

void MapState::VisitMapRoom(Name room) {
  if (IntMap* map = interface().Find(InterfaceWidget_Map)) map->VisitMapRoom(room);
}

void MapState::UpdateMapTime(Name part) {
  if (IntMap* map = interface().Find(InterfaceWidget_Map)) map->UpdateMapTime(part);
}

void MapState::LockMapRoom(Name room, bool locked) {
  if (IntMap* map = interface().Find(InterfaceWidget_Map)) map->LockMapRoom(room, locked);
}

// A step that the quest places in no room, such as a chapter's opening scene, counts where its hint leads.
std::string MapState::MapRoom(const QuestRow& row) const {
  if (!row.room.empty()) return row.room;
  const HintRecord* hint = hints().Find(row.event);
  return hint && hint->room.starts_with("rm_") ? hint->room : std::string();
}

void MapState::MapSetTask() {
  IntMap* map = interface().Find(InterfaceWidget_Map);
  if (!map) return;

  struct Marks {
    bool task = false;
    bool piece = false;
  };
  NameMap<Marks> rooms;
  const bool tasks = profile_data.Allows(&CustomMode::tasks);
  // Several rows can share a room, so the flags are or-ed: one open task is enough, and a finished
  // row after it cannot clear the mark.
  for (const QuestRow& row : level.game.progress_names_room) {
    Marks& marks = rooms[GetObjectName(MapRoom(row))];
    marks.task |= tasks && progress().IsOpenTask(row);
    marks.piece |= Contains(row.event, "get_collect2_obj_") && !IsEventDone(row.event);
  }
  // False flags are written too, which takes away marks whose task is done.
  for (const auto& [name, marks] : rooms) {
    map->ActiveTaskRoom(name, marks.task);
    map->ActiveCollectRoom(name, marks.piece);
  }
}

}  // namespace qm
