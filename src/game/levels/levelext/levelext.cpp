// The bonus chapter: back in Quillmark, from the main street out past Vuviv's house and Ruzazo's to the old
// mine, the survivalists' camp and the quarters where Ruzazo is found. It is begun from the extras and keeps
// its progress apart from the story's.
#include "game/levels/common/story_chapter.h"
#include "game/levels/levelext/places.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/levels.h"

namespace qm {
namespace {

// The bonus chapter's coin notifier stands above the other reward buttons.
constexpr int kCoinsLayer = 33;

}  // namespace

void AddLevelExt(Catalog& catalog) {
  catalog.AddPlace(LevelId::levelext, "levelext_inv", MakeLevelExtInv);
  catalog.AddPlace(LevelId::levelext, "rm_mainstreetext", MakeMainStreetExt);
  catalog.AddPlace(LevelId::levelext, "rm_streetext", MakeStreetExt);
  catalog.AddPlace(LevelId::levelext, "rm_lillyhouseext", MakeLillyHouseExt);
  catalog.AddPlace(LevelId::levelext, "rm_ruzazohouseext", MakeRuzazoHouse);
  catalog.AddPlace(LevelId::levelext, "rm_comaroomext", MakeComaRoom);
  catalog.AddPlace(LevelId::levelext, "rm_bythemineentranceext", MakeByTheMineEntrance);
  catalog.AddPlace(LevelId::levelext, "rm_survivalscampext", MakeSurvivalsCamp);
  catalog.AddPlace(LevelId::levelext, "rm_temporarydtquartersext", MakeTemporaryQuarters);

  catalog.levels[LevelId::levelext] = [](Level& level, const LevelRequest&) {
    // A scene or mini-game stands after its host room, so where both write the same hint, the scene's stays.
    StartStoryChapter(
        level,
        {.room_names = {"rm_mainstreetext", "ho_inthetownhallext", "mg_tracingext", "rm_streetext",
                        "rm_lillyhouseext", "rm_ruzazohouseext", "rm_bythemineentranceext",
                        "rm_survivalscampext", "rm_temporarydtquartersext", "rm_comaroomext", "mg_stepsext",
                        "ho_hairdryeradjustmentext", "ho_sleepingbearext", "mg_amongrocksext", "ho_intentext",
                        "mg_openingsafeext"},
         .progress_names_room = LevelExtQuest()},
        "rm_mainstreetext", kCoinsLayer);
  };
}

}  // namespace qm
