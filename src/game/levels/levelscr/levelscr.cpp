// The replay chapter: the one scene or mini-game that was picked in the mystery room, with a small HUD.
// Each replay enters the catalog together with its original.
#include <algorithm>

#include "game/levels/common/widget_sets.h"
#include "game/levels/levels.h"
#include "game/levels/levelscr/replays.h"
#include "game/rules/game_modes.h"
#include "game/shared/common.h"
#include "game/shared/level.h"
#include "game/shared/saved_game.h"

namespace qm {
namespace {

ChapterTable ReplayTable() {
  ChapterTable game;
  const auto add = [&game](Name kind, Name base) {
    game.room_names.push_back(Cat(kind, base, kReplaySuffix));
    game.progress_names_room.push_back({Cat("win_", base, kReplaySuffix)});
  };
  for (const Name base : kReplayScenes)
    game.progress_names_room.push_back({Cat("opn_", base, kReplaySuffix)});
  for (const Name base : kReplayScenes) add("ho_", base);
  for (const Name base : kReplayMiniGames) add("mg_", base);
  return game;
}

void Start(Level& level, const LevelRequest& /*request*/) {
  AddReplayWidgets(level.interface());
  level.game = ReplayTable();
  // Only the replay picked can be opened: leaving it, won or not, goes back to the menu's mystery room, and
  // the mystery room here, where a replay left by closing the game resumes, plays the next by a new start.
  std::vector<std::string> picked;
  const std::string& room = level.saved.profile_data.Set(SetId::scr).common.currentroom;
  if (std::ranges::count(level.game.room_names, room) > 0) picked.push_back(room);
  level.common().LevelLoad("rm_mysteryroom", picked, {"rm_credits", "rm_mysteryroom"});
  level.game_modes().UpdatePerformanceMode();
  // Added last, it misses the saved charge and starts ready.
  if (level.common().GetCurrentRoom().starts_with("ho_")) AddReplayHintButton(level.interface());
}

}  // namespace

void AddLevelScr(Catalog& catalog) { catalog.levels[LevelId::levelscr] = Start; }

}  // namespace qm
