// The council hall of the town hall, the winter after: twelve things among the papers and the cold tea, and
// a donut left on the mayor's table that can be bitten once. The gear key lies among them.
#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/levelext/searches.h"
#include "game/rules/audio.h"

namespace qm {
namespace {

constexpr int kTaskCount = 12;
// The last pose of the bite: the donut with its bite taken.
constexpr double kBittenFrame = 600;

std::string TaskName(int n) { return Cat("object_", n); }

class InTheTownHall : public HiddenObjectScene {
 public:
  InTheTownHall(Level& level, Variant variant)
      : HiddenObjectScene(level, variant,
                          {.base = "inthetownhallext", .room = "mainstreetext", .reward = "inv_gearkeyext"}) {
  }

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void OnFirstOpening() override { entry().fields.Set("donut", false); }
  void Restore() override;
  void OnEnter() override;
  void OnLeave() override;

  void ClkDonut();
  bool Bitten() const { return entry().fields.Flag("donut").value_or(false); }

  const std::string donut_area_ = Node("obj", "clk_donut");
  const std::string donut_ = Node("anm", "clk_donut");
};

void InTheTownHall::BindHandlers() {
  for (int n = 1; n <= kTaskCount; ++n) OnPress(ObjectOf(TaskName(n)), [this, n] { Find(TaskName(n)); });
  OnPress(donut_area_, [this] { ClkDonut(); });
}

TaskList InTheTownHall::Tasks() const {
  TaskList tasks;
  for (int n = 1; n <= kTaskCount; ++n) tasks.push_back(Task(TaskName(n)));
  return tasks;
}

// The bite is all that the donut keeps.
void InTheTownHall::Restore() {
  if (!Bitten()) return;
  if (scene.Exists(donut_area_)) scene.DestroySceneNode(donut_area_);
  scene.SetSceneProps(donut_, {prop::frame = kBittenFrame});
}

void InTheTownHall::OnEnter() { audio().EnvPlay({"common/audio/levelext/aud_inthetownhall_env"}, 1); }

void InTheTownHall::OnLeave() {
  if (!IsReplay() && entry().done) audio().PlayMusEnv("common/audio/aud_danger2_mus", false);
}

void InTheTownHall::ClkDonut() {
  Lock(true);
  PlaySfx("common/audio/levelext/aud_biting");
  scene.PlayClip(donut_, "donut_klmk", [this] {
    Lock(false);
    entry().fields.Set("donut", true);
    SetInput(donut_area_, false);
  });
}

}  // namespace

std::unique_ptr<Place> MakeInTheTownHall(Level& level, Variant variant) {
  return std::make_unique<InTheTownHall>(level, variant);
}

}  // namespace qm
