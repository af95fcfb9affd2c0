/*
 * Keeps the finds, marks and win of each scene in a progress entry under "win_" plus its short
 * name. A find is written there first and then passed on to the panel and the achievements. The
 * ending takes two calls: DialogHo_Show hides the panel and opens the dialog or hands over to a
 * video, and DialogHo_Hide raises the win event and leads the player out.
 */
#include "game/rules/hidden_objects.h"

#include <algorithm>

#include "game/rules/achievements.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"

namespace qm {

// Clears the finds and marks but leaves `done` alone, so an earlier win survives a restart.
void HiddenObjects::InitHo(Name name) {
  ProgressEntry& entry = WinEntry(name);
  entry.start = true;
  entry.found.clear();
  entry.unmark.clear();
}

void HiddenObjects::ProcessHoStart(Name name) {
  for (const FindRecord& find : WinEntry(name).found) {
    // Record does not filter duplicates, so an object listed twice is already gone the second
    // time.
    if (scene.Exists(find.object)) scene.DestroySceneNode(find.object);
  }
}

void HiddenObjects::Record(Name name, Name object, Name task) {
  ProgressEntry& entry = WinEntry(name);
  entry.start = true;
  entry.found.push_back({std::string(task), std::string(object)});
}

void HiddenObjects::HoTaskFind(Name object, Name task, bool no_animation) {
  const std::string name = room().CurrentShortName();
  // Stored before the calls below, so whatever they reach can already read this find from the
  // entry.
  Record(name, object, task);
  interface().TaskPanelTaskComplete(task, object, no_animation);
  achievements().PassingHoCheck();
}

void HiddenObjects::MiniHoTaskFind(Name object, Name task, Name place, bool no_animation) {
  Record(GetObjectName(place), object, task);
  achievements().PassingHoCheck(place);
  interface().TaskMiniPanelTaskComplete(task, object, no_animation);
}

bool HiddenObjects::HoTaskIsFound(Name name, Name object) const {
  return std::ranges::count(WinEntry(name).found, object, &FindRecord::object) > 0;
}

bool HiddenObjects::IsFound(Name name, Name task) const {
  return std::ranges::count(WinEntry(name).found, task, &FindRecord::task) > 0;
}

// Replaces an earlier mark with a default one instead of keeping its state.
void HiddenObjects::SetMarkedTask(Name name, Name task) { WinEntry(name).unmark[std::string(task)] = {}; }

void HiddenObjects::UnmarkTask(Name name, Name task) {
  ProgressEntry& entry = WinEntry(name);
  // The index operator adds the task if it was never marked, so unmarking needs no earlier
  // SetMarkedTask.
  entry.unmark[std::string(task)].done = true;
  entry.start = true;
  interface().TaskPanelTaskUnmark(task);
}

bool HiddenObjects::IsUnmarkedTask(Name name, Name task) const {
  const NameMap<MarkedTask>& unmark = WinEntry(name).unmark;
  const auto found = unmark.find(task);
  // A task with no mark at all counts as not unmarked, and asking does not add one.
  return found != unmark.end() && found->second.done;
}

void HiddenObjects::DialogHo_Show(Name ho_name) {
  Lock(false);
  const std::string place(ho_name.empty() ? room().GetCurrent() : ho_name);
  const std::string name = GetObjectName(place);
  // A search inside a close-up skips this block, as the room around it goes on. In the `scr` set
  // the win is stored and the level left at once, with no video or dialog.
  if (!subroom().IsInSubRoom()) {
    interface().TaskPanelHide();
    ReportAnalytics(kAnalyticsSearchWon, name);
    if (profile_data.currentprogress == SetId::scr) {
      WinEntry(name).done = true;
      common().LevelSwitch(MenuEntry::mysteryroom);
      return;
    }
  }
  // If a video takes over, neither the dialog nor MarkWon runs from here.
  if (PlayHoVideo(place)) return;
  interface().DialogHoShow(place);
  MarkWon(name);
}

void HiddenObjects::MarkWon(Name name) {
  WinEntry(name).done = true;
  // For "inplane" the exit is looked up under "ho_inplane". Without one the saved room stays as it
  // was.
  if (const std::string exit = ExitRoom(name); !exit.empty())
    profile_data.CurrentSet().common.currentroom = exit;
}

bool HiddenObjects::PlayHoVideo(const std::string& place) {
  // A place with its own module decides alone, and the close-up hooks are asked only when there is
  // none. False sends the caller on to the dialog.
  if (Place* module = level.FindPlace(place)) return module->PlayHoVideo();
  const ViewHooks* hooks = subroom().FindHooks(place);
  if (!hooks || !hooks->PlayHoVideo) return false;
  hooks->PlayHoVideo();
  return true;
}

void HiddenObjects::DialogHo_Hide(Name ho_name) {
  const std::string place(ho_name.empty() ? room().GetCurrent() : ho_name);
  const std::string name = GetObjectName(place);
  // Raised before either way out, so it comes ahead of the call that leaves the scene.
  CallEventHandler("win_" + name, place);
  if (profile_data.currentprogress == SetId::scr) {
    common().LevelSwitch(MenuEntry::mysteryroom);
  } else if (const std::string exit = ExitRoom(name); !exit.empty()) {
    GotoRoom(exit);
  }
}

std::string HiddenObjects::ExitRoom(Name name) const {
  const auto relation = level.game.relations.find(Cat("ho_", name));
  return relation == level.game.relations.end() ? "" : relation->second.exitroom;
}

}  // namespace qm
