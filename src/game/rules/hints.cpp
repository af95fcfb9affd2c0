/*
 * Answers the hint button by trying sources in turn: the place's own animation, the panel of a
 * hidden-object scene, the panel of a small search, and last the nearest open task. For a task,
 * Distance ranks the candidates and LeadTo compares where the player is with where the record
 * lies. The effect then lands on the target itself or on the next gate towards it, or a dialog
 * names the room.
 */
#include "game/rules/hints.h"

#include <limits>

#include "game/rules/hint_effects.h"
#include "game/rules/progress.h"
#include "game/rules/tutorial.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"

namespace qm {

// Null means that the event has no record. Hint_FoundPrgName and ButtonHint_Click use the result
// unchecked, so each open task of the room list needs a record in `hint`.
const HintRecord* Hints::Find(Name event) const {
  const auto found = hint.find(event);
  return found == hint.end() ? nullptr : &found->second;
}

void Hints::ButtonHint_Click(bool hint_state) {
  const bool allowed = profile_data.Allows(&CustomMode::hint);
  if (!allowed || !hint_state) {
    // A mode that forbids hints is reported first, even if the button is also not ready.
    interface().DialogShow(allowed ? "hnt_not_ready" : "hnt_hardcore");
    return;
  }
  PlaySfx("common/audio/aud_hint_circle");
  Place* place = room().CurrentPlace();
  // When the place returns true this click ends here, and the callback starts it again later. The
  // place is asked again then, and must return false for the hint to go on.
  if (place && place->AnmForHint([this] { ButtonHint_Click(true); })) return;
  // Noted before a source is chosen, so it is set even if no task turns up below.
  if (ProgressEntry* entry = profile_data.CurrentSet().Find("win_" + room().CurrentShortName()))
    entry->hint_clk = true;

  if (room().GetCurrent().starts_with("ho_")) {
    interface().TaskPanelHoHintShow();
    interface().ButtonHintDischarge();
  } else if (interface().TaskMiniPanelHasHint()) {
    interface().TaskMiniPanelHoHintShow();
    interface().ButtonHintDischarge();
  } else if (const std::string event = Hint_FoundPrgName(); !event.empty()) {
    HostLog(Cat("[ H ] Hint show for < ", event, " >. "));
    LeadTo(*Find(event));
  } else {
    common().LogTrace("[common_impl][ButtonHint_Click] : Last progress name or error.");
  }
}

std::string Hints::Hint_FoundPrgName() const {
  std::string nearest;
  int least = std::numeric_limits<int>::max();
  for (const QuestRow& row : level.game.progress_names_room) {
    if (!progress().IsOpenTask(row)) continue;
    // The comparison is strict, so among equals the earlier row wins: distances 4, 2, 2 give the
    // second row. With no open task the name stays empty.
    if (const int distance = Distance(*Find(row.event)); distance < least) {
      least = distance;
      nearest = row.event;
    }
  }
  return nearest;
}

// From 0, right here, to 5, in another room or a closed item.
int Hints::Distance(const HintRecord& record) const {
  // Take a record in the current room with `zz` "zz_story". It scores 3 from the room and 1 once
  // that close-up is open. A target lying in the room itself scores 0, but 4 while an unrelated
  // close-up covers it.
  const std::string top = subroom().GetCurrentSubRoom();
  const bool in_this_room = record.room == room().GetCurrent();
  if (record.zz.empty() && top.empty() && in_this_room) return 0;
  if (!top.empty() && (top == record.zz || top == record.subzz)) return 1;
  if (!record.zz.empty() && record.zz == interface().GetCurrentInvName()) return 2;
  if (in_this_room) return record.zz.starts_with("zz_") ? 3 : 4;
  return 5;
}

void Hints::LeadTo(const HintRecord& record) {
  const std::string& shown = room().GetCurrent();
  // `zz` may name a full scene rather than a close-up, so being in that scene counts as having
  // arrived.
  if (shown == record.room || shown == record.zz) {
    CheckRoomState(record);
    interface().DeployInvHide();
  } else if (record.room == kInsideComplexItem && interface().GetCurrentInv() == record.zz) {
    CheckHintType(record, /*deploy=*/true);
  } else if (record.room == kInsideComplexItem) {
    // The target's item is not the open one, so whatever is open is put away and the way to the
    // right item glows instead.
    interface().DeployInvHide();
    hint_effects().HintShowAnim(record.zz_gate);
  } else if (!dialog_open) {
    // Set before the dialog is shown, so further clicks do not stack a second one while the flag
    // holds.
    dialog_open = true;
    interface().DeployInvHide();
    subroom().CloseSubRoomAll();
    interface().DialogHintShow(record.room);
  }
}

// Points at the target if it is in view, and otherwise at the next way towards it.
void Hints::CheckRoomState(const HintRecord& record) {
  const std::string& shown = room().GetCurrent();
  const std::string top = subroom().GetCurrentSubRoom();
  // A room that takes input has no close-up in front. If it takes none and no close-up is open
  // either, nothing is shown.
  if (scene.Props(shown).input) {
    const bool in_view = record.zz.empty() || !shown.starts_with("rm_");
    in_view ? CheckHintType(record) : hint_effects().HintShowAnim(record.zz_gate);
  } else if (top.empty()) {
    // With both `zz` and `subzz` set, the glow moves on with the player: `zz_gate` in the room,
    // `subzz_gate` inside `zz`, and the target inside `subzz`. From any other close-up it shows
    // the way out.
    return;
  } else if (top == record.zz && !record.subzz.empty()) {
    hint_effects().HintShowAnim(record.subzz_gate);
  } else if (top == record.zz || top == record.subzz) {
    CheckHintType(record);
  } else {
    hint_effects().HintShowAnim(subroom().WayOut(top));
  }
}

void Hints::CheckHintType(const HintRecord& record, bool deploy) {
  switch (record.type) {
    case HintType::use:
      tutorial().save_autohide = false;
      // Two effects run at once, one on the item and one on the place to use it. The item's sound
      // is left out here.
      hint_effects().HintShowAnim(record.inv_obj, deploy, /*with_sound=*/false);
      hint_effects().HintShowAnim(record.use_place, deploy);
      break;
    case HintType::get:
      hint_effects().HintShowAnim(record.get_obj, deploy);
      break;
    case HintType::click:
      hint_effects().HintShowAnim(record.use_place, deploy);
      hint_effects().HintShowAnim(record.inv_obj, deploy);
      break;
    case HintType::win:
      hint_effects().HintShowAnim(record.use_place, deploy);
      break;
  }
  // Reached only when the target itself is pointed at. Showing a gate or the room dialog leaves
  // the button charged, so the player can ask again on the way.
  interface().ButtonHintDischarge();
}

}  // namespace qm
