// Plays one of the bonus chapter's mini-games, in the story, where its way out leads to its own room, or as
// its replay.
#pragma once

#include "game/levels/common/replayable_place.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/levelext/quest.h"
#include "game/levels/levelext_stand_ins.h"
#include "game/levels/levels.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/saved_game.h"
#include "platform/host.h"
#include "playtest/game/game_player.h"

namespace qm {

class BonusPuzzle : public GamePlayer {
 public:
  // `room` is the short name of the room that the mini-game is entered from, and `items` what that room
  // uses of rooms that are not loaded with it.
  BonusPuzzle(const std::string& base, const std::string& room, Variant variant,
              const std::vector<std::string>& items)
      : GamePlayer({}, MakeCatalog(base, room, items)),
        chapter_(variant == Variant::kReplay ? LevelId::levelscr : LevelId::levelext),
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
  // Out by the game's own gate, past whatever its room shows on the first visit, and back in.
  void LeaveAndComeBack() {
    Do(Cat("grm_%_", room_.substr(std::size("rm_") - 1)));
    for (const Name dialog : {"obj_int_dialog_video_skip", "obj_int_dialog_task"}) {
      while (CanPress(dialog)) Do(std::string(dialog));
    }
    ComeBack();
  }
  // The game closed and started again, straight back into the mini-game.
  void Reload() {
    Restart();
    Enter();
  }
  // The game closed and started again where the saved game stands.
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
  // The HUD's skip in the story; the replay has no such button, and is skipped from outside.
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
    if (IsReplay()) return level().request().from == MenuEntry::mysteryroom;
    return CurrentRoom() == room_;
  }
  bool IsReplay() const { return chapter_ == LevelId::levelscr; }
  double Alpha(const std::string& node) { return scene().Props(Named(node)).alp; }

 private:
  static Catalog MakeCatalog(const std::string& base, const std::string& room,
                             const std::vector<std::string>& items) {
    Catalog catalog = GameCatalog();
    AddLevelExt(catalog);
    StockBonusItems(catalog, items);
    catalog.levels[LevelId::menu] = [](Level& level, const LevelRequest&) {
      if (level.saved.ReadActiveProfile() != SavedGame::Read::kRead)
        level.host.profiles.CreateProfile("PLAYER");
      level.saved.Adopt();
      level.saved.profile_data.gamemode = GameMode::advanced;
    };
    catalog.levels[LevelId::levelext] = [base, room](Level& level, const LevelRequest&) {
      StartStoryChapter(level,
                        {.room_names = {"rm_" + room, "mg_" + base}, .progress_names_room = LevelExtQuest()},
                        "mg_" + base);
    };
    return catalog;
  }

  ProgressSet& Progress() {
    return level().saved.profile_data.Set(chapter_ == LevelId::levelscr ? SetId::scr : SetId::ext);
  }

  LevelId chapter_;
  std::string id_;
  std::string room_;
};

}  // namespace qm
