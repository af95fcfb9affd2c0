// Plays one of the bonus chapter's mini-games, in the story or as its replay. The rooms around it are bare
// rooms with the look of chapter 1's, standing in for the rooms that it is entered from and leads to.
#pragma once

#include "game/levels/bare_room.h"
#include "game/levels/common/replayable_place.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/levels.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/saved_game.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"

namespace qm {

class BonusChapterPuzzle : public GamePlayer {
 public:
  // `rooms` are the short names of the rooms around it, the one that its gate leads back to first; the
  // story's win leads to `next_room`, one of them.
  BonusChapterPuzzle(const std::string& base, const std::vector<std::string>& rooms, std::string next_room,
                     Variant variant)
      : GamePlayer({}, MakeCatalog(base, rooms)),
        chapter_(variant == Variant::kReplay ? LevelId::levelscr : LevelId::levelext),
        id_(Cat(base, variant == Variant::kReplay ? kReplaySuffix : "")),
        next_room_(std::move(next_room)) {
    Enter();
  }

  void Enter() {
    Progress().common.currentroom = "mg_" + id_;
    level().common().LevelSwitch(chapter_);
    Settle();
  }
  // Back into the mini-game after leaving it: without a reload in the story, from the mystery room's list
  // in the replay.
  void ComeBack() {
    if (IsReplay()) return Enter();
    level().common().GotoRoom("mg_" + id_);
    Settle();
  }
  // "%" stands for the game's id.
  std::string Named(std::string node) const {
    if (const auto at = node.find('%'); at != std::string::npos) node.replace(at, 1, id_);
    return node;
  }
  void Do(const std::string& node) {
    Press(Named(node));
    Settle();
  }
  // The HUD's skip in the story; the replay has no such button, and is skipped from outside. What the skip
  // plays is left to run.
  void Skip() {
    if (IsReplay()) {
      level().FindPlace("mg_" + id_)->Skip("win_" + id_);
    } else {
      level().interface().ButtonSkipReload(0);
      Press("obj_int_button_skip_button");
    }
  }
  ProgressEntry& Entry() { return Progress().entries["win_" + id_]; }
  Fields& Saved() { return Entry().fields; }
  bool IsBackFromTheWin() {
    if (IsReplay()) return level().request().from == MenuEntry::mysteryroom;
    return CurrentRoom() == next_room_;
  }
  bool IsReplay() const { return chapter_ == LevelId::levelscr; }
  ProgressSet& Progress() { return level().saved.profile_data.Set(IsReplay() ? SetId::scr : SetId::ext); }

 private:
  static Catalog MakeCatalog(const std::string& base, const std::vector<std::string>& rooms) {
    Catalog catalog = GameCatalog();
    AddLevelExt(catalog);
    std::vector<std::string> room_names;
    constexpr Name kLooks[] = {"yard", "cellar", "crater"};
    for (std::size_t at = 0; at < rooms.size(); ++at) {
      AddBareRoom(catalog, rooms[at], std::string(kLooks[at % std::size(kLooks)]));
      room_names.push_back("rm_" + rooms[at]);
    }
    room_names.push_back("mg_" + base);
    catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
      if (level.saved.ReadActiveProfile() != SavedGame::Read::kRead)
        level.host.profiles.CreateProfile("PLAYER");
      level.saved.Adopt();
      level.saved.profile_data.gamemode = GameMode::advanced;
    };
    catalog.levels[LevelId::levelext] = [room_names](Level& level, const LevelRequest&) {
      StartStoryChapter(level, {.room_names = room_names, .progress_names_room = LevelExtQuest()},
                        room_names.back());
    };
    return catalog;
  }

  LevelId chapter_;
  std::string id_;
  std::string next_room_;
};

}  // namespace qm
