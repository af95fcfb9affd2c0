/*
 * Shows and hides the puzzle buttons and carries their charges between visits in the puzzle's
 * "win_" progress entry. MiniGameShow creates the charges at the first start and loads them into
 * the buttons; SaveCharges reads them back, on its own or through MiniGameHide.
 */
#include "game/rules/mini_games.h"

#include "game/rules/achievements.h"
#include "game/rules/hud_actions.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"

namespace qm {
namespace {

bool HasPuzzleHelp(Name name) { return Contains(name, "superpuzzle"); }

}  // namespace

bool MiniGames::MiniGameShow(Name given) {
  if (!given.empty()) PlaySfx("common/audio/aud_start_mmg");
  const std::string name = given.empty() ? room().CurrentShortName() : std::string(given);
  achievements().PassingMgStart(name);
  // Must be set before ButtonInfo_Show below, which takes the name of the rules text from it.
  current_mg_ = name;

  ProgressEntry& entry = Entry("win_" + name);
  const bool first = !entry.start;
  if (first) {
    entry.start = true;
    entry.skiptimer = 1;
    if (HasPuzzleHelp(name)) entry.puzzletimer = 1;
  }
  interface().ButtonHintHide();
  interface().ButtonInfoShow();
  interface().ButtonResetShow();
  interface().ButtonSkipShow();
  hud_actions().ButtonInfo_Show();
  interface().ButtonSkipReload(entry.skiptimer.value_or(0));
  if (HasPuzzleHelp(name)) interface().PuzzleHelpReload(entry.puzzletimer.value_or(0));
  return first;
}

bool MiniGames::MiniGameHide(Name given) {
  const std::string name = given.empty() ? room().CurrentShortName() : std::string(given);
  achievements().PassingMgStop(name);
  // For a puzzle not begun or already won this leaves the buttons and current_mg_ as they are,
  // which is why hiding has to come before the win is marked.
  if (!SaveCharges(name)) return false;
  interface().ButtonInfoHide();
  interface().ButtonResetHide();
  interface().ButtonSkipHide();
  interface().ButtonHintShow();
  current_mg_.reset();
  return true;
}

bool MiniGames::SaveCharges(Name name) {
  ProgressEntry& entry = Entry(Cat("win_", name));
  if (!entry.start || entry.done) return false;
  entry.skiptimer = interface().ButtonSkipGetTime();
  if (HasPuzzleHelp(name)) entry.puzzletimer = interface().PuzzleHelpGetTime();
  return true;
}

}  // namespace qm
