#include "game/cheater/bot/bot.h"

#include <algorithm>
#include <cstdlib>

#include "game/cheater/bot/botcontroller_impl.h"
#include "game/rules/hints.h"
#include "game/rules/timers.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/messages.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

// Holds the bot's timers, which must not outlive it.
constexpr Name kTimers = "obj_bot_timers";
constexpr double kAutomaticStartSeconds = 0.5;
constexpr int kKeyCodeBeforeF1 = 111;

}  // namespace

int Bot::Streak::Enter(Name name) {
  if (name != name_) {
    name_ = name;
    length_ = 0;
  }
  return length_++;
}

Bot::Bot(Level& level) : Module(level), settings_(host.config) {}

Bot::~Bot() {
  if (BotStartNow_) ReleaseGame();
  if (settings_.BOT_START > 0) scene.StopTween(DevHighlightNode, Channel::none);
  if (scene.Exists(kTimers)) scene.DestroySceneNode(kTimers);
}

void Bot::Init() {
  scene.CreateSceneNode(kTimers, NodeKind::obj);
  scene.SetNodeParent(kTimers, kSharedTimers);
  AddChapterHandlers(*this);

  // A chapter ends by handing over to the next one or to the menu; the run ends with it, or it would go on
  // into a chapter that it was not asked to play, or begin all over again from the menu.
  Subscribe<RecordStoringEvent>([this](const auto&) {
    if (!BotStartNow_ || !level.next() || level.next()->level == level.request().level) return;
    const auto is_left = [this](const QuestRow& row) {
      return hints().Find(row.event) && !IsEventDone(row.event);
    };
    std::ranges::any_of(level.game.progress_names_room, is_left) ? BotStop() : StopAtGameEnd();
  });

  if (settings_.BOT_START > 0) {
    scene.TweenProperty(DevHighlightNode, Channel::none,
                        {{0, kLinear, 0}, {kAutomaticStartSeconds, kLinear, 0}}, [this] { BotForceStart(); });
  }
}

void Bot::BotForceStart() {
  if (!common().GetCurrentRoom().empty()) {
    BotStart();
  } else if (level.request().from == MenuEntry::boot) {
    bus.BusSend(DevKeyEvent{kKeyCodeBeforeF1 + static_cast<int>(settings_.BOT_START)});
  } else {
    // The jump has led back to the menu: this build lacks the chapter.
    BotStop();
  }
}

void Bot::BotStart() {
  if (BotStartNow_ || BotStepNow_) return;
  interface().InventoryAutoHideSet(false);
  BotGateConnection_.emplace(level.game, [this](Name gate) { return scene.Exists(gate); });
  common().LogTrace(BotGateConnection_->Describe());
  run_ = {};
  BotStartNow_ = true;
  host.dev.SetBotSpeedMode(true, settings_.BOT_SPEED);
  common().LogTrace(Cat("BotStart ", host.dev.GetBotSpeedMode(), " ", common().GetCurrentRoom()));
  // No item is to be left hanging on the pointer between the bot's presses.
  scene.SuppressDrags(true);
  BotStep();
}

void Bot::Stop(Outcome outcome) {
  BotLog("BotStop");
  BotLog(Summary());
  BotStartNow_ = false;
  BotMakeScreenshot();
  ReleaseGame();
  if (settings_.BOT_START <= 0) return;
  outcome == Outcome::kFinished ? host.dev.DebugExit() : host.ExitApplication(EXIT_FAILURE);
}

void Bot::StopAtGameEnd() {
  BotLog(
      Cat("BotStep: игра кончилась, последний удачный шаг выполнен для прогресса '", PreviousOr("nil"), "'"));
  Stop(Outcome::kFinished);
}

void Bot::ReleaseGame() {
  scene.SuppressDrags(false);
  host.dev.SetBotSpeedMode(false);
}

void Bot::Toggle() {
  const bool step_broke_off = BotStartNow_ && BotStepNow_ && !BotStepNowEnded_;
  if (step_broke_off) BotStartNow_ = BotStepNow_ = false;
  BotStartNow_ ? BotStop() : BotStart();
}

void Bot::BotRestartCurrentLevel() {
  const LevelId chapter = profile_data.CurrentSet().common.chapter;
  BotStop();
  common().LevelSwitch(chapter);
}

std::string Bot::Summary() const {
  const auto& rows = level.game.progress_names_room;
  const auto done =
      std::ranges::count_if(rows, [this](const QuestRow& row) { return IsEventDone(row.event); });
  std::string text = Cat("BotSummary: ", done, " of ", rows.size(), " quest steps done, ",
                         run_.by_hand.size(), " of them by hand");
  for (const std::string& step : run_.by_hand) text += " " + step;
  text += "; left:";
  for (const QuestRow& row : rows) {
    if (!IsEventDone(row.event)) text += " " + row.event;
  }
  return text;
}

void Bot::BotMakeScreenshot() { bus.BusSend(TakeScreenshotCommand{}); }

void Bot::Delay(double seconds, Callback end) { DelayFunc(seconds, std::move(end), kTimers); }

bool Bot::HasInput(Name node) const {
  const NodeProps* props = scene.GetSceneProps(node);
  return props && props->input;
}

bool Bot::Execute(const NameMap<Handler>& handlers, Name step) {
  const auto found = handlers.find(step);
  // A copy, since a handler may register another in its place.
  return found != handlers.end() && Handler(found->second)();
}

// A step with a configured clicker is left to the tester.
bool Bot::ExecuteActionHandler(const std::string& step) {
  const std::string clicker = host.config.ReadConfigValue("bot.clicker." + step);
  if (clicker.empty()) return Execute(ActionHandler_events_, step);
  if (ExecuteActionHandler_clicker_.insert(step).second) {
    BotLog("ExecuteActionHandler from config >> " + step);
    BotLog(clicker);
  }
  return true;
}

}  // namespace qm
