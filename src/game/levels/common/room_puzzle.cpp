/*
 * Ties a puzzle to the close-up that it is played in. The constructor hooks into the spot's
 * opening and closing, to restore the saved state and to bring the buttons in and out. Skip and a
 * solved puzzle both end in Win, which plays win_show under the lock and then finishes the row.
 */
#include "game/levels/common/room_puzzle.h"

#include <algorithm>
#include <utility>

#include "game/rules/achievements.h"
#include "game/rules/mini_games.h"
#include "platform/host.h"

namespace qm {

RoomPuzzle::RoomPuzzle(StoryRoom& room, Spot& spot, Name name, Name opens_with)
    : RoomPuzzle(room, spot, name, opens_with.empty() ? Names{} : Names{opens_with}) {}

RoomPuzzle::RoomPuzzle(StoryRoom& room, Spot& spot, Name name, Names opens_with)
    : Module(room.level),
      win(room.When(Cat("win_", name), spot)),
      name_(name),
      event_(Cat("win_", name)),
      opens_with_(opens_with.begin(), opens_with.end()) {
  spot.PreOpen.emplace_back([this] {
    // This runs even before the opening events are done, so the pieces show their state while the
    // buttons stay away.
    if (!IsEventDone(event_)) Restore(Saved());
    if (IsPlayable()) ShowButtons(true);
  });
  spot.PreClose.emplace_back([this] {
    if (IsPlayable()) ShowButtons(false);
  });
}

bool RoomPuzzle::IsPlayable() const {
  return std::ranges::all_of(opens_with_, [this](Name event) { return IsEventDone(event); }) &&
         !IsEventDone(event_);
}

Step RoomPuzzle::Begin() {
  return [this] {
    if (IsPlayable()) ShowButtons(true);
  };
}

void RoomPuzzle::ShowButtons(bool shown) {
  shown ? mini_games().MiniGameShow(name_) : mini_games().MiniGameHide(name_);
  host.display.SetTouchDragMode(!shown);
}

void RoomPuzzle::Skip() {
  constexpr double kShowSolvedSeconds = 0.8;
  if (winning_) return;
  ShowSolved();
  RunLocked(*this, {steps::Wait(kShowSolvedSeconds)}, [this] { Win(); });
}

void RoomPuzzle::Reset() {
  if (winning_) return;
  Saved().Clear();
  Restore(Saved());
}

void RoomPuzzle::Win() {
  // The flag is never lowered again, so a second call does nothing, and Skip and Reset are refused
  // from here on.
  if (std::exchange(winning_, true)) return;
  RunLocked(*this, win_show, [this] {
    // The buttons go here because PreClose hides them only while the puzzle is still unwon.
    ShowButtons(false);
    win.Finish();
    achievements().PassingMgWin(name_);
  });
}

}  // namespace qm
