// Plays chapter 1 as a person would: it follows the hint records, travels by gates and the map, and leaves
// puzzles to their solvers. It reads the game's state, but changes it only through the pointer.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <set>

#include "playtest/game/game_player.h"

namespace qm {

struct WalkOptions {
  GameMode mode = GameMode::casual;
  // With a seed it chooses among the open steps, and whether to skip each film; else it takes the first.
  std::optional<unsigned> seed;
  bool skip_puzzles = false;
  bool restart_every_step = false;
  std::string shots_dir;  // Gets a picture after each step.
};

class Walker {
 public:
  explicit Walker(GamePlayer& player, WalkOptions options = {});

  // From a first boot, or from wherever the story stands, until the event is done.
  void WalkUntil(Name event);
  // To the chapter's end. Gives the summary, and fails if any event is left undone.
  std::string WalkChapter();

  // Answers tips, key tasks and conversations and sits through films, until the game waits for a move.
  void PassOverlays();
  bool IsDone(Name event);

  // Goes to the record's place and opens its view.
  void Approach(const HintRecord& record);

  // Called whenever a place, close-up or item view has been opened, with its name.
  std::function<void(const std::string&)> on_view;
  // Called before and straight after each move. True if it has played, so that the walker must think again.
  std::function<bool()> interrupt;

 private:
  struct Task {
    std::string event;
    HintRecord record;
  };

  std::vector<Task> OpenTasks();
  Task Choose();
  void Play(const Task& task);
  void Act(const Task& task);
  void CheckRestart(const Task& task);

  // In walker_moves.cpp.
  bool AnswerOverlay();
  void Touch(Name node);
  void Press(Name node);
  void ReachItem(Name item);
  void CloseViewsBut(const HintRecord& record);
  void TravelTo(const std::string& room);
  void Opened(const std::string& view);

  GamePlayer& player_;
  WalkOptions options_;
  std::mt19937 random_;
  std::set<std::string> open_before_;
  std::optional<bool> skips_film_;
  int steps_ = 0;
};

}  // namespace qm
