// Chapter 3: along the river to the cemetery, the iron zoo and the abandoned house, and down into the
// psychic's lair.
#include "game/levels/common/story_chapter.h"
#include "game/levels/level3/places.h"
#include "game/levels/level3/quest.h"
#include "game/levels/levels.h"

namespace qm {

void AddLevel3(Catalog& catalog) {
  catalog.AddPlace(LevelId::level3, "level3_inv", MakeLevel3Inv);
  catalog.AddPlace(LevelId::level3, "rm_psychicslair", MakePsychicsLair);
  catalog.AddPlace(LevelId::level3, "rm_treehouse", MakeTreeHouse);
  catalog.AddPlace(LevelId::level3, "rm_cemetery", MakeCemetery);
  catalog.AddPlace(LevelId::level3, "rm_river", MakeRiver);
  AddLevel3MiniGames(catalog);

  catalog.levels[LevelId::level3] = [](Level& level, const LevelRequest&) {
    StartStoryChapter(level,
                      {.room_names = {"rm_river", "ho_mill", "rm_cemetery", "rm_ironzoo", "rm_treehouse",
                                      "rm_abandonedhouse", "rm_psychicslair", "ho_stones", "mg_socketandplug",
                                      "ho_instoragecloset", "mg_oldclock", "mg_finale"},
                       .progress_names_room = Level3Quest()},
                      "rm_river");
  };
}

}  // namespace qm
