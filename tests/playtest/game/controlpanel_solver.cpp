#include "playtest/game/controlpanel_solver.h"

#include <array>
#include <string>

#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr std::array<int, 4> kNote{2, 1, 3, 6};  // As the note on the plate reads.
constexpr int kSide = 4;
constexpr int kSwitches = 6;

class Panel {
 public:
  explicit Panel(GamePlayer& player)
      : player_(player), prefix_(Cat(player.CurrentRoom().substr(std::size("mg_") - 1), "_")) {}

  void Solve() {
    if (player_.CanPress(Named("spr_", "stage_1_arrow_1_up"))) SetWheels();
    PressIfLive("spr_", "stage_1_button_enter");
    PressIfLive("obj_", "stage_1_code_button");
    if (player_.CanPress(Cell(1, 1))) SolveGrid();
    PressIfLive("spr_", "stage_1_button_fin");
    PressIfLive("obj_", "stage_2_clk_battery");
    if (player_.CanPress(Named("spr_", "stage_2_battery_drag"))) Drag("battery");
    if (Playing()) LightLamps();
    if (player_.CanPress(Named("spr_", "stage_2_key_drag"))) Drag("key");
    PressIfLive("spr_", "stage_2_button_win");
  }

 private:
  std::string Named(Name kind, const std::string& rest) const { return Cat(kind, prefix_, rest); }
  void Do(const std::string& node) {
    player_.Press(node);
    player_.Settle();
  }
  void PressIfLive(Name kind, const std::string& rest) {
    if (player_.CanPress(Named(kind, rest))) Do(Named(kind, rest));
  }

  void SetWheels() {
    for (int wheel = 1; wheel <= static_cast<int>(kNote.size()); ++wheel) {
      const std::string digit = Named("txt_", Cat("stage_1_num_", wheel));
      for (int turns = 0; turns < 10 && player_.scene().Props(digit).text != Cat(kNote.at(wheel - 1));
           ++turns)
        Do(Named("spr_", Cat("stage_1_arrow_", wheel, "_up")));
    }
  }

  std::string Cell(int row, int column) const {
    return Named("spr_", Cat("stage_1_cell_", row, "_", column));
  }
  bool IsDark(int row, int column) {
    return player_.scene().Props(Cell(row, column)).res.ends_with("buttoin2");
  }

  // A press turns over its row and its column. On a grid of even side, pressing every button whose row and
  // column hold an odd number of dark buttons between them (the button itself counted once) lights them all.
  void SolveGrid() {
    std::array<std::array<bool, kSide>, kSide> press{};
    for (int row = 1; row <= kSide; ++row) {
      for (int column = 1; column <= kSide; ++column) {
        int dark = 0;
        for (int c = 1; c <= kSide; ++c) dark += IsDark(row, c);
        for (int r = 1; r <= kSide; ++r) dark += r != row && IsDark(r, column);
        press.at(row - 1).at(column - 1) = dark % 2 == 1;
      }
    }
    for (int row = 1; row <= kSide; ++row) {
      for (int column = 1; column <= kSide; ++column) {
        if (press.at(row - 1).at(column - 1)) Do(Cell(row, column));
      }
    }
  }

  void Drag(Name kind) {
    player_.Drag(Named("spr_", Cat("stage_2_", kind, "_drag")), Named("obj_", Cat("stage_2_use_", kind)));
    player_.Settle();
  }

  std::string Switch(int n) const { return Named("spr_", Cat("stage_2_mmg_trigger_", n)); }
  bool IsUp(int n) { return player_.scene().Props(Switch(n)).pos_y < 250; }
  bool Playing() { return player_.CanPress(Switch(1)); }
  bool IsLit(int lamp) {
    return player_.scene().Props(Named("spr_", Cat("stage_2_mmg_lamp_", lamp))).alp > 0.5;
  }

  // A switch turned on lights its lamps. Once every switch is on, a dark lamp is lit by turning one of the
  // switches off and on again, which the player finds by watching which lamps answer.
  void LightLamps() {
    for (int n = 1; n <= kSwitches && Playing(); ++n) {
      if (!IsUp(n)) Do(Switch(n));
    }
    for (int lamp = 1; lamp <= kSwitches && Playing(); ++lamp) {
      for (int n = 1; n <= kSwitches && Playing() && !IsLit(lamp); ++n) {
        Do(Switch(n));
        Do(Switch(n));
      }
    }
  }

  GamePlayer& player_;
  std::string prefix_;
};

}  // namespace

void SolveControlPanel(GamePlayer& player) {
  player.Settle();
  Panel(player).Solve();
}

}  // namespace qm
