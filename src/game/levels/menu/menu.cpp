// The menu level: everything before and between the chapters.
#include "game/levels/common/widget_sets.h"
#include "game/levels/levels.h"
#include "game/levels/menu/places.h"
#include "game/rules/game_modes.h"
#include "game/shared/level.h"
#include "game/shared/start_up.h"

namespace qm {
namespace {

void Start(Level& level, const LevelRequest&) {
  AddMenuWidgets(level.interface());
  level.start_up().MenuLoad({"rm_intro", "rm_obb", "rm_menu", "rm_moregames", "rm_credits", "rm_sequel",
                             "rm_extra", "rm_achievements", "rm_collectibles2", "rm_collectibles",
                             "rm_mysteryroom"});
  level.game_modes().UpdatePerformanceMode();
  level.start_up().ProjectSet();
}

constexpr double kLookAheadSeconds = 0.5;

}  // namespace

// Works in two stages: the requests that can go out at once are made here, and the rest wait in a
// timer owned by the room.
void ReadyChapterAhead(const Place& room, LevelId chapter, const std::string& place, Name timer,
                       const Callback& first) {
  Level& level = room.level;
  level.LookAhead(place);
  level.ReadAhead(chapter);
  // The callback runs after this function has returned, so it copies the place's name and the
  // callback; the level is held by reference and must outlive the timer.
  room.DelayFunc(
      kLookAheadSeconds,
      [&level, place, first] {
        // The parameter defaults to an empty callback, which is skipped.
        if (first) first();
        level.LookAheadAtInterface();
        level.LookAhead(place);
      },
      room.name(), timer);
}

// Adds eight of the eleven rooms that Start loads; the achievements room and the two collectibles
// rooms join the same level through AddRewardRooms.
void AddMenu(Catalog& catalog) {
  catalog.levels[LevelId::menu] = Start;
  catalog.AddPlace(LevelId::menu, "rm_intro", MakeIntroRoom);
  catalog.AddPlace(LevelId::menu, "rm_menu", MakeMainMenu);
  catalog.AddPlace(LevelId::menu, "rm_credits", MakeCredits);
  catalog.AddPlace(LevelId::menu, "rm_extra", MakeExtras);
  catalog.AddPlace(LevelId::menu, "rm_mysteryroom", MakeMysteryRoom);
  catalog.AddPlace(LevelId::menu, "rm_obb", MakeExpansionRoom);
  catalog.AddPlace(LevelId::menu, "rm_sequel", MakeSneakPeek);
  catalog.AddPlace(LevelId::menu, "rm_moregames", MakeMoreGames);
}

}  // namespace qm
