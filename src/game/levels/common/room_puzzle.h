// The shell of a puzzle that is played in a close-up: its buttons, its saved state and its win.
// Add one with StoryRoom::AddPuzzle; its constructor binds its pieces and describes `win`.
#pragma once

#include "game/levels/common/story_room.h"

namespace qm {

class RoomPuzzle : public Module {
 public:
  // It can be played once the event `opens_with` is done; from the start if that is empty.
  RoomPuzzle(StoryRoom& room, Spot& spot, Name name, Name opens_with);
  // Once all of these are done.
  RoomPuzzle(StoryRoom& room, Spot& spot, Name name, Names opens_with);

  // "win_<name>"
  const std::string& event() const { return event_; }
  // Brings the buttons in. For the row that opens the puzzle while its close-up is on screen.
  Step Begin();

  // Shows the solved puzzle for a moment, with input locked, and wins it.
  virtual void Skip();
  virtual void Reset();

 protected:
  // Takes the state from `saved`, or starts afresh if it is missing or unsound, and shows it.
  virtual void Restore(const Fields& saved) = 0;
  virtual void ShowSolved() = 0;

  Fields& Saved() const { return Entry(event_).fields; }
  // Plays `win_show` with input locked, then marks the win.
  void Win();

  Row& win;
  Steps win_show;

 private:
  bool IsPlayable() const;
  void ShowButtons(bool shown);

  std::string name_;
  std::string event_;
  std::vector<std::string> opens_with_;
  bool winning_ = false;
};

}  // namespace qm
