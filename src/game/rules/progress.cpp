/*
 * Reads and marks the chapter's story events in the player's current progress set, and derives
 * from them whether a close-up is finished and whether a task is open. EntryOf finds the entry and
 * MarkDone writes through it, while CheckZz builds on IsAllEventsDoneZz to clear a finished
 * close-up away. CheckPrgRules looks at the quest table alone, not at what the player has done.
 */
#include "game/rules/progress.h"

#include <algorithm>
#include <set>

#include "game/rules/collectibles.h"
#include "game/rules/hints.h"
#include "game/shared/common.h"
#include "game/shared/level.h"
#include "game/shared/subroom.h"
#include "platform/host.h"

namespace qm {

ProgressEntry& Progress::EntryOf(Name event) {
  if (ProgressEntry* entry = profile_data.CurrentSet().Find(event)) return *entry;
  host.diagnostics.ContentFault("event without a quest row", event);
  // The spare entry is blanked at each miss, so what was written to one unknown event does not
  // show up in the next.
  return stray_ = {};
}

void Progress::MarkDone(Name event) {
  EntryOf(event).done = true;
  if (event.starts_with("opn_")) ReportAnalytics(kAnalyticsPlaceOpened, GetObjectName(event));
  if (event.starts_with("get_")) ReportAnalytics(kAnalyticsItemTaken, GetObjectName(event));
}

bool Progress::IsAllEventsDoneZz(Name room, Name close_up) const {
  const Place* place = level.FindPlace(room);
  if (!place) return false;
  // A close-up that the place does not list counts as unfinished, whereas one listed with no
  // events passes, since all_of holds for an empty range.
  const auto events = place->room_events.find(close_up);
  return events != place->room_events.end() &&
         std::ranges::all_of(events->second, [this](Name event) { return IsEventDone(event); });
}

void Progress::CheckZz(Name room, Name close_up, int piece) {
  if (!IsAllEventsDoneZz(room, close_up) || (piece != 0 && !collectibles().IsGetCollect2(piece))) return;
  scene.DestroySceneNode(Cat("gzz_", GetObjectName(room), "_", GetObjectName(close_up)));
  if (subroom().IsInSubRoom()) subroom().CloseSubRoom();
}

bool Progress::IsOpenTask(const QuestRow& row) const {
  return !IsEventDone(row.event) && hints().Find(row.event) &&
         std::ranges::all_of(row.needs, [this](Name event) { return IsEventDone(event); });
}

void Progress::CheckPrgRules() const {
  std::set<Name> earlier;
  for (const QuestRow& row : level.game.progress_names_room) {
    for (const std::string& need : row.needs) {
      if (!earlier.contains(need))
        host.diagnostics.ContentFault(row.event + " needs an event not before it", need);
    }
    // Entered only after its needs were checked, so a row that needs itself is reported too.
    if (!earlier.insert(row.event).second) host.diagnostics.ContentFault("quest row repeated", row.event);
  }
}

void Progress::AddPageDiary(int num_page) {
  Diary& diary = profile_data.CurrentSet().common.diary;
  common().LogTrace(Cat("max = ", diary.max, ", new = ", num_page));
  diary.max = std::max(diary.max, num_page);
  // A spread is named by its odd page: page 5 gives 5, and page 6 gives 5 as well.
  diary.current = num_page % 2 == 1 ? num_page : num_page - 1;
}

}  // namespace qm
