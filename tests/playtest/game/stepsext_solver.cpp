#include "playtest/game/stepsext_solver.h"

#include <array>

#include "game/levels/levelext/mg_stepsext/arrow_run.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr int kArrows = static_cast<int>(kArrowNames.size());
constexpr double kLit = 0.5;

std::string Prefix(GamePlayer& player) { return Cat(player.CurrentRoom().substr(std::size("mg_") - 1), "_"); }
std::string Lamp(const std::string& prefix, int arrow) {
  return Cat("spr_", prefix, "light_", kArrowNames.at(arrow));
}
std::string Button(const std::string& prefix, int arrow) {
  return Cat("obj_", prefix, "arrow_click_", kArrowNames.at(arrow));
}

}  // namespace

std::vector<int> WatchStepsShow(GamePlayer& player, bool after_arrow) {
  const std::string prefix = Prefix(player);
  const auto lit = [&](int arrow) { return player.scene().Props(Lamp(prefix, arrow)).alp >= kLit; };
  std::array<bool, kArrows> was{};
  for (int arrow = 0; arrow < kArrows; ++arrow) was.at(arrow) = lit(arrow);
  bool counting = !after_arrow;
  std::vector<int> seen;
  for (int free_frames = 0; free_frames < 3;) {
    player.Step();
    if (player.CurrentRoom() != Cat("mg_", prefix.substr(0, prefix.size() - 1))) break;
    counting = counting || player.scene().Props(Cat("spr_", prefix, "wrong")).alp > 0;
    for (int arrow = 0; arrow < kArrows; ++arrow) {
      const bool now = lit(arrow);
      if (counting && now && !was.at(arrow)) seen.push_back(arrow);
      was.at(arrow) = now;
    }
    free_frames = player.InputIsFree() ? free_frames + 1 : 0;
  }
  return seen;
}

void SolveStepsExt(GamePlayer& player) {
  player.Settle();
  const std::string room = player.CurrentRoom();
  const std::string prefix = Prefix(player);
  const std::string start = Cat("obj_", prefix, "start_click");
  // Three stages, each at most a start, a few presses that were right after all, and one run.
  for (int attempt = 0; attempt < 30 && player.CurrentRoom() == room; ++attempt) {
    std::vector<int> run;
    if (player.CanPress(start)) {
      player.Press(start);
      run = WatchStepsShow(player, /*after_arrow=*/false);
    } else {
      // With no show to go by, a press is wrong unless it happens to follow the run; pressing the same arrow
      // twice is wrong in any case, since no run holds an arrow twice in a row.
      player.Hover(Button(prefix, 0));
      player.Wait(0.4);
      player.Press(Button(prefix, 0));
      run = WatchStepsShow(player, /*after_arrow=*/true);
    }
    for (const int arrow : run) {
      if (player.CurrentRoom() != room) break;
      player.Press(Button(prefix, arrow));
      player.Settle();
    }
  }
}

}  // namespace qm
