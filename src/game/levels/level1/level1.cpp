// Chapter 1: from the crash in the crater to the chase down Lantern Lane.
#include "game/levels/common/story_chapter.h"
#include "game/levels/level1/places.h"
#include "game/levels/level1/puzzles.h"
#include "game/levels/level1/quest.h"
#include "game/levels/levels.h"

namespace qm {

// Fills the catalog with the makers of the chapter's items, rooms and mini-games, then with the
// function that starts the chapter. Each mini-game brings a second function beside its maker, such
// as WriteClimbDownStart.
void AddLevel1(Catalog& catalog) {
  catalog.AddPlace(LevelId::level1, "level1_inv", MakeLevel1Inv);
  catalog.AddPlace(LevelId::level1, "rm_crater", MakeCrater);
  AddMiniGame(catalog, LevelId::level1, "climbdown", MakeClimbDown, WriteClimbDownStart);
  AddMiniGame(catalog, LevelId::level1, "escape", MakeEscape, WriteEscapeStart);
  AddMiniGame(catalog, LevelId::level1, "makingshininglampbase", MakeLampBase, WriteLampBaseStart);
  catalog.AddPlace(LevelId::level1, "rm_mainstreet", MakeMainStreet);
  catalog.AddPlace(LevelId::level1, "rm_cellar", MakeCellar);
  catalog.AddPlace(LevelId::level1, "rm_yard", MakeYard);
  catalog.AddPlace(LevelId::level1, "rm_mastershouse", MakeMastersHouse);
  catalog.AddPlace(LevelId::level1, "rm_street", MakeStreet);
  catalog.AddPlace(LevelId::level1, "rm_lillyshouse", MakeLillysHouse);

  // This is just stored here: Level1Quest() is called when the stored function runs, not while the
  // catalog fills. The request is ignored. Room names carry their prefix in this list, as in
  // "mg_climbdown", while AddMiniGame() above is given "climbdown".
  catalog.levels[LevelId::level1] = [](Level& level, const LevelRequest&) {
    StartStoryChapter(
        level,
        {.room_names = {"rm_crater", "ho_inplane", "mg_climbdown", "rm_mainstreet", "ho_inkiosk", "rm_cellar",
                        "mg_escape", "rm_yard", "rm_mastershouse", "ho_story", "rm_street", "rm_lillyshouse",
                        "ho_botanicshop", "mg_makingshininglampbase"},
         .progress_names_room = Level1Quest()},
        "rm_crater");
  };
}

}  // namespace qm
