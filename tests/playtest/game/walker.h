// Plays the story as a person would: it follows the hint records, travels by gates and the map, and leaves
// puzzles to their solvers. It reads the game's state, but changes it only through the pointer.
#pragma once

#include <functional>
#include <optional>
#include <random>
#include <set>

#include "playtest/game/chapters.h"
#include "playtest/game/game_player.h"
#include "playtest/game/solvers.h"

namespace qm {

struct WalkOptions {
  LevelId chapter = LevelId::level1;  // The chapter that is walked; the story is played up to it first.
  GameMode mode = GameMode::casual;
  // With a seed it chooses among the open steps, and whether to skip each film; else it takes the first.
  std::optional<unsigned> seed;
  bool skip_puzzles = false;
  bool restart_every_step = false;  // In the walked chapter.
  // Leaves each puzzle of the walked chapter once half done, by its way out or by closing the game, and comes
  // back.
  bool leave_puzzles = false;
  std::string shots_dir;  // Gets a picture after each step.
};

class Walker {
 public:
  explicit Walker(GamePlayer& player, WalkOptions options = {});

  // From a first boot, or from wherever the story stands, until the event is done; through the chapters
  // before its own.
  void WalkUntil(Name event);
  // Through the options' chapter, to the switch at its end. Gives the summary, and fails if any event is left
  // undone or the story is not left at the next chapter's first room.
  std::string WalkChapter();
  // From a first boot through every chapter of the story that the game has. At each hand-over the game is
  // closed and continued, which must open the next chapter's first room. Gives a summary line for each
  // chapter.
  std::string WalkStory();
  // From the menu of a won story, through the bonus chapter to the menu. Gives its summary.
  std::string WalkBonusChapter();

  // Answers tips, key tasks and conversations and sits through films, until the game waits for a move.
  void PassOverlays();
  // True while a window that the walker answers is up.
  bool IsAsked();
  bool IsDone(Name event);

  // Goes to the record's place and opens its view.
  void Approach(const HintRecord& record);

  // Called whenever a place, close-up or item view has been opened, with its name.
  std::function<void(const std::string&)> on_view;
  // Called when a step is done and the game waits for the next move, with the step's event.
  std::function<void(const std::string&)> on_step;
  // Called just before the walker acts on a record, with the view it needs open.
  std::function<void(const HintRecord&)> before_act;
  // Called before and straight after each move. True if it has played, so that the walker must think again.
  std::function<bool()> interrupt;

 private:
  std::set<std::string> left_midway_;  // The puzzles left half done so far.
  // Where the story ends.
  static constexpr Name kCredits = "rm_credits";
  struct Task {
    std::string event;
    HintRecord record;
  };

  const WalkedChapter& Chapter();
  void WalkInChapter(Name event);
  void ReachNextChapter(const WalkedChapter& passed);
  void WatchTheCredits();
  void Solve(const Solver& solver, const Task& task);
  void LeaveMidway(const Task& task);
  std::vector<Task> OpenTasks();
  Task Choose();
  void Play(const Task& task);
  void Act(const Task& task);
  void CheckRestart(const Task& task);
  // The puzzle whose win the task is stands on the screen.
  bool IsOnItsScreen(const Task& task);
  // Closes the game and continues the chapter being played.
  void RestartAndContinue();
  void RequireNotice(Name notice);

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
