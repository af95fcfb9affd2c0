// Chapter 2: down the mine, through the mail office and the mineral factory, to the backyard and the river.
#include "game/levels/common/story_chapter.h"
#include "game/levels/level2/places.h"
#include "game/levels/level2/quest.h"
#include "game/levels/levels.h"

namespace qm {

// Registers the chapter's inventory and rooms with the catalog by name, then stores the function
// that starts the chapter. Nothing is built here: the catalog gets the makers, and the quest table
// is created only when the stored function runs.
void AddLevel2(Catalog& catalog) {
  catalog.AddPlace(LevelId::level2, "level2_inv", MakeLevel2Inv);
  // The glass case returns to this room by the same string, so a rename has to be made in both
  // places.
  catalog.AddPlace(LevelId::level2, "rm_mail", MakeMail);
  catalog.AddPlace(LevelId::level2, "rm_minerlane", MakeMinerLane);
  catalog.AddPlace(LevelId::level2, "rm_backyard", MakeBackyard);
  catalog.AddPlace(LevelId::level2, "rm_mineralfactory", MakeMineralFactory);
  catalog.AddPlace(LevelId::level2, "rm_nearmineentrance", MakeNearMineEntrance);

  catalog.AddPlace(LevelId::level2, "rm_controlroom", MakeControlRoom);
  // The request is ignored, so its contents cannot change the arguments passed below.
  catalog.levels[LevelId::level2] = [](Level& level, const LevelRequest&) {
    StartStoryChapter(level,
                      {.room_names = {"rm_nearmineentrance", "ho_truck", "rm_minerlane", "rm_mail",
                                      "ho_insorting", "rm_mineralfactory", "rm_controlroom", "rm_backyard",
                                      "mg_behindglass", "mg_engraving", "mg_controlpanel", "ho_intruck"},
                       .progress_names_room = Level2Quest()},
                      "rm_nearmineentrance");
  };
}

}  // namespace qm
