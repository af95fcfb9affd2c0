// The play-through bot: it works through the running chapter's quest at raised speed, one action a step.
// It presses and drags where it can and takes shortcuts where it cannot, so unlike `playtest walk` it does
// not prove that a chapter can be played. docs/developer-tools.md has its settings.
#pragma once

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/cheater/bot/bot_settings.h"
#include "game/cheater/bot/gate_tree.h"
#include "game/shared/module.h"

namespace qm {

class Notifier;

class Bot : public Module {
 public:
  // True when it did something, and the bot should only wait.
  using Handler = std::function<bool()>;

  explicit Bot(Level& level);
  ~Bot() override;

  void Init() override;

  void BotStart();
  void BotStop() { Stop(Outcome::kBrokenOff); }
  void Toggle();
  void BotRestartCurrentLevel();
  bool IsRunning() const { return BotStartNow_; }
  // Finds one object of the hidden-object scene on screen.
  void BotStepHo();

  // For a quest step that needs more than its hint record says. They are asked: before anything else; at the
  // step's place; before the step is given up; and when the game stays locked after it.
  void AddForceHandler(Name step, Handler func) { ForceHandler_events_[std::string(step)] = std::move(func); }
  void AddActionHandler(Name step, Handler func) {
    ActionHandler_events_[std::string(step)] = std::move(func);
  }
  void AddStackHandler(Name step, Handler func) { StackHandler_events_[std::string(step)] = std::move(func); }
  void AddLockHandler(Name step, Handler func) { LockHandler_events_[std::string(step)] = std::move(func); }

  void BotMouseDown(Point p) { scene.InjectPointerEvent(p, PointerEvent::kPress); }
  void BotMouseUp(Point p) { scene.InjectPointerEvent(p, PointerEvent::kRelease); }
  void BotMouseMove(Point p) { scene.InjectPointerEvent(p, PointerEvent::kMove); }
  void BotMouseLeave(Point p) { scene.InjectPointerEvent(p, PointerEvent::kLeave); }
  void BotMouseClick(Point p);
  void MoveAndClick(Point p);
  // Where a press reaches the node: its origin, or its input rectangle's centre if that leaves the origin
  // out.
  Point PressPoint(Name node) const;
  void BotMouseDragDrop(Point take, Point drop);

 private:
  enum class Outcome { kFinished, kBrokenOff };

  // How often the same name has come in a row.
  class Streak {
   public:
    // The length of the streak before this entry.
    int Enter(Name name);
    // Takes the last entry back.
    void Forgive() { length_ = std::max(length_ - 1, 0); }

   private:
    std::string name_;
    int length_ = 0;
  };

  // What every start empties.
  struct Run {
    Streak BotClickLoggerChain;
    Streak BotStepChain_log;
    std::set<std::string> BotNoHintSkips;
    std::vector<std::string> by_hand;  // The steps that it completed itself, in order.
    NameMap<int> BotTryTouch_touched;
    NameMap<int> BotTryObjUse_activator;
    std::string BotInvObjShowed;
    std::optional<std::pair<std::string, std::string>> last_hint;  // Place and step.
    int BotIsGameLocked_count = 0;
    int BotTryUsePlaceClickNow = 0;
    int BotStep_obj_in_transporter_steps = 0;
    int BotTryMakeScreenshot_stepCounter = 0;
  };

  // Start and stop (bot.cpp).
  void BotForceStart();
  void Stop(Outcome outcome);
  void StopAtGameEnd();
  void ReleaseGame();
  void BotLog(std::string_view text) const { HostLog(Cat("BotLog: ", text)); }
  // How much of the quest is done, and which steps the bot had to complete by hand.
  std::string Summary() const;
  void BotMakeScreenshot();
  void Delay(double seconds, Callback end);
  bool HasInput(Name node) const;
  static bool Execute(const NameMap<Handler>& handlers, Name step);
  bool ExecuteActionHandler(const std::string& step);

  // One step (bot_step.cpp). A step's name is empty when there is none.
  void BotStep();
  void Decide();
  void BotStepWait();
  void BotStepSkip(const std::string& step);
  void WaitOrSkip(bool acted, std::string_view complaint, const std::string& step);
  void FollowHint(const std::string& step, const HintRecord& record);
  void ActAtPlace(const std::string& step, const HintRecord& record);
  void ActWithoutHint(const std::string& step);
  void CloseCompletionDialog();
  bool WaitForHeldItem();
  bool BotIsGameLocked();
  Notifier* NotifierOut() const;
  bool LeaveRewardRoom();
  bool BotIsStepChainLocked(Name step);
  bool BotTryHint();
  bool BotTrySkipMg(Name step);
  void BotTryMakeScreenshot();
  void BotLock(bool state) { CustomLock(state, "bot_lock_now"); }
  std::string BotGetNextProgresName() const;
  std::string BotGetCurrentPlace() const;
  std::string PreviousOr(Name none) const {
    return std::string(Bot_prg_previous_.empty() ? none : Bot_prg_previous_);
  }

  // Clicks, drags and item use (bot_hands.cpp). Each answers whether it did something.
  bool BotTryObjClick(const std::string& obj_name, bool fake = false, std::string_view error_message = {});
  void BotTryObjClick_FindClickablePoint(Name name);
  void CallHandlers(Name name);
  void TryObjDragDrop(const std::string& item, const std::string& place);
  void Drop(const std::string& item, Point pointer, const std::function<Point()>& position);
  bool BotTryObjUse(const std::string& item, const std::string& place);
  bool BotTryUsePlaceClick(const std::string& place);
  bool BotInvObjShow(const std::string& item);
  bool BotIsObjDragNow(Name name) const;
  bool BotTryTouch();
  bool BotTrySmallSearch();
  bool FindOne(const std::vector<std::string>& objects);
  void BotToucherGetObjs(Name parent, std::vector<std::string>& found) const;

  // Travel (bot_travel.cpp). One hop; false when the bot is there.
  bool BotTryGoTo(const std::string& target, const HintRecord* record);
  void Hop(const std::string& from, const std::string& target, const std::string& opener);
  std::string GateOfHop(const std::string& from, const std::string& target, const std::string& opener);
  // Whether the next hop towards the place can be taken now. Inside a close-up or an item's view the first
  // hop is out of it, which is always open.
  bool IsWayOpen(const std::string& target);

  const BotSettings settings_;
  bool BotStartNow_ = false;     // The bot runs.
  bool BotStepNow_ = false;      // A step is running or scheduled.
  bool BotStepNowEnded_ = true;  // No step is running or has been broken off by a fault.
  std::string Bot_prg_previous_;
  Run run_;
  std::optional<GateTree> BotGateConnection_;
  NameMap<Handler> ForceHandler_events_, ActionHandler_events_, StackHandler_events_, LockHandler_events_;
  std::set<std::string> ExecuteActionHandler_clicker_;
};

}  // namespace qm
