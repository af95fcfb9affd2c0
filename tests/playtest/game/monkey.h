// Looks for dead ends: breaks into a walk of a chapter with bursts of random presses, drags and restarts, at
// any moment, and then leaves the walker to go on from wherever that has led.
#pragma once

#include "playtest/game/walker.h"

namespace qm {

class Monkey {
 public:
  // It makes at most `steps` random moves, spread over the chapter. Each is told to `trace`, if there is one.
  Monkey(GamePlayer& player, const WalkOptions& options, int steps, std::ostream* trace = nullptr);

  // To the chapter's end, though optional events may be missed. Gives the summary.
  std::string PlayChapter();

 private:
  bool Interrupt();
  void MakeMove();
  void Recover();
  bool LeaveOverlay();
  bool InChapter();

  int Below(std::size_t limit);
  Point AnyPoint();
  Point AnyControl(Name below);
  void Trace(Name move, Point point);

  GamePlayer& player_;
  const WalkedChapter& chapter_;
  Walker walker_;
  std::mt19937 random_;
  std::ostream* trace_;
  int steps_;
  int made_ = 0;
};

}  // namespace qm
