/*
 * Plays searches by asking a task panel what its hint could point at and acting on the first
 * answer, until no answer is left. The candidates are fetched anew for each step, since a step can
 * change what is open. PlayHint picks the kind of move from the objects' names and properties, and
 * each move is settled before the next question. Both full solvers press the completion button if
 * it can be pressed, so they also work when the search was already won.
 */
#include "playtest/game/search_solver.h"

#include "game/interface/int_taskminipanel.h"
#include "game/interface/int_taskpanel.h"
#include "game/shared/interface/interface.h"
#include "playtest/game/game_player.h"

namespace qm {
namespace {

constexpr int kMostSteps = 80;
constexpr Name kCompletionButton = "obj_int_dialog_ho_button";

}  // namespace

std::vector<std::vector<std::string>> SearchHints(GamePlayer& player) {
  const IntTaskPanel* panel = player.level().interface().Find(InterfaceWidget_TaskPanel);
  // With no panel the list is empty, which callers take for a finished search.
  return panel ? panel->HintCandidates() : std::vector<IntTaskPanel::Candidate>();
}

bool PlaySearchStep(GamePlayer& player) {
  const auto candidates = SearchHints(player);
  if (candidates.empty()) return false;
  PlayHint(player, candidates.front());
  return true;
}

void PlayHint(GamePlayer& player, const std::vector<std::string>& objects) {
  // The cases are tried in order: an open note is put away before its small twin, or anything
  // else, is tried.
  if (const std::string open_note = objects.front() + "_big"; player.CanPress(open_note)) {
    player.Press(open_note);
  } else if (Contains(objects.front(), "_int_")) {
    player.Press(objects.front());  // The way out of a close-up that holds nothing more to find.
  } else if (player.scene().Props(objects.back()).drag) {
    // The last object is the one carried and the first is where it goes.
    player.Drag(objects.back(), objects.front());
  } else {
    const Point point = player.scene().GetNodePosition(objects.front());
    // An award's notice may have slid over it, and stays for as long as the pointer rests on it.
    player.Hover(kFieldCentre);
    // The node on top at the point must not be an interface one, or the press would land on that
    // instead.
    player.WaitUntil([&] { return !Contains(player.scene().NodeAt(point), "_int_"); }, "a clear view");
    player.Press(point);
  }
  player.Settle();
}

void SolveHiddenObjectScene(GamePlayer& player) {
  player.Settle();
  for (int step = 0; PlaySearchStep(player); ++step) {
    // Checked after the step is played: eighty steps may pass, and one more that still finds a
    // hint throws.
    if (step == kMostSteps) throw PlayFailure("The hints of " + player.CurrentRoom() + " lead nowhere");
  }
  if (player.CanPress(kCompletionButton)) player.Press(kCompletionButton);
  player.Settle();
}

void SolveSmallSearch(GamePlayer& player) {
  const IntTaskMiniPanel* panel = player.level().interface().Find(InterfaceWidget_TaskMiniPanel);
  // The button is tested first, so the loop stops once the dialog is up even if hints remain.
  for (int step = 0; !player.CanPress(kCompletionButton) && !panel->HintCandidates().empty(); ++step) {
    if (step == kMostSteps) throw PlayFailure("The small search does not end");
    player.Press(panel->HintCandidates().front().front());
    player.Settle();
  }
  if (player.CanPress(kCompletionButton)) player.Press(kCompletionButton);
  player.Settle();
}

}  // namespace qm
