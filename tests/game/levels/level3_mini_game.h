// Plays one of chapter 3's mini-games, in the story or as its replay. The story's way out leads to a room
// with the look of chapter 1's yard, standing in for the room that the mini-game belongs to.
#pragma once

#include "game/levels/bare_room.h"
#include "game/levels/common/replayable_place.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/level3/quest.h"
#include "game/levels/levels.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/saved_game.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"

namespace qm {

class ChapterThreePuzzle : public GamePlayer {
 public:
  // `room` is the short name of the room that the mini-game is entered from: "abandonedhouse".
  ChapterThreePuzzle(const std::string& base, const std::string& room, Variant variant)
      : GamePlayer({}, MakeCatalog(base, room)),
        chapter_(variant == Variant::kReplay ? LevelId::levelscr : LevelId::level3),
        id_(Cat(base, variant == Variant::kReplay ? kReplaySuffix : "")),
        room_("rm_" + room) {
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
  // Starts the game again and goes on where the saved game stands.
  void Continue() {
    Restart();
    level().common().LevelSwitch(chapter_);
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
  // The story's win leads to the mini-game's room, the replay's to the mystery room.
  bool IsBackFromTheWin() {
    if (chapter_ == LevelId::levelscr) return level().request().from == MenuEntry::mysteryroom;
    return CurrentRoom() == room_;
  }
  bool IsReplay() const { return chapter_ == LevelId::levelscr; }

 private:
  static Catalog MakeCatalog(const std::string& base, const std::string& room) {
    Catalog catalog = GameCatalog();
    const std::string room_name = "rm_" + room;
    AddBareRoom(catalog, room);
    catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
      if (level.saved.ReadActiveProfile() != SavedGame::Read::kRead)
        level.host.profiles.CreateProfile("PLAYER");
      level.saved.Adopt();
      level.saved.profile_data.gamemode = GameMode::advanced;
    };
    catalog.levels[LevelId::level3] = [base, room_name](Level& level, const LevelRequest&) {
      StartStoryChapter(level,
                        {.room_names = {room_name, "mg_" + base}, .progress_names_room = Level3Quest()},
                        "mg_" + base);
    };
    return catalog;
  }

  ProgressSet& Progress() {
    return level().saved.profile_data.Set(chapter_ == LevelId::levelscr ? SetId::scr : SetId::std);
  }

  LevelId chapter_;
  std::string id_;
  std::string room_;
};

}  // namespace qm
