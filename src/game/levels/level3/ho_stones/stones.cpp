// The stones that wall up the river's archway. The task panel holds a strip of rune tiles, five in view;
// pressing the two runes of a pair swings the pickaxe at that pair's stone, and the strip closes up behind
// them. Twelve pairs bring the stones down, and the way under the archway is open.
#include <optional>

#include "game/levels/common/hidden_object_scene.h"
#include "game/levels/level3/ho_stones/rune_strip.h"
#include "game/levels/level3/searches.h"
#include "game/rules/audio.h"

namespace qm {
namespace {

using stones::kPairs;
using stones::kRunes;
using stones::kSlotPitch;
using stones::PairOf;

constexpr double kStepSeconds = 0.3;
constexpr double kHitFrame = 600;
// A rune that slides from here or nearer enters the last slot, and comes into view.
constexpr double kEntersView = stones::kLastSlotX + kSlotPitch;

class Stones : public HiddenObjectScene {
 public:
  Stones(Level& level, Variant variant)
      : HiddenObjectScene(level, variant, {.base = "stones", .room = "river", .own_panel = true}) {}

  // The crash of the stones takes the place of the completion dialog.
  bool PlayHoVideo() override;

 private:
  void BindHandlers() override;
  TaskList Tasks() const override;
  void Restore() override;
  void OnEnter() override;
  void OnLeave() override;

  static std::string TaskName(int pair) { return Cat("task_", pair); }
  std::string Rune(int rune) const { return Node("itm", "task_", rune); }
  std::string Highlight(int rune) const { return Node("itm", "task_", rune, "_add"); }
  std::string Anchor(int pair) const { return Node("obj", "use_task_", pair); }
  std::string Stone(int pair) const { return Node("obj", "task_", pair); }
  std::string Hit(int pair) const { return Node("anm", "task_", pair); }

  // The runes still on the strip, in its order, by number.
  std::vector<int> StripRunes() const;
  void SetHighlight(int rune, bool shown) const;
  void SetPairInput(int rune) const;
  void AllInputOff() const;

  void SetTaskPanel() const;
  void ClkRune(int rune);
  void Match(int first, int second);
  void MoveTasks(int first, int second);
  // Slides every rune right of x one slot left, and remembers where each comes to rest.
  void ShiftRightOf(double x);
  void SettleShift();
  void SetTasks() const;
  void StartTimer(Name timer, Callback end) const;

  const std::string strip_ = Node("obj", "taskpanel_objects");
  // Only this visit's selection: a reload starts with none.
  std::optional<int> selected_;
  std::vector<std::pair<int, double>> sliding_;
};

void Stones::BindHandlers() {
  for (int rune = 1; rune <= kRunes; ++rune) OnPress(Rune(rune), [this, rune] { ClkRune(rune); });
}

// A pair is hinted only while both its runes are in view. The hint shows the two runes to press, and not
// the stone in the wall, which takes no press.
TaskList Stones::Tasks() const {
  TaskList tasks;
  for (int pair = 1; pair <= kPairs; ++pair) {
    const auto [low, high] = stones::RunesOf(pair);
    tasks.push_back({.name = TaskName(pair),
                     .hint = {{.objects = {Rune(low), Rune(high)}, .conditions = {Anchor(pair)}}}});
  }
  return tasks;
}

// Each pair found before this level was loaded: its stone is broken and its runes are off the strip. It runs
// again as the stones come down, when most of this is gone already.
void Stones::Restore() {
  for (const FindRecord& find : entry().found) {
    const std::optional<int> pair = stones::NumberAtEnd(find.task, kPairs);
    if (!pair || find.task != TaskName(*pair)) continue;
    scene.DestroySceneNode(Anchor(*pair));
    if (scene.Exists(Hit(*pair))) scene.SetSceneProps(Hit(*pair), {prop::alp = 1, prop::frame = kHitFrame});
    const auto [low, high] = stones::RunesOf(*pair);
    scene.DestroySceneNode(Rune(low));
    scene.DestroySceneNode(Rune(high));
  }
}

void Stones::OnEnter() {
  audio().EnvPlay({"common/audio/level3/aud_stones_env"}, 1);
  SetTaskPanel();
}

void Stones::OnLeave() {
  if (!IsReplay() && entry().done) audio().PlayMusEnv("common/audio/aud_danger_moment3_mus", false);
}

std::vector<int> Stones::StripRunes() const {
  std::vector<int> runes;
  if (!scene.Exists(strip_)) return runes;
  for (const std::string& child : scene.GetNodeFamily(strip_).children) {
    const std::optional<int> rune = stones::NumberAtEnd(child, kRunes);
    if (rune && child == Rune(*rune)) runes.push_back(*rune);
  }
  return runes;
}

void Stones::SetHighlight(int rune, bool shown) const {
  if (scene.Exists(Highlight(rune))) scene.SetSceneProps(Highlight(rune), {prop::alp = shown ? 1.0 : 0.0});
}

void Stones::SetPairInput(int rune) const {
  SetInput(Rune(rune), true);
  if (scene.Exists(Anchor(PairOf(rune)))) SetInput(Anchor(PairOf(rune)), true);
}

void Stones::AllInputOff() const {
  for (const int rune : StripRunes()) SetInput(Rune(rune), false);
  for (int pair = 1; pair <= kPairs; ++pair) {
    if (scene.Exists(Anchor(pair))) SetInput(Anchor(pair), false);
  }
}

// The runes left are packed from the first slot; those past the fifth wait out of view.
void Stones::SetTaskPanel() const {
  AllInputOff();
  int slot = 0;
  for (const int rune : StripRunes()) {
    if (scene.Props(Rune(rune)).scale_x == 0) continue;
    const double x = stones::SlotX(++slot);
    scene.SetSceneProps(Rune(rune), {prop::pos_x = x});
    if (stones::InWindow(x)) {
      SetPairInput(rune);
    } else {
      scene.SetSceneProps(Rune(rune), {prop::alp = 0});
    }
  }
}

void Stones::ClkRune(int rune) {
  PlaySfx("common/audio/level3/aud_clk_sign");
  if (!selected_) {
    selected_ = rune;
    SetHighlight(rune, true);
  } else if (*selected_ == rune) {
    selected_.reset();
    SetHighlight(rune, false);
  } else if (PairOf(*selected_) != PairOf(rune)) {
    SetHighlight(*selected_, false);
    SetHighlight(rune, true);
    selected_ = rune;
  } else {
    Match(*selected_, rune);
  }
}

void Stones::Match(int first, int second) {
  const int pair = PairOf(first);
  Lock(true);
  SetHighlight(first, true);
  SetHighlight(second, true);
  scene.SetSceneProps(Stone(pair), {prop::pos_z = 4});
  PlaySfx("common/audio/level3/aud_pickaxe_hit");
  scene.PlayClip(Hit(pair), Cat("task_", pair), [this, pair, first, second] {
    Lock(false);
    scene.SetSceneProps(Stone(pair), {prop::pos_z = 0});
    Find(TaskName(pair));
    MoveTasks(first, second);
    for (const int rune : {first, second})
      scene.TweenProperty(Rune(rune), Channel::scale_xy, {{0, kLinear, 1, 1}, {kStepSeconds, kLinear, 0, 0}});
    selected_.reset();
  });
}

// The strip closes the gap of the first rune, then that of the second; every rune right of both moves two
// slots. The won scene keeps the input for the crash of the stones.
void Stones::MoveTasks(int first, int second) {
  Lock(true);
  ShiftRightOf(scene.Props(Rune(first)).pos_x);
  StartTimer(Node("tmr", "anm"), [this, first, second] {
    SettleShift();
    scene.DestroySceneNode(Rune(first));
    ShiftRightOf(scene.Props(Rune(second)).pos_x);
    StartTimer(Node("tmr", "anm1"), [this, second] {
      SettleShift();
      scene.DestroySceneNode(Rune(second));
      SetTasks();
      if (!entry().done) Lock(false);
    });
  });
}

void Stones::ShiftRightOf(double x) {
  sliding_.clear();
  for (const int rune : StripRunes()) {
    const NodeProps& props = scene.Props(Rune(rune));
    if (props.scale_x == 0 || props.pos_x <= x) continue;
    const double from = props.pos_x;
    if (from <= kEntersView) scene.SetSceneProps(Rune(rune), {prop::alp = 1});
    scene.TweenProperty(Rune(rune), Channel::pos_x,
                        {{0, kLinear, from}, {kStepSeconds, kLinear, from - kSlotPitch}});
    sliding_.emplace_back(rune, from - kSlotPitch);
  }
}

// Each slide has ended, or is ended here, exactly on its slot.
void Stones::SettleShift() {
  for (const auto& [rune, x] : sliding_) {
    if (!scene.Exists(Rune(rune))) continue;
    scene.StopTween(Rune(rune), Channel::pos_x);
    scene.SetSceneProps(Rune(rune), {prop::pos_x = x});
  }
  sliding_.clear();
}

void Stones::SetTasks() const {
  AllInputOff();
  int slot = 0;
  for (const int rune : StripRunes()) {
    const NodeProps& props = scene.Props(Rune(rune));
    if (props.scale_x == 0 || !stones::InWindow(props.pos_x)) continue;
    scene.SetSceneProps(Rune(rune), {prop::pos_x = stones::SlotX(++slot)});
    SetPairInput(rune);
  }
}

void Stones::StartTimer(Name timer, Callback end) const {
  scene.SetSceneProps(timer,
                      {prop::time = kStepSeconds, prop::endtrig = std::move(end), prop::playing = true});
}

bool Stones::PlayHoVideo() {
  if (IsReplay()) return false;
  Lock(true);
  scene.SetSceneProps(Node("obj", "objects"), {prop::alp = 0});
  PlaySfx("common/audio/level3/aud_stones_crash");
  scene.PlayClip(Node("anm", "crash"), "crash", [this] {
    Lock(false);
    SetEventDone(win_event());
    CallEventHandler(win_event());
    GotoRoom("rm_river");
  });
  return true;
}

}  // namespace

std::unique_ptr<Place> MakeStones(Level& level, Variant variant) {
  return std::make_unique<Stones>(level, variant);
}

}  // namespace qm
