/*
 * Starts a chapter in a fixed order: widgets, table and progress rules, then the inventory modules
 * and rooms, and last the modes, collectibles, tutorial and music.
 */
#include "game/levels/common/story_chapter.h"

#include "game/levels/common/widget_sets.h"
#include "game/rules/audio.h"
#include "game/rules/collectibles.h"
#include "game/rules/game_modes.h"
#include "game/rules/progress.h"
#include "game/rules/tutorial.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {

void StartStoryChapter(Level& level, ChapterTable game, Name first_room, int coins_layer) {
  AddStoryWidgets(level.interface(), coins_layer);
  // The table is moved into the level before the load, which takes the room names from there. Past
  // this line read `level.game`, since `game` has been moved from.
  level.game = std::move(game);
  level.progress().CheckPrgRules();
  // Before the load, so that the items' subscribers exist when the saved progress is replayed.
  level.InitLevelModules({Cat(ToString(level.request().level), "_inv")});
  level.common().LevelLoad(first_room, level.game.room_names,
                           {"rm_credits", "rm_collectibles2", "rm_collectibles", "rm_achievements"});

  level.game_modes().UpdatePerformanceMode();
  level.collectibles().Collectibles2Load();
  level.collectibles().SetCollectEventDone();
  level.collectibles().SetMorphEventDone();
  level.tutorial().TutorialSetParams();
  level.interface().KeyUpdate();
  level.audio().PlayMusEnv();
}

}  // namespace qm
