/*
 * Pairs puzzle and search events with the functions that win them by pointer. Walker::Act looks up
 * a task's event here and, when nothing is found, plays the task from its hint record, while
 * WinSelectedReplay takes a missing entry as a failure. An entry therefore decides both how an
 * event is played in the story and whether its replay can be won.
 */
#include "playtest/game/solvers.h"

#include <map>

#include "playtest/game/amongrocks_solver.h"
#include "playtest/game/aquarium_solver.h"
#include "playtest/game/behindglass_solver.h"
#include "playtest/game/bells_solver.h"
#include "playtest/game/climbdown_solver.h"
#include "playtest/game/controlpanel_solver.h"
#include "playtest/game/engraving_solver.h"
#include "playtest/game/escape_solver.h"
#include "playtest/game/finale_solver.h"
#include "playtest/game/item_puzzle_solvers.h"
#include "playtest/game/kiosk_solver.h"
#include "playtest/game/lampbase_solver.h"
#include "playtest/game/lillyshouse_solvers.h"
#include "playtest/game/memorywall_solver.h"
#include "playtest/game/mill_solver.h"
#include "playtest/game/motorbike_solver.h"
#include "playtest/game/oldclock_solver.h"
#include "playtest/game/openingsafe_solver.h"
#include "playtest/game/phonebooth_solver.h"
#include "playtest/game/search_solver.h"
#include "playtest/game/socketandplug_solver.h"
#include "playtest/game/springs_solver.h"
#include "playtest/game/stepsext_solver.h"
#include "playtest/game/stones_solver.h"
#include "playtest/game/street_solvers.h"
#include "playtest/game/tracingext_solver.h"
#include "playtest/game/well_solver.h"

namespace qm {

// The match is on the whole name, so WinSelectedReplay puts "win_" before the place's object name
// and cuts it at the last "_scr"; the story's event and its replay then share one entry.
// Walker::Act tries the skip button only for events found here.
Solver FindSolver(Name event) {
  // Several scenes share a solver, which is handed nothing but the player and must tell from the
  // game which scene is open. An entry must convert to a plain function pointer, so SolveKiosk,
  // which takes a second argument, is wrapped in a lambda that fixes it and captures nothing. A
  // name listed twice would still compile, with just one of its entries kept.
  const std::map<Name, Solver> solvers{
      {"win_inplane", SolveHiddenObjectScene},
      {"win_insorting", SolveHiddenObjectScene},
      {"win_intruck", SolveHiddenObjectScene},
      {"win_truck", SolveHiddenObjectScene},
      {"win_engraving", SolveEngraving},
      {"win_behindglass", SolveBehindGlass},
      {"win_controlpanel", SolveControlPanel},
      {"win_climbdown", SolveClimbDown},
      {"win_car", SolveSmallSearch},
      {"win_kiosk", [](GamePlayer& player) { SolveKiosk(player, Release::kAtRest); }},
      {"win_inkiosk", SolveHiddenObjectScene},
      {"win_escape", SolveEscape},
      {"win_aquarium", SolveAquarium},
      {"win_story", SolveHiddenObjectScene},
      {"win_dron", SolveDron},
      {"win_scooter", SolveSmallSearch},
      {"win_boardofhonor", SolveSmallSearch},
      {"win_mailbox", SolveMailbox},
      {"win_tapnumbers", SolveTapNumbers},
      {"win_greenhouse", SolveGreenhouse},
      {"win_botanicshop", SolveHiddenObjectScene},
      {"win_chest", SolveChest},
      {"win_makingshininglampbase", SolveLampBase},
      {"win_phonebooth", SolvePhoneBooth},
      {"win_balcony", SolveSmallSearch},
      {"win_motorbike", SolveMotorbike},
      {"win_memorywall", SolveMemoryWall},
      {"win_springs", SolveSprings},
      {"win_bells", SolveBells},
      {"win_brotherlycrypt", SolveSmallSearch},
      {"win_brokenmetaldetector", SolveMetalDetector},
      {"win_fishermanbasket", SolveFishermanBasket},
      {"win_automaton", SolveSmallSearch},
      {"win_mill", SolveMill},
      {"win_stones", SolveStones},
      {"win_instoragecloset", SolveHiddenObjectScene},
      {"win_finale", SolveFinale},
      {"win_oldclock", SolveOldClock},
      {"win_socketandplug", SolveSocketAndPlug},
      {"win_wellext", SolveWell},
      {"win_laptopext", SolveSmallSearch},
      {"win_amongrocksext", SolveAmongRocks},
      {"win_openingsafeext", SolveOpeningSafe},
      {"win_stepsext", SolveStepsExt},
      {"win_tracingext", SolveTracingExt},
      {"win_inthetownhallext", SolveHiddenObjectScene},
      {"win_intentext", SolveHiddenObjectScene},
      {"win_sleepingbearext", SolveHiddenObjectScene},
      {"win_hairdryeradjustmentext", SolveHiddenObjectScene},
  };
  const auto found = solvers.find(event);
  // The pointer is copied out, so it stays good after the table is gone.
  return found == solvers.end() ? nullptr : found->second;
}

}  // namespace qm
