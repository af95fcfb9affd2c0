#include "game/levels/common/mini_game_scene.h"

#include <utility>

#include "game/rules/achievements.h"
#include "game/rules/audio.h"
#include "game/rules/gates.h"
#include "game/rules/mini_games.h"
#include "game/shared/common.h"

namespace qm {

MiniGameScene::MiniGameScene(Level& level, Variant variant, const Facts& facts)
    : ReplayablePlace(level, variant, "mg_", facts.base), facts_(facts) {}

void MiniGameScene::Init() {
  BindHandlers();
  if (IsReplay()) {
    LeadExitToMysteryRoom(facts_.room);
  } else {
    InitStoryRole();
  }
  const Callback show_won = [this] {
    if (entry().done) ShowWon();
  };
  AddSubscriber(win_event(), show_won, name());
}

void MiniGameScene::PreOpen() {
  if (!facts_.own_music) audio().PlayMusEnv("common/audio/aud_mg_mus", /*loop=*/true);
  if (!IsPlayable()) return;
  if (!entry().start) Saved().Clear();  // A replay that was won before may have left its state behind.
  Restore(Saved());
}

void MiniGameScene::Open() {
  if (IsPlayable()) {
    Begin();
    // Where a win leads gets ready while the puzzle is played.
    if (!IsReplay() && !facts_.next_room.empty()) gates().PrepareWay(facts_.next_room);
  }
  OnEnter();
}

void MiniGameScene::PreClose() {
  if (IsPlayable()) mini_games().MiniGameHide(id());
}

void MiniGameScene::Close() {
  OnLeave();
  // The win's own piece plays out, and the rotation follows it by itself.
  if (std::exchange(win_cue_playing_, false)) return;
  audio().PlayMusEnv();
}

void MiniGameScene::Reset(Name /*event*/) {
  Saved().Clear();
  Restore(Saved());
}

bool MiniGameScene::IsPlayable() const { return !entry().done && (IsReplay() || IsOpened()); }

bool MiniGameScene::IsOpened() const { return facts_.opens_with.empty() || IsEventDone(facts_.opens_with); }

void MiniGameScene::Begin() { mini_games().MiniGameShow(facts_.start_sound ? Name(id()) : Name()); }

void MiniGameScene::Win() {
  Lock(false);
  mini_games().MiniGameHide(id());
  SetEventDone(win_event());
  CallEventHandler(win_event());
  // A replay's win is silent and goes straight back to the mystery room, unless it is the story's own.
  const bool as_story = !IsReplay() || facts_.replay_counts_win;
  if (as_story) achievements().PassingMgWin(id());
  if (as_story && !facts_.win_cue.empty()) {
    audio().PlayMusEnv(facts_.win_cue);
    win_cue_playing_ = true;
  }
  if (IsReplay()) {
    common().LevelSwitch(MenuEntry::mysteryroom);
  } else if (!facts_.next_room.empty()) {
    GotoRoom(facts_.next_room);
  }
}

void AddMiniGame(Catalog& catalog, LevelId chapter, Name base, MakeReplayablePlace make,
                 WriteStartState start) {
  AddWithReplay(catalog, chapter, "mg_", base, make).reset_record = [start](ProgressEntry& entry) {
    start(entry.fields);
  };
}

}  // namespace qm
