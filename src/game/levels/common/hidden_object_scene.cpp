#include "game/levels/common/hidden_object_scene.h"

#include "game/levels/common/achievements.h"
#include "game/levels/common/audio.h"
#include "game/levels/common/gates.h"
#include "game/levels/common/hidden_objects.h"
#include "game/levels/common/hints.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {
namespace {

std::string IdOf(Name base, HoVariant variant) {
  return Cat(base, variant == HoVariant::kReplay ? kReplaySuffix : "");
}

}  // namespace

HiddenObjectScene::HiddenObjectScene(Level& level, HoVariant variant, const Facts& facts)
    : Place(level, "ho_" + IdOf(facts.base, variant)),
      variant_(variant),
      facts_(facts),
      id_(IdOf(facts.base, variant)) {}

void HiddenObjectScene::Init() {
  level.game.relations[name()].exitroom = Cat("rm_", IsReplay() ? "mysteryroom" : facts_.room);
  if (IsReplay()) {
    // A replay has no menu button, so this gate is the one way to leave it unfinished.
    const std::string exit = Node("grm", facts_.room);
    OnPress(exit, [this] { common().LevelSwitch(MenuEntry::mysteryroom); });
    scene.SetSceneProps(
        exit, {prop::event_menter = [this, exit] { gates().GateMouseEnter(CURSOR_DOWN, "", exit); }});
  } else {
    InitStoryRole();
  }
  const Callback restore = [this] {
    if (!entry().start) return;
    hidden_objects().ProcessHoStart(id_);
    Restore();
  };
  AddSubscriber("win_" + id_, restore, name());
  BindHandlers();
}

void HiddenObjectScene::InitStoryRole() {
  const std::string win = "win_" + id_;
  hints().hint[win] = {.type = HintType::win,
                       .room = Cat("rm_", facts_.room),
                       .zz = name(),
                       .zz_gate = Cat("gho_", facts_.room, "_", id_)};
  AddSubscriber(win, [this] {
    if (entry().done) interface().InventoryItemAdd(facts_.reward, Node("spr", "win"));
  });
}

// The task panel also runs the scene's stopwatch, for as long as it is up.
void HiddenObjectScene::PreOpen() {
  if (!IsEventDone("opn_" + id_)) {
    entry() = {};  // A replay that was won before has left its fields behind.
    hidden_objects().InitHo(id_);
    SetEventDone("opn_" + id_);
    OnFirstOpening();
  }
  interface().TaskPanelShow(Tasks());
  if (facts_.own_panel) interface().TaskPanelHideTextPanel(id_);
  audio().PlayMusEnv("common/audio/aud_ho_mus", /*loop=*/true);
  OnEnter();
}

void HiddenObjectScene::PreClose() { interface().TaskPanelHide(); }

void HiddenObjectScene::Close() {
  if (facts_.own_panel) interface().TaskPanelShowTextPanel(id_);
  audio().PlayMusEnv();
  OnLeave();
}

void HiddenObjectScene::HoComplete() {
  if (!IsReplay()) achievements().PassingHoWin();
  if (!facts_.win_cue.empty()) audio().PlayMusEnv(facts_.win_cue);
}

TaskRecord HiddenObjectScene::Task(Name task, const std::vector<std::string>& before) const {
  TaskRecord record{.name = std::string(task)};
  for (const std::string& step : before) record.hint.push_back({{step}});
  record.hint.push_back({{ObjectOf(task)}});
  return record;
}

bool HiddenObjectScene::IsFound(Name task) const { return hidden_objects().IsFound(id_, task); }

void HiddenObjectScene::Find(Name task, bool no_animation) {
  hidden_objects().HoTaskFind(ObjectOf(task), task, no_animation);
}

void HiddenObjectScene::SetInput(Name node, bool input) const {
  scene.SetSceneProps(node, {prop::input = input});
}

void AddHiddenObjectScene(Catalog& catalog, LevelId chapter, const std::string& base,
                          MakeHiddenObjectScene make) {
  const std::string replay = IdOf(base, HoVariant::kReplay);
  catalog.AddPlace(chapter, "ho_" + base, [make](Level& level) { return make(level, HoVariant::kStory); });
  catalog.places["ho_" + replay] = {.folder = catalog.places["ho_" + base].folder,
                                    .make = [make](Level& level) { return make(level, HoVariant::kReplay); },
                                    .rename = std::pair(base, replay)};
}

}  // namespace qm
