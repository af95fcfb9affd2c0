// Plays one of chapter 3's mini-games, in the story or as its replay. The story's way out leads to a room
// with the look of chapter 1's yard, standing in for the room that the mini-game belongs to.
#pragma once

#include "game/levels/bare_room.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/level3/quest.h"
#include "game/levels/mini_game_player.h"
#include "game/levels/quiet_menu.h"

namespace qm {

class ChapterThreePuzzle : public MiniGamePlayer {
 public:
  // `room` is the short name of the room that the mini-game is entered from: "abandonedhouse".
  ChapterThreePuzzle(const std::string& base, const std::string& room, Variant variant)
      : MiniGamePlayer(MakeCatalog(base, room), LevelId::level3, base, variant, "rm_" + room) {}

 private:
  static Catalog MakeCatalog(const std::string& base, const std::string& room) {
    Catalog catalog = CatalogWithQuietMenu(GameMode::advanced);
    AddBareRoom(catalog, room);
    catalog.levels[LevelId::level3] = [base, room_name = "rm_" + room](Level& level, const LevelRequest&) {
      StartStoryChapter(level,
                        {.room_names = {room_name, "mg_" + base}, .progress_names_room = Level3Quest()},
                        "mg_" + base);
    };
    return catalog;
  }
};

}  // namespace qm
