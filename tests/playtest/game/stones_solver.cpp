#include "playtest/game/stones_solver.h"

#include "game/interface/int_taskpanel.h"
#include "game/shared/interface/interface.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr int kPairs = 12;

}  // namespace

// The hint names a pair's two tiles, and only a pair whose tiles are both in view.
bool PlayStonesStep(GamePlayer& player) {
  const IntTaskPanel* panel = player.level().interface().Find(InterfaceWidget_TaskPanel);
  const auto candidates = panel ? panel->HintCandidates() : std::vector<IntTaskPanel::Candidate>();
  if (candidates.empty() || candidates.front().size() != 2) return false;
  const std::string first = candidates.front()[0];
  const std::string second = candidates.front()[1];
  // A tile picked out on an earlier visit is still picked: pressing it again would let it go, and a press on
  // the other makes the match.
  const auto picked = [&](const std::string& tile) { return player.scene().Props(tile + "_add").alp != 0; };
  if (!picked(first) && !picked(second)) {
    player.Press(first);
    player.Settle();
  }
  player.Press(picked(first) ? second : first);
  player.Settle();
  return true;
}

void SolveStones(GamePlayer& player) {
  player.Settle();
  for (int step = 0; PlayStonesStep(player); ++step) {
    if (step == kPairs) throw PlayFailure("The runes of " + player.CurrentRoom() + " do not run out");
  }
  player.Settle();
}

}  // namespace qm
