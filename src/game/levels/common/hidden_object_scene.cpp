/*
 * Carries a hidden-object scene through its visits, in the story and in the replay, while a
 * derived scene supplies handlers, tasks and optional hooks. Init wires the exit and the win;
 * PreOpen then prepares the record at the first opening, puts up the task list and starts the
 * music before OnEnter. HoComplete may start a win cue, and leaves a flag by which Close decides
 * about the music.
 */
#include "game/levels/common/hidden_object_scene.h"

#include <utility>

#include "game/rules/achievements.h"
#include "game/rules/audio.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/hints.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {

HiddenObjectScene::HiddenObjectScene(Level& level, Variant variant, const Facts& facts)
    : ReplayablePlace(level, variant, "ho_", facts.base), facts_(facts) {}

void HiddenObjectScene::Init() {
  level.game.relations[name()].exitroom = Cat("rm_", IsReplay() ? "mysteryroom" : facts_.room);
  if (IsReplay()) {
    LeadExitToMysteryRoom(facts_.room);
  } else {
    InitStoryRole();
  }
  // An entry that was never started has nothing to bring back. The finds are processed first,
  // because Restore counts on it.
  const Callback restore = [this] {
    if (!entry().start) return;
    hidden_objects().ProcessHoStart(id());
    Restore();
  };
  AddSubscriber(win_event(), restore, name());
  BindHandlers();
}

void HiddenObjectScene::InitStoryRole() {
  const std::string win = win_event();
  hints().hint[win] = {.type = HintType::win,
                       .room = Cat("rm_", facts_.room),
                       .zz = name(),
                       .zz_gate = Cat("gho_", facts_.room, "_", id())};
  AddSubscriber(win, [this] {
    if (entry().done && !facts_.reward.empty())
      interface().InventoryItemAdd(facts_.reward, Node("spr", "win"));
  });
}

// The task panel also runs the scene's stopwatch, for as long as it is up.
void HiddenObjectScene::PreOpen() {
  // The "opn_" event keeps this to the first opening; on later visits the entry stays as it is,
  // and with it the finds.
  if (!IsEventDone("opn_" + id())) {
    entry() = {};  // A replay that was won before has left its fields behind.
    hidden_objects().InitHo(id());
    SetEventDone("opn_" + id());
    OnFirstOpening();
  }
  interface().TaskPanelShow(Tasks());
  if (facts_.own_panel) interface().TaskPanelHideTextPanel(id());
  audio().PlayMusEnv("common/audio/aud_ho_mus", /*loop=*/true);
  OnEnter();
}

void HiddenObjectScene::PreClose() { interface().TaskPanelHide(); }

// Reading the win cue's flag also clears it, so a cue holds the usual music back for one departure
// only.
void HiddenObjectScene::Close() {
  if (facts_.own_panel) interface().TaskPanelShowTextPanel(id());
  // The win's own piece plays out, and the rotation follows it by itself.
  if (!std::exchange(win_cue_playing_, false)) audio().PlayMusEnv();
  OnLeave();
}

void HiddenObjectScene::HoComplete() {
  if (!IsReplay()) achievements().PassingHoWin();
  if (!facts_.win_cue.empty()) {
    audio().PlayMusEnv(facts_.win_cue);
    win_cue_playing_ = true;
  }
}

TaskRecord HiddenObjectScene::Task(Name task, const std::vector<std::string>& before) const {
  TaskRecord record{.name = std::string(task)};
  // The order is the order of the hint: with `before` {"a", "b"}, the task "cup" of "inplane" gets
  // a, b and then "spr_inplane_cup".
  for (const std::string& step : before) record.hint.push_back({{step}});
  record.hint.push_back({{ObjectOf(task)}});
  return record;
}

bool HiddenObjectScene::IsFound(Name task) const { return hidden_objects().IsFound(id(), task); }

void HiddenObjectScene::Find(Name task, bool no_animation) {
  hidden_objects().HoTaskFind(ObjectOf(task), task, no_animation);
}

void AddHiddenObjectScene(Catalog& catalog, LevelId chapter, Name base, MakeReplayablePlace make) {
  AddWithReplay(catalog, chapter, "ho_", base, make);
}

}  // namespace qm
