// Among the iced rocks above the mine: six arrows make a program, and as the sixth goes in the chip runs it
// by itself over the ice. A run that comes to rest on the flag clears the stage; three stages lead up to the
// camp.
#include <algorithm>
#include <cmath>
#include <vector>

#include "game/levels/levelext/mg_amongrocksext/ice_field.h"
#include "game/levels/levelext/puzzles.h"
#include "platform/base/random.h"

namespace qm {
namespace {

constexpr double kArrowFadeSeconds = 0.3;
// Seconds a unit of the board's picture.
constexpr double kSlideSecondsPerUnit = 0.005;
constexpr double kFailSeconds = 0.9;
constexpr double kStageFadeSeconds = 0.5;
constexpr int kClearButton = 5;
constexpr Point kRockOffset{10, -16};
constexpr Name kIceSteps[] = {"common/audio/levelext/aud_ice_walk_1", "common/audio/levelext/aud_ice_walk_2",
                              "common/audio/levelext/aud_ice_walk_3", "common/audio/levelext/aud_ice_walk_4",
                              "common/audio/levelext/aud_ice_walk_5", "common/audio/levelext/aud_ice_walk_6"};

std::string ArrowPicture(Name kind, int direction) {
  return Cat("assets/levels/levelext/mg_amongrocksext/", kind, "/arrow_", direction);
}

class AmongRocks : public MiniGameScene {
 public:
  AmongRocks(Level& level, Variant variant)
      : MiniGameScene(
            level, variant,
            {.base = "amongrocksext", .room = "bythemineentranceext", .next_room = "rm_survivalscampext"}),
        field_(ice::StageOf(1)) {}

  // Plays the stage's own program; the next stage is played afresh.
  void Skip(Name /*event*/) override {
    Lock(true);
    start_ = true;
    const auto& solution = ice::StageOf(stage_).solution;
    arrows_.assign(solution.begin(), solution.end());
    for (int slot = 1; slot <= ice::kProgram; ++slot) {
      scene.SetSceneProps(Slot(slot), {prop::res = ArrowPicture("anims", arrows_[slot - 1])});
      Fade(Slot(slot), 0, 1, kArrowFadeSeconds);
    }
    DelayFunc(
        kArrowFadeSeconds, [this] { Run(); }, name(), Node("tmr", "skip"));
  }

  // The stage begins again with an empty program.
  void Reset(Name /*event*/) override {
    Lock(false);
    start_ = false;
    arrows_.clear();
    if (IsReplay() && stage_ > ice::kStages) stage_ = 1;
    DrawStage();
    Store();
    ShowProgram();
  }

 private:
  void BindHandlers() override;
  void Restore(const Fields& saved) override;
  void OnEnter() override;

  std::string Button(int button) const { return Node("obj", "clk_arrow_", button); }
  std::string Slot(int slot) const { return Node("spr", "arrow_", slot); }
  std::string Chip() const { return Node("obj", "chip"); }

  void DrawStage();
  void ShowProgram();
  void Store() const;
  void Enter(int direction);
  void Clear();
  void Run();
  void Move(int arrow, int from);
  void Footsteps(int left, double every);
  void Fail();
  void StageCleared();

  int stage_ = 1;
  std::vector<int> arrows_;
  bool start_ = false;  // Since the chip was sent off.
  ice::Field field_;
};

void AmongRocks::BindHandlers() {
  for (int button = 1; button <= kClearButton; ++button) {
    OnPress(Button(button), [this, button] { button == kClearButton ? Clear() : Enter(button); });
    const std::string light = Node("spr", "btn_arrow_", button, "_light");
    OnHover(
        Button(button),
        [this, light] {
          SetCursor(CURSOR_HAND);
          scene.SetSceneProps(light, {prop::alp = 1});
        },
        [this, light] {
          SetCursor(CURSOR_DEFAULT);
          scene.SetSceneProps(light, {prop::alp = 0});
        });
  }
}

// A program of six saved as the game closed mid-run comes back shown but does not run: clear it or reset.
void AmongRocks::Restore(const Fields& saved) {
  const std::optional<int> stage = saved.Int("stage", 1, ice::kStages + 1);
  stage_ = stage.value_or(1);
  if (IsReplay() && stage_ > ice::kStages) stage_ = 1;
  arrows_.clear();
  start_ = false;
  if (const Fields* program = saved.Record(id()); stage && program) {
    const auto arrows = program->Ints("arrows", ice::kUp, ice::kLeft);
    if (arrows && arrows->size() <= ice::kProgram) arrows_ = *arrows;
    start_ = program->Flag("start").value_or(false);
  }
  DrawStage();
  Store();
  ShowProgram();
}

// The story's chip that had cleared the last stage as the game closed goes on up to the camp.
void AmongRocks::OnEnter() {
  if (IsPlayable() && stage_ > ice::kStages) Win();
}

void AmongRocks::DrawStage() {
  const ice::Stage& stage = ice::StageOf(stage_);
  field_ = ice::Field(stage);
  for (int rock = 1; rock <= ice::kRocks; ++rock) {
    const Point at = ice::Centre(stage.rocks[rock - 1]) + kRockOffset;
    scene.SetSceneProps(Node("spr", "stones_", rock), {prop::pos_x = at.x, prop::pos_y = at.y});
  }
  const Point start = ice::Centre(stage.start);
  scene.StopTween(Chip(), Channel::pos_xy);
  scene.StopTween(Chip(), Channel::alp);
  scene.SetSceneProps(Chip(), {prop::pos_x = start.x, prop::pos_y = start.y, prop::alp = 1});
  const Point finish = ice::Centre(stage.finish);
  scene.SetSceneProps(Node("obj", "finish"), {prop::pos_x = finish.x, prop::pos_y = finish.y});
}

void AmongRocks::ShowProgram() {
  for (int slot = 1; slot <= ice::kProgram; ++slot) {
    scene.StopTween(Slot(slot), Channel::alp);
    const bool entered = slot <= std::ssize(arrows_);
    scene.SetSceneProps(Slot(slot), {prop::res = entered ? ArrowPicture("layers", arrows_[slot - 1]) : "",
                                     prop::alp = entered ? 1.0 : 0.0});
  }
}

void AmongRocks::Store() const {
  Fields& saved = Saved();
  saved.Set("stage", stage_);
  Fields& program = saved.Record(id());
  program.Set("start", start_);
  program.Set("arrows", arrows_);
  program.Set("current_point", ice::StageOf(stage_).start);
}

void AmongRocks::Enter(int direction) {
  if (std::ssize(arrows_) >= ice::kProgram) return;
  arrows_.push_back(direction);
  const std::string slot = Slot(static_cast<int>(arrows_.size()));
  Lock(true);
  PlaySfx("common/audio/levelext/aud_clk_chip2");
  scene.SetSceneProps(slot, {prop::res = ArrowPicture("layers", direction)});
  Fade(slot, 0, 1, kArrowFadeSeconds, [this] {
    Lock(false);
    Store();
    if (std::ssize(arrows_) == ice::kProgram) Run();
  });
}

// Input stays locked while the arrows blink away, so that no arrow or skip can start a run that the reset
// would then empty.
void AmongRocks::Clear() {
  if (!arrows_.empty()) Fail();
}

void AmongRocks::Run() {
  Lock(true);
  start_ = true;
  Move(1, ice::StageOf(stage_).start);
}

void AmongRocks::Move(int arrow, int from) {
  if (from == ice::StageOf(stage_).finish) return StageCleared();
  if (arrow > std::ssize(arrows_)) return Fail();
  const std::optional<int> stop = field_.Slide(from, arrows_[arrow - 1]);
  if (!stop) return Fail();
  const Point a = ice::Centre(from);
  const Point b = ice::Centre(*stop);
  const double seconds = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)) * kSlideSecondsPerUnit;
  const int cells = ice::CellsBetween(from, *stop);
  // A step for each cell crossed, the last as the chip comes to rest.
  Footsteps(cells - 1, seconds / cells);
  scene.TweenProperty(Chip(), Channel::pos_xy, {{0, kLinear, a.x, a.y}, {seconds, kLinear, b.x, b.y}},
                      [this, arrow, to = *stop] {
                        PlaySfx(kIceSteps[random.Int(0, std::ssize(kIceSteps) - 1)]);
                        Move(arrow + 1, to);
                      });
}

void AmongRocks::Footsteps(int left, double every) {
  if (left <= 0) return;
  DelayFunc(
      every,
      [this, left, every] {
        PlaySfx(kIceSteps[random.Int(0, std::ssize(kIceSteps) - 1)]);
        Footsteps(left - 1, every);
      },
      name(), Node("tmr", "reset"));
}

void AmongRocks::Fail() {
  Lock(true);
  PlaySfx("common/audio/levelext/aud_reset_amongrocks");
  scene.TweenProperty(Chip(), Channel::alp, {{0, kLinear, 1}, {0.3, kLinear, 1}, {0.5, kLinear, 0}});
  for (int slot = 1; slot <= std::ssize(arrows_); ++slot) {
    scene.TweenProperty(Slot(slot), Channel::alp,
                        {{0, kLinear, 1}, {0.3, kLinear, 0}, {0.6, kLinear, 1}, {0.9, kLinear, 0}});
  }
  DelayFunc(
      kFailSeconds, [this] { Reset({}); }, name(), Node("tmr", "reset"));
}

void AmongRocks::StageCleared() {
  ++stage_;
  Store();
  if (stage_ > ice::kStages) return Win();
  Lock(true);
  const std::string board = Node("obj", "objfields");
  Fade(board, 1, 0, kStageFadeSeconds, [this, board] {
    Reset({});
    Fade(board, 0, 1, kStageFadeSeconds);
  });
}

}  // namespace

std::unique_ptr<Place> MakeAmongRocks(Level& level, Variant variant) {
  return std::make_unique<AmongRocks>(level, variant);
}

void WriteAmongRocksStart(Fields& saved) {
  saved.Set("stage", 1);
  saved.Record(Cat("amongrocksext", kReplaySuffix)).Clear();
}

}  // namespace qm
