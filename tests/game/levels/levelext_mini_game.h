// Plays one of the bonus chapter's mini-games, in the story or as its replay. In the story it stands either
// among bare rooms with the look of chapter 1's, or beside the real room that it is entered from, stocked
// with what that room takes from rooms that are not loaded with it.
#pragma once

#include "game/levels/bare_room.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/item_stand_ins.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/mini_game_player.h"
#include "game/levels/quiet_menu.h"

namespace qm {

class BonusChapterPuzzle : public MiniGamePlayer {
 public:
  // Among bare rooms: `rooms` are their short names, the one that its gate leads back to first; the story's
  // win leads to `next_room`, one of them.
  BonusChapterPuzzle(const std::string& base, const std::vector<std::string>& rooms, std::string next_room,
                     Variant variant)
      : MiniGamePlayer(MakeCatalog(base, rooms, {}, {}), LevelId::levelext, base, variant,
                       std::move(next_room)),
        gate_room_("rm_" + rooms.front()) {}
  // Beside the real room that it is entered from, which its gate and the story's win lead back to.
  BonusChapterPuzzle(const std::string& base, const std::string& room, Variant variant,
                     const std::vector<std::string>& items)
      : MiniGamePlayer(MakeCatalog(base, {}, room, items), LevelId::levelext, base, variant, "rm_" + room),
        gate_room_("rm_" + room) {}

  // Out by the game's own gate, past whatever its room shows on the first visit, and back in.
  void LeaveAndComeBack() {
    Do(Cat("grm_%_", gate_room_.substr(std::size("rm_") - 1)));
    for (const Name dialog : {"obj_int_dialog_video_skip", "obj_int_dialog_task"}) {
      while (CanPress(dialog)) Do(std::string(dialog));
    }
    ComeBack();
  }

 private:
  // Either bare rooms or one real room, and the mini-game after them.
  static Catalog MakeCatalog(const std::string& base, const std::vector<std::string>& bare_rooms,
                             const std::string& real_room, const std::vector<std::string>& items) {
    Catalog catalog = CatalogWithQuietMenu(GameMode::advanced);
    StockBonusItems(catalog, items);
    std::vector<std::string> room_names;
    constexpr Name kLooks[] = {"yard", "cellar", "crater"};
    for (std::size_t at = 0; at < bare_rooms.size(); ++at) {
      AddBareRoom(catalog, bare_rooms[at], std::string(kLooks[at % std::size(kLooks)]));
      room_names.push_back("rm_" + bare_rooms[at]);
    }
    if (!real_room.empty()) room_names.push_back("rm_" + real_room);
    room_names.push_back("mg_" + base);
    catalog.levels[LevelId::levelext] = [room_names](Level& level, const LevelRequest&) {
      StartStoryChapter(level, {.room_names = room_names, .progress_names_room = LevelExtQuest()},
                        room_names.back());
    };
    return catalog;
  }

  std::string gate_room_;
};

}  // namespace qm
