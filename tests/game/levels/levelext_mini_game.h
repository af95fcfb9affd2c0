// Plays one of the bonus chapter's mini-games, in the story or as its replay. In the story it stands either
// among bare rooms with the look of chapter 1's, or beside the real room that it is entered from, stocked
// with what that room takes from rooms that are not loaded with it.
#pragma once

#include "game/levels/bare_room.h"
#include "game/levels/common/replayable_place.h"
#include "game/levels/common/story_chapter.h"
#include "game/levels/item_stand_ins.h"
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
  // Among bare rooms: `rooms` are their short names, the one that its gate leads back to first; the story's
  // win leads to `next_room`, one of them.
  BonusChapterPuzzle(const std::string& base, const std::vector<std::string>& rooms, std::string next_room,
                     Variant variant)
      : GamePlayer({}, MakeCatalog(base, rooms, {}, {})),
        chapter_(ChapterOf(variant)),
        id_(IdOf(base, variant)),
        gate_room_("rm_" + rooms.front()),
        next_room_(std::move(next_room)) {
    Enter();
  }
  // Beside the real room that it is entered from, which its gate and the story's win lead back to.
  BonusChapterPuzzle(const std::string& base, const std::string& room, Variant variant,
                     const std::vector<std::string>& items)
      : GamePlayer({}, MakeCatalog(base, {}, room, items)),
        chapter_(ChapterOf(variant)),
        id_(IdOf(base, variant)),
        gate_room_("rm_" + room),
        next_room_(gate_room_) {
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
    Do(Cat("grm_%_", gate_room_.substr(std::size("rm_") - 1)));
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
  // The story's win leads to its next room, the replay's to the mystery room.
  bool IsBackFromTheWin() {
    if (IsReplay()) return level().request().from == MenuEntry::mysteryroom;
    return CurrentRoom() == next_room_;
  }
  bool IsReplay() const { return chapter_ == LevelId::levelscr; }
  ProgressSet& Progress() { return level().saved.profile_data.Set(IsReplay() ? SetId::scr : SetId::ext); }
  double Alpha(const std::string& node) { return scene().Props(Named(node)).alp; }

 private:
  static LevelId ChapterOf(Variant variant) {
    return variant == Variant::kReplay ? LevelId::levelscr : LevelId::levelext;
  }
  static std::string IdOf(const std::string& base, Variant variant) {
    return Cat(base, variant == Variant::kReplay ? kReplaySuffix : "");
  }
  // Either bare rooms or one real room, and the mini-game after them.
  static Catalog MakeCatalog(const std::string& base, const std::vector<std::string>& bare_rooms,
                             const std::string& real_room, const std::vector<std::string>& items) {
    Catalog catalog = GameCatalog();
    StockBonusItems(catalog, items);
    std::vector<std::string> room_names;
    constexpr Name kLooks[] = {"yard", "cellar", "crater"};
    for (std::size_t at = 0; at < bare_rooms.size(); ++at) {
      AddBareRoom(catalog, bare_rooms[at], std::string(kLooks[at % std::size(kLooks)]));
      room_names.push_back("rm_" + bare_rooms[at]);
    }
    if (!real_room.empty()) room_names.push_back("rm_" + real_room);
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
  std::string gate_room_;
  std::string next_room_;
};

}  // namespace qm
