// The control room's panel: in stage 1 a code on four wheels powers a grid of buttons that must all be lit;
// in stage 2 a battery powers six lamps that the switches must light, and the key starts the machine.
#include <array>
#include <utility>

#include "game/levels/common/steps.h"
#include "game/levels/level2/mg_controlpanel/panel_rules.h"
#include "game/levels/level2/puzzles.h"
#include "game/rules/remarks.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

using namespace steps;
namespace rules = controlpanel;

constexpr double kDigitFade = 0.3;
constexpr double kKnobTurn = 0.6;
constexpr double kWheelsAway = 1.9;
constexpr double kPowerFade = 0.6;
constexpr double kFlipHalf = 0.3;
constexpr double kFinishFade = 0.3;
constexpr double kPanelAway = 1.0;
constexpr double kCoverTilt = 0.6;
constexpr double kCoverFall = 1.2;
constexpr double kBatteryFade = 0.3;
constexpr double kSwitchSlide = 0.3;
constexpr double kKeyCoverSlide = 0.6;
constexpr double kStartFade = 0.5;
constexpr double kHoverFade = 0.3;
constexpr double kTurned = 3.14;
constexpr double kWheelsHome = 304;
constexpr double kWheelsParked = -150;
constexpr double kPanelParked = 600;
constexpr double kCoverShut = 492;
constexpr double kCoverFallen = 700;
constexpr double kKeyCoverShut = 367;
constexpr double kSwitchOn = 230;
constexpr double kSwitchOff = 277;
constexpr double kCellStep = 102;
constexpr Point kFirstCell{601, 260};
constexpr int kKeyTurnedFrame = 300;
constexpr int kStages = 2;
constexpr std::size_t kClicks = 5;
constexpr std::size_t kGoals = 3;

enum class After {
  kCodeSet,
  kKnobTurned,
  kPowered,
  kGridSolved,
  kStageTwo,
  kCoverOff,
  kBatteryIn,
  kLampsLit,
  kKeyIn
};

class ControlPanel : public MiniGameScene {
 public:
  ControlPanel(Level& level, Variant variant)
      : MiniGameScene(level, variant,
                      {.base = "controlpanel", .room = "controlroom", .next_room = "rm_controlroom"}) {}

  std::optional<std::string> GetInfo() const override { return Stage() == 1 ? "first" : "second"; }

  void Skip(Name /*event*/) override {
    if (Stage() == 1) return PressFinish();
    lamps_.fill(1);
    ShowLamps();
    for (const After step : {After::kCoverOff, After::kBatteryIn, After::kLampsLit, After::kKeyIn})
      Apply(step);
    Win();
  }

  // Starts the stage under way again; the first stage never comes back once the panel has gone.
  void Reset(Name /*event*/) override {
    const int stage = Stage();
    Fields& state = Saved().Record("state");
    WriteStart(state);
    state.Set("stage", stage);
    Rebuild();
    if (stage == 1) {
      scene.StopTween(wheels_, Channel::pos_x);
      RunSteps(*this, {SetAll({power_, finish_}, {prop::alp = 0, prop::input = false}),
                       Set(knob_, {prop::ang = 0, prop::input = false}),
                       Show(Node("spr", "stage_1_button_enter_shadow_1")),
                       Hide(Node("spr", "stage_1_button_enter_shadow_2")), InputOff(grid_),
                       Set(grid_, {prop::color_r = 0.5, prop::color_g = 0.5, prop::color_b = 0.5}),
                       Set(wheels_, {prop::input = true, prop::pos_x = kWheelsHome})});
      return;
    }
    RunSteps(*this,
             {Show(Shadow("key"), Shadow("battery")), InputOn(Node("obj", "stage_2_clk_battery")),
              SetAll({Drag("battery"), Drag("key")}, {prop::alp = 1, prop::input = false}),
              Hide(battery_used_), InputOff(switches_), Set(start_, {prop::alp = 0, prop::input = false}),
              InputOn(Slot("battery"), Slot("key")), Set(key_cover_, {prop::pos_x = kKeyCoverShut}),
              Show(Node("spr", "stage_2_cap_3")),
              Set(cover_, {prop::alp = 1, prop::ang = 0, prop::pos_y = kCoverShut, prop::input = false}),
              Hide(Node("spr", "stage_2_key_used")), Set(key_turn_, {prop::alp = 0, prop::frame = 0}),
              Show(key_glow_), Hide(lamp_group_)});
  }

  // What a fresh game saves.
  static void WriteStart(Fields& state) {
    state.Set("stage", 1);
    state.Set("code", std::vector<int>(rules::kStartCode.begin(), rules::kStartCode.end()));
    state.Set("clk", std::vector<bool>(kClicks, false));
    state.Set("cells", rules::StartGrid());
    state.Set("triggers", std::vector<int>(rules::kStartSwitches.begin(), rules::kStartSwitches.end()));
    state.Set("use_battery", false);
    state.Set("use_key", false);
    state.Set("win", std::vector<bool>(kGoals, false));
  }

 private:
  void BindHandlers() override;
  void Restore(const Fields& saved) override;

  std::string Cell(int row, int column) const { return Node("spr", "stage_1_cell_", row, "_", column); }
  std::string Digit(int wheel) const { return Node("txt", "stage_1_num_", wheel); }
  std::string Switch(int n) const { return Node("spr", "stage_2_mmg_trigger_", n); }
  std::string Lamp(int n) const { return Node("spr", "stage_2_mmg_lamp_", n); }
  std::string Drag(Name kind) const { return Node("spr", "stage_2_", kind, "_drag"); }
  std::string Shadow(Name kind) const { return Node("spr", "stage_2_", kind, "_shadow"); }
  std::string Slot(Name kind) const { return Node("obj", "stage_2_use_", kind); }
  static std::string CellPicture(int value) {
    return Cat("assets/levels/level2/mg_controlpanel/layers/buttoin", value);
  }

  Fields& State() const { return Saved().Record("state"); }
  int Stage() const {
    const Fields* state = std::as_const(Saved()).Record("state");
    return state ? state->Int("stage", 1, kStages).value_or(1) : 1;
  }
  bool Flag(Name list, std::size_t size, int n) const { return State().Flags(list, size)->at(n - 1); }
  void Mark(Name list, std::size_t size, int n) const {
    std::vector<bool> flags = *State().Flags(list, size);
    flags.at(n - 1) = true;
    State().Set(list, flags);
  }

  void Rebuild();
  void ShowCells();
  void ShowLamps();
  void PlaceSwitch(int n);
  void Apply(After step);

  void TurnWheel(int wheel, bool up);
  void HoverArrow(const std::string& arrow, bool entering);
  void PressKnob();
  void PressPower();
  void PressCell(int row, int column);
  void PressFinish();
  void PressCover();
  void PressSlot(Name sound, const std::string& glow, Name clip);
  void Lift(Name kind);
  void Drop(Name kind);
  void PressSwitch(int n);
  void PressStart();

  const std::string stage_1_ = Node("obj", "stage_1");
  const std::string stage_2_ = Node("obj", "stage_2");
  const std::string wheels_ = Node("obj", "stage_1_number");
  const std::string knob_ = Node("spr", "stage_1_button_enter");
  const std::string power_ = Node("obj", "stage_1_code_button");
  const std::string grid_ = Node("obj", "stage_1_mmg");
  const std::string finish_ = Node("spr", "stage_1_button_fin");
  const std::string cover_ = Node("spr", "stage_2_cap_1_shadow");
  const std::string battery_used_ = Node("spr", "stage_2_battery_used");
  const std::string switches_ = Node("obj", "stage_2_mmg");
  const std::string lamp_group_ = Node("obj", "stage_2_mmg_lamps");
  const std::string key_cover_ = Node("spr", "stage_2_cap_2");
  const std::string key_turn_ = Node("anm", "stage_2_key");
  const std::string key_glow_ = Node("anm", "stage_2_key_xx");
  const std::string start_ = Node("spr", "stage_2_button_win");

  std::array<int, rules::kWheels> code_ = rules::kStartCode;
  rules::Grid cells_ = rules::StartGrid();
  rules::Switches triggers_ = rules::kStartSwitches;
  rules::Lamps lamps_ = rules::kStartSwitches;
  bool built_ = false;  // The scene shows the saved game; until the chapter is loaded again it keeps itself.
};

void ControlPanel::BindHandlers() {
  scene.TweenProperty(Node("spr", "light"), Channel::alp,
                      {{0, kEaseOut, 1}, {1.5, kEaseOut, 0.5}, {3.5, kEaseOut, 1}}, {},
                      {.loop = true, .offset = true});
  OnPress(knob_, [this] { PressKnob(); });
  OnPress(power_, [this] { PressPower(); });
  OnPress(finish_, [this] { PressFinish(); });
  for (int wheel = 1; wheel <= rules::kWheels; ++wheel) {
    for (const bool up : {true, false}) {
      const std::string arrow = Node("spr", "stage_1_arrow_", wheel, up ? "_up" : "_down");
      OnPress(arrow, [this, wheel, up] { TurnWheel(wheel, up); });
      OnHover(
          arrow, [this, arrow] { HoverArrow(arrow, true); }, [this, arrow] { HoverArrow(arrow, false); });
    }
  }
  for (int row = 1; row <= rules::kSide; ++row) {
    for (int column = 1; column <= rules::kSide; ++column) {
      const std::string cell = Cell(row, column);
      scene.CreateSceneNode(cell, NodeKind::spr);
      scene.SetNodeParent(cell, grid_);
      scene.SetSceneProps(cell, {prop::res = CellPicture(cells_.at(row - 1).at(column - 1)),
                                 prop::pos_x = kFirstCell.x + kCellStep * (column - 1),
                                 prop::pos_y = kFirstCell.y + kCellStep * (row - 1), prop::input = true});
      OnPress(cell, [this, row, column] { PressCell(row, column); });
      HoverCursor(cell, CURSOR_HAND);
    }
  }
  OnPress(Node("obj", "stage_2_clk_battery"), [this] { PressCover(); });
  OnPress(start_, [this] { PressStart(); });
  OnPress(Slot("battery"),
          [this] { PressSlot("aud_xx_metal_glow_short", Node("anm", "stage_2_battery_xx"), "xx"); });
  OnPress(Slot("key"), [this] { PressSlot("aud_xx_lock", key_glow_, "xx2"); });
  for (const Name kind : {Name("battery"), Name("key")}) {
    scene.SetSceneProps(Drag(kind), {prop::event_startdrag = [this, kind] { Lift(kind); },
                                     prop::event_dragdrop = [this, kind] { Drop(kind); }});
  }
  for (int n = 1; n <= rules::kSwitches; ++n) {
    OnPress(Switch(n), [this, n] { PressSwitch(n); });
    HoverCursor(Switch(n), CURSOR_HAND);
  }
  ShowLamps();
}

void ControlPanel::Restore(const Fields& saved) {
  if (built_) return;
  built_ = true;
  // A fresh game already shows its start: the lamps are those that Init lit.
  if (!entry().start) return WriteStart(State());
  // A saved game of the wrong shape starts afresh.
  const Fields* state = saved.Record("state");
  const bool sound = state && state->Int("stage", 1, kStages) && state->Ints("code", 0, 9, rules::kWheels) &&
                     state->Flags("clk", kClicks) &&
                     state->Grid("cells", rules::kDark, rules::kLit, rules::kSide, rules::kSide) &&
                     state->Ints("triggers", 0, 1, rules::kSwitches) && state->Flag("use_battery") &&
                     state->Flag("use_key") && state->Flags("win", kGoals);
  if (!sound) WriteStart(State());
  Rebuild();
}

void ControlPanel::Rebuild() {
  const Fields& state = State();
  const std::vector<int> code = *state.Ints("code", 0, 9, rules::kWheels);
  for (int wheel = 1; wheel <= rules::kWheels; ++wheel) {
    code_.at(wheel - 1) = code.at(wheel - 1);
    scene.SetSceneProps(Digit(wheel), {prop::text = Cat(code_.at(wheel - 1))});
  }
  cells_ = *state.Grid("cells", rules::kDark, rules::kLit, rules::kSide, rules::kSide);
  ShowCells();
  const std::vector<int> triggers = *state.Ints("triggers", 0, 1, rules::kSwitches);
  for (int n = 1; n <= rules::kSwitches; ++n) {
    triggers_.at(n - 1) = triggers.at(n - 1);
    PlaceSwitch(n);
  }
  lamps_ = rules::Rebuilt(triggers_);
  ShowLamps();
  if (Stage() == 1) {
    if (Flag("win", kGoals, 1)) Apply(After::kCodeSet);
    if (Flag("clk", kClicks, 1)) Apply(After::kKnobTurned);
    if (Flag("clk", kClicks, 2)) Apply(After::kPowered);
    if (Flag("win", kGoals, 2)) Apply(After::kGridSolved);
    if (Flag("clk", kClicks, 3)) Apply(After::kStageTwo);
    return;
  }
  RunSteps(*this, {Set(stage_1_, {prop::pos_y = kPanelParked, prop::input = false}), InputOn(stage_2_)});
  if (Flag("clk", kClicks, 4)) Apply(After::kCoverOff);
  if (*state.Flag("use_battery")) Apply(After::kBatteryIn);
  if (Flag("win", kGoals, 3)) Apply(After::kLampsLit);
  if (*state.Flag("use_key")) Apply(After::kKeyIn);
}

void ControlPanel::ShowCells() {
  for (int row = 1; row <= rules::kSide; ++row) {
    for (int column = 1; column <= rules::kSide; ++column)
      scene.SetSceneProps(Cell(row, column), {prop::res = CellPicture(cells_.at(row - 1).at(column - 1))});
  }
}

void ControlPanel::ShowLamps() {
  for (int n = 1; n <= rules::kSwitches; ++n)
    scene.SetSceneProps(Lamp(n), {prop::alp = static_cast<double>(lamps_.at(n - 1))});
}

void ControlPanel::PlaceSwitch(int n) {
  scene.SetSceneProps(Switch(n), {prop::pos_y = triggers_.at(n - 1) == 1 ? kSwitchOn : kSwitchOff});
}

// Puts the scene into its look after a step of the game; every step frees the input.
void ControlPanel::Apply(After step) {
  Lock(false);
  switch (step) {
    case After::kCodeSet:
      return SetInput(knob_, true);
    case After::kKnobTurned:
      return RunSteps(*this, {InputOn(power_), Set(knob_, {prop::ang = kTurned, prop::input = false}),
                              Hide(Node("spr", "stage_1_button_enter_shadow_1")),
                              Show(Node("spr", "stage_1_button_enter_shadow_2")),
                              Set(wheels_, {prop::input = false, prop::pos_x = kWheelsParked})});
    case After::kPowered:
      return RunSteps(
          *this, {Set(grid_, {prop::input = true, prop::color_r = 1, prop::color_g = 1, prop::color_b = 1}),
                  InputOff(wheels_), Set(power_, {prop::input = false, prop::alp = 1})});
    case After::kGridSolved:
      cells_ = *State().Grid("cells", rules::kDark, rules::kLit, rules::kSide, rules::kSide);
      ShowCells();
      return RunSteps(*this, {InputOn(finish_), InputOff(grid_)});
    case After::kStageTwo:
      State().Set("stage", 2);
      interface().ButtonInfoSetText("ifo_controlpanel_second");
      return RunSteps(*this,
                      {Set(stage_1_, {prop::pos_y = kPanelParked, prop::input = false}), InputOn(stage_2_)});
    case After::kCoverOff:
      return RunSteps(*this, {Set(cover_, {prop::ang = 0, prop::pos_y = kCoverFallen}),
                              InputOff(Node("obj", "stage_2_clk_battery")), InputOn(Drag("battery"))});
    case After::kBatteryIn:
      return RunSteps(*this, {InputOn(switches_), Show(lamp_group_), Hide(Drag("battery"), Shadow("battery")),
                              InputOff(Drag("battery"), Slot("battery")), Show(battery_used_)});
    case After::kLampsLit:
      lamps_.fill(1);
      ShowLamps();
      return RunSteps(*this, {Set(key_cover_, {prop::pos_x = 0}), InputOff(switches_), InputOn(Drag("key"))});
    case After::kKeyIn:
      return RunSteps(*this,
                      {Hide(Node("spr", "stage_2_cap_3"), Node("spr", "stage_2_key_used"), key_glow_),
                       InputOff(Slot("key"), Drag("key")), Set(key_turn_, {prop::alp = 1}),
                       Pose(key_turn_, kKeyTurnedFrame), InputOn(start_), Hide(Drag("key"), Shadow("key"))});
  }
}

void ControlPanel::TurnWheel(int wheel, bool up) {
  const std::string digit = Digit(wheel);
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_clk_chip_metal1"), FadeOut(digit, kDigitFade),
             [this, wheel, up, digit] {
               int& value = code_.at(wheel - 1);
               value = rules::Turn(value, up);
               scene.SetSceneProps(digit, {prop::text = Cat(value)});
               State().Set("code", std::vector<int>(code_.begin(), code_.end()));
             },
             FadeIn(digit, kDigitFade)},
            [this] {
              // Once found, the code stays found: the knob keeps its input if the wheels move on.
              if (!rules::IsCode(code_)) return;
              Mark("win", kGoals, 1);
              Apply(After::kCodeSet);
            });
}

void ControlPanel::HoverArrow(const std::string& arrow, bool entering) {
  SetCursor(entering ? CURSOR_HAND : CURSOR_DEFAULT);
  PlaySfx("common/audio/level1/aud_light_quiet");
  const double from = scene.Props(arrow).alp;
  const double to = entering ? 1 : 0;
  scene.TweenProperty(arrow, Channel::alp,
                      {{0, kEaseOut, from}, {std::abs(to - from) * kHoverFade, kEaseOut, to}});
}

// Once the knob has turned, the power button may be pressed while the wheels still slide away.
void ControlPanel::PressKnob() {
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_clk_knob_turn"),
             Meanwhile(FadeOut(Node("spr", "stage_1_button_enter_shadow_1"), kKnobTurn / 2),
                       Tween(Node("spr", "stage_1_button_enter_shadow_2"), Channel::alp,
                             {{0, kLinear, 0}, {kKnobTurn / 2, kLinear, 0}, {kKnobTurn, kLinear, 1}})),
             Tween(knob_, Channel::ang, {{0, kLinear, 0}, {kKnobTurn, kLinear, kTurned}})},
            [this] {
              Mark("clk", kClicks, 1);
              Apply(After::kKnobTurned);
              scene.TweenProperty(
                  wheels_, Channel::pos_x,
                  {{0, kLinear, kWheelsHome}, {kWheelsAway - kKnobTurn, kLinear, kWheelsParked}});
            });
}

void ControlPanel::PressPower() {
  RunLocked(*this, {Sfx("common/audio/level2/aud_clk_knob_power"), FadeIn(power_, kPowerFade)}, [this] {
    Mark("clk", kClicks, 2);
    Apply(After::kPowered);
  });
}

void ControlPanel::PressCell(int row, int column) {
  std::vector<std::string> changed;
  for (int c = 1; c <= rules::kSide; ++c) changed.push_back(Cell(row, c));
  for (int r = 1; r <= rules::kSide; ++r) {
    if (r != row) changed.push_back(Cell(r, column));
  }
  Steps shrink{Sfx("common/audio/level2/aud_clk_chip_replace")};
  Steps grow;
  for (const std::string& cell : changed) {
    shrink.push_back(Meanwhile(Zoom(cell, 1, 0, kFlipHalf)));
    grow.push_back(Meanwhile(Zoom(cell, 0, 1, kFlipHalf)));
  }
  shrink.push_back(Wait(kFlipHalf));
  shrink.emplace_back([this, row, column] {
    rules::Press(cells_, row, column);
    ShowCells();
    State().Set("cells", cells_);
  });
  for (const Step& step : grow) shrink.push_back(step);
  shrink.push_back(Wait(kFlipHalf));
  RunLocked(*this, shrink, [this] {
    if (!rules::IsSolved(cells_)) return;
    Mark("win", kGoals, 2);
    Apply(After::kGridSolved);
  });
}

void ControlPanel::PressFinish() {
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_press_play"), Meanwhile(FadeIn(finish_, kFinishFade)),
             Tween(stage_1_, Channel::pos_y,
                   {{0, kLinear, 0}, {kFinishFade, kLinear, 0}, {kPanelAway, kLinear, kPanelParked}})},
            [this] {
              Mark("clk", kClicks, 3);
              Apply(After::kStageTwo);
            });
}

// The cover falls under the input lock, so that no reset or second press meets it half-way.
void ControlPanel::PressCover() {
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_clk_met_plata_smal"),
             Meanwhile(Tween(cover_, Channel::ang,
                             {{0, kLinear, 0}, {kCoverTilt / 2, kLinear, 0.1}, {kCoverTilt, kLinear, -0.2}})),
             Tween(cover_, Channel::pos_y,
                   {{0, kLinear, kCoverShut},
                    {kCoverTilt, kLinear, kCoverShut},
                    {kCoverFall, kLinear, kCoverFallen}})},
            [this] {
              Mark("clk", kClicks, 4);
              Apply(After::kCoverOff);
            });
}

void ControlPanel::PressSlot(Name sound, const std::string& glow, Name clip) {
  RunLocked(*this, {Sfx(Cat("common/audio/level2/", sound)), steps::Clip(glow, clip)});
}

void ControlPanel::Lift(Name kind) {
  PlaySfx("common/audio/aud_get");
  scene.SetSceneProps(Drag(kind), {prop::pos_z = 5});
  scene.SetSceneProps(Shadow(kind), {prop::alp = 0});
}

void ControlPanel::Drop(Name kind) {
  if (!scene.DropHitTest(Drag(kind), Slot(kind))) {
    remarks().WrongApply();
    scene.SetSceneProps(Drag(kind), {prop::pos_z = 0});
    scene.SetSceneProps(Shadow(kind), {prop::alp = 1});
    return;
  }
  scene.SetSceneProps(Drag(kind), {prop::alp = 0, prop::input = false});
  if (kind == "battery") {
    return RunLocked(*this,
                     {Sfx("common/audio/level2/aud_ins_battery"),
                      Tween(battery_used_, Channel::alp, {{0, kLinear, 0}, {kBatteryFade, kEaseBoth, 1}})},
                     [this] {
                       State().Set("use_battery", true);
                       Apply(After::kBatteryIn);
                     });
  }
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_ins_key"), Show(key_turn_), Hide(key_glow_),
             steps::Clip(key_turn_, "key")},
            [this] {
              State().Set("use_key", true);
              Apply(After::kKeyIn);
            });
}

void ControlPanel::PressSwitch(int n) {
  const rules::Switches before = triggers_;
  int& value = triggers_.at(n - 1);
  value = 1 - value;
  State().Set("triggers", std::vector<int>(triggers_.begin(), triggers_.end()));
  const double from = before.at(n - 1) == 1 ? kSwitchOn : kSwitchOff;
  const double to = value == 1 ? kSwitchOn : kSwitchOff;
  RunLocked(*this,
            {Sfx("common/audio/level2/aud_clk_chip_slide"),
             Tween(Switch(n), Channel::pos_y, {{0, kLinear, from}, {kSwitchSlide, kEaseBoth, to}})},
            [this, n, on = value == 1] {
              PlaySfx(on ? "common/audio/level2/aud_lamp_on" : "common/audio/level2/aud_lamp_off");
              rules::Apply(lamps_, triggers_, n);
              ShowLamps();
              if (!rules::AllLit(lamps_)) return;
              // The key's cover slides under the input lock, so that no reset meets it half-way.
              RunLocked(*this,
                        {Sfx("common/audio/level2/aud_hide_open_slide_met"),
                         Tween(key_cover_, Channel::pos_x,
                               {{0, kLinear, kKeyCoverShut}, {kKeyCoverSlide, kEaseBoth, 0}})},
                        [this] {
                          Mark("win", kGoals, 3);
                          Apply(After::kLampsLit);
                        });
            });
}

// The start button holds the input until the game is won, so that neither leaving nor a skip can win it
// a second time or in another room.
void ControlPanel::PressStart() {
  RunLocked(*this, {Sfx("common/audio/level2/aud_press_another_play"), FadeIn(start_, kStartFade)}, [this] {
    Mark("clk", kClicks, 5);
    Win();
  });
}

}  // namespace

std::unique_ptr<Place> MakeControlPanel(Level& level, Variant variant) {
  return std::make_unique<ControlPanel>(level, variant);
}

void WriteControlPanelStart(Fields& saved) { ControlPanel::WriteStart(saved.Record("state")); }

}  // namespace qm
