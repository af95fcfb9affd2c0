// Plays one mini-game by pointer, in its chapter's story or as its replay: what the fixtures of every
// chapter's mini-games have in common.
#pragma once

#include <string>
#include <utility>

#include "game/levels/common/replayable_place.h"
#include "game/levels/levels.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/saved_game.h"
#include "playtest/game/game_player.h"

namespace qm {

class MiniGamePlayer : public GamePlayer {
 public:
  // `story` is the chapter whose story the mini-game "mg_<base>" belongs to; the story's win leads to
  // `win_room`. The game begins in the mini-game.
  MiniGamePlayer(const Catalog& catalog, LevelId story, const std::string& base, Variant variant,
                 std::string win_room = {})
      : GamePlayer({}, catalog),
        chapter_(variant == Variant::kReplay ? LevelId::levelscr : story),
        id_(Cat(base, variant == Variant::kReplay ? kReplaySuffix : "")),
        win_room_(std::move(win_room)) {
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
  // The story's win leads to its room, the replay's to the mystery room.
  bool IsBackFromTheWin() {
    if (IsReplay()) return level().request().from == MenuEntry::mysteryroom;
    return CurrentRoom() == win_room_;
  }
  bool IsReplay() const { return chapter_ == LevelId::levelscr; }
  ProgressSet& Progress() { return level().saved.profile_data.Set(SetOf(chapter_)); }
  double Alpha(const std::string& node) { return scene().Props(Named(node)).alp; }

 private:
  LevelId chapter_;
  std::string id_;
  std::string win_room_;
};

}  // namespace qm
