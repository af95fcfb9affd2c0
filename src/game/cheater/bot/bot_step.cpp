/*
 * Runs the bot's loop: a step looks at the state of the game, does one thing and schedules the
 * next step, until the quest ends or the bot stops. Decide goes through its checks in a fixed
 * order, from locks and stray rooms to the quest step itself, which is then carried out by its
 * hint record or, lacking one, by its name. Each path out of Decide must end in a scheduled step
 * or a stop; otherwise the bot would count as running while nothing happens. Steps that cannot be
 * played are marked done by hand.
 */
#include "game/cheater/bot/bot.h"
#include "game/interface/int_button_hint.h"
#include "game/interface/int_dialog_character.h"
#include "game/interface/int_dialog_video.h"
#include "game/interface/notifier.h"
#include "game/rules/hint_effects.h"
#include "game/rules/hints.h"
#include "game/rules/item_views.h"
#include "game/rules/mini_games.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"
#include "platform/messages.h"

namespace qm {
namespace {

constexpr Name kLastRoom = "rm_credits";
constexpr double kDismissSeconds = 1;
constexpr int kHeldItemSteps = 3;
// Where a held item is let go so that no place takes it.
constexpr Point kOutsideField{9999, 9999};
constexpr int kSpaceKey = 32;
// Steps that a reward's panel may stay out before the bot sends it back, as its own timer would.
constexpr int kNotifierSteps = 5;

}  // namespace

void Bot::BotStep() {
  if (BotStartNow_) {
    BotStepNow_ = true;
    // Stays false if Decide is left by an exception; Toggle recognises a broken-off step by that
    // and can start the bot again.
    BotStepNowEnded_ = false;
    Decide();
    BotStepNowEnded_ = true;
  }
  // Reached with the bot stopped, either by Decide or before a scheduled step came due. BotStart
  // refuses to run until this flag is cleared.
  if (!BotStartNow_) BotStepNow_ = false;
}

void Bot::BotStepWait() {
  if (!BotStartNow_) {
    BotStepNow_ = false;
    return;
  }
  Delay(settings_.BOT_STEP_WAIT, [this] { BotStep(); });
}

void Bot::Decide() {
  const std::string previous = PreviousOr("nil");
  if (common().GetCurrentRoom() == kLastRoom || room().GetCurrent() == kLastRoom) return StopAtGameEnd();
  if (BotIsGameLocked()) {
    // With the default of 100, the first 100 locked steps in a row just wait. After that the lock
    // handler of the step last worked on must answer true each time, or the bot stops.
    if (run_.BotIsGameLocked_count <= settings_.BOT_GAME_LOCK_CHECK_MAX ||
        Execute(LockHandler_events_, Bot_prg_previous_))
      return BotStepWait();
    BotLog("BotStep: Игра заблокированна (BOT_GAME_LOCK_CHECK_MAX), последний выполненный прогресс " +
           previous);
    return BotStop();
  }

  if (LeaveRewardRoom()) return BotStepWait();

  // Read after the checks for locks and reward rooms, so a step is not charged for time spent on
  // those.
  const std::string step = BotGetNextProgresName();
  if (Execute(ForceHandler_events_, step)) {
    BotLog("BotStep: ожидание ExecuteForceHandler для прогресса " + step);
    return BotStepWait();
  }
  if (BotTryHint()) return BotStepWait();
  // This call also counts the attempt, so it must be made once per step and after the waits above.
  if (BotIsStepChainLocked(step)) {
    BotLog("BotStep: бот залип на прогрессе (BOT_GAME_PRG_REPIATS_COUNT), последний выполненный прогресс " +
           previous);
    return BotStepSkip(step);
  }
  if (WaitForHeldItem()) return BotStepWait();

  // No row is left that is neither done nor set aside in BotNoHintSkips.
  if (step.empty()) {
    BotLog(Cat("прогресс для следующего шага не найден, последний удачный шаг выполнен для прогресса '",
               previous, "'"));
    return Stop(Outcome::kFinished);
  }
  if (const HintRecord* record = hints().Find(step)) {
    // A copy, since what the bot does may move the record's target.
    FollowHint(step, HintRecord(*record));
  } else {
    ActWithoutHint(step);
  }
  // Set after an attempt, whether it succeeded or not: if the game stays locked afterwards, this
  // name picks the lock handler.
  Bot_prg_previous_ = step;
}

void Bot::FollowHint(const std::string& step, const HintRecord& record) {
  std::string target = record.zz.empty() ? record.room : record.zz;
  // The inner close-up becomes the target once the outer one is open; until then the bot heads for
  // the outer one.
  if (!record.subzz.empty() && record.zz == subroom().GetCurrentSubRoom()) target = record.subzz;

  if (interface().GetIntShown() == InterfaceWidget_DialogHo.module) return CloseCompletionDialog();
  if (BotTryGoTo(target, &record)) return BotStepWait();
  ActAtPlace(step, record);
  // Hops return above, so screenshots count actions at the place and not the travel.
  BotTryMakeScreenshot();
}

void Bot::ActAtPlace(const std::string& step, const HintRecord& record) {
  // A step's own handler goes before touching and before the hint, and can replace both by
  // answering true.
  if (ExecuteActionHandler(step)) return BotStepWait();
  if (BotTryTouch()) {
    // A touch is no try at the step: a puzzle's hundred cells would use up the step's tries.
    run_.BotStepChain_log.Forgive();
    return BotStepWait();
  }
  switch (record.type) {
    case HintType::get:
      return WaitOrSkip(BotTryObjClick(record.get_obj), "не удалось подобрать предмет для прогресса ", step);
    case HintType::use:
      // The order matters: first scroll the bar to the item, then press the place, then drag. The
      // first that does something ends the step, and the following steps go on from there.
      return WaitOrSkip(!BotInvObjShow(record.inv_obj) || BotTryUsePlaceClick(record.use_place) ||
                            BotTryObjUse(record.inv_obj, record.use_place),
                        "не удалось применить предмет для прогресса ", step);
    case HintType::click:
      if (step.starts_with("win_")) {
        return WaitOrSkip(BotTrySkipMg(step) || BotTryObjClick(record.use_place),
                          "не удалось открыть/скипнуть ммг или выигрышная анимация слишком долгая ", step);
      }
      return WaitOrSkip(BotTryObjClick(record.use_place), "не удалось кликнуть по зоне клика для прогресса ",
                        step);
    case HintType::win:
      if (record.zz.starts_with("ho_")) {
        bus.BusSend(DevKeyEvent{kSpaceKey});
        // The result of the key is not checked here; if the search is still open, the same quest
        // step comes up again.
        return CloseCompletionDialog();
      }
      // An empty name lets BotTrySkipMg form the event from the puzzle that is running.
      if (record.zz.starts_with("mg_")) return WaitOrSkip(BotTrySkipMg({}), "не удалось cкипнуть мг ", step);
      if (BotTrySmallSearch()) return BotStepWait();
      // Neither a scene, a mini-game nor a search in a close-up fits this record, so the bot stops
      // and shows why.
      const std::string complaint = "BotStep: неправильный тип хинта для ммг? " + step;
      BotLog(complaint);
      interface().DialogShow(complaint);
      return BotStop();
  }
}

void Bot::ActWithoutHint(const std::string& step) {
  if (step.starts_with("opn_")) {
    const std::string as_room = "rm_" + GetObjectName(step);
    // The step does not tell the kind of place: a room is used if one exists, and otherwise a
    // hidden-object scene is assumed.
    const std::string target = scene.Exists(as_room) ? as_room : "ho_" + GetObjectName(step);
    // A place that the quest lists early opens only later: the steps that lead there will enter it.
    if (!IsWayOpen(target) && run_.BotNoHintSkips.insert(step).second) {
      BotLog(Cat("BotStep: путь в ", target, " ещё закрыт (", step, ")"));
      return BotStepWait();
    }
    if (BotTryGoTo(target, nullptr)) return BotStepWait();
    BotLog(Cat("BotStep: не удается пройти в ", target, " (", step, ")"));
  } else {
    BotLog("BotStep: не найден хинт для " + step);
    // A step in this set is passed over by BotGetNextProgresName for the rest of the run, yet
    // stays undone in the quest. With NO_HINT_SKIP off, it is completed by hand at once.
    if (settings_.NO_HINT_SKIP && run_.BotNoHintSkips.insert(step).second) return BotStepWait();
  }
  BotStepSkip(step);
}

void Bot::WaitOrSkip(bool acted, std::string_view complaint, const std::string& step) {
  if (acted) return BotStepWait();
  BotLog(Cat("BotStep: ", complaint, step));
  BotStepSkip(step);
}

void Bot::BotStepSkip(const std::string& step) {
  // The last chance for a step's own code before the step is forced.
  if (Execute(StackHandler_events_, step)) return BotStepWait();
  if (!settings_.BOT_ALLOW_SKIP) {
    BotLog(Cat("BotStepSkip: бот не смог выполнить '", step, "' и был остановлен"));
    return BotStop();
  }
  // Marked first, so that the step's handler already finds it done.
  SetEventDone(step);
  CallEventHandler(step);
  run_.by_hand.push_back(step);
  BotLog("BotStepSkip: програмное выполнение прогресса " + step);
  BotStepWait();
}

void Bot::CloseCompletionDialog() {
  BotLock(true);
  // The next step is scheduled from inside the callback, so none runs while the dialog is being
  // waited for.
  Delay(kDismissSeconds, [this] {
    BotLock(false);
    BotMouseClick(kFieldCentre);
    BotStepWait();
  });
}

// An item in flight gets time to land; one that stays on the pointer is let go where nothing takes it.
bool Bot::WaitForHeldItem() {
  // Steps 1 and 2 with something in flight wait, step 3 lets go outside the field and waits too,
  // and step 4 resets the counter and lets the bot carry on, even if the item is still there.
  if (run_.BotStep_obj_in_transporter_steps >= kHeldItemSteps ||
      scene.GetNodeFamily(FlightLayer).children.empty()) {
    run_.BotStep_obj_in_transporter_steps = 0;
    return false;
  }
  if (++run_.BotStep_obj_in_transporter_steps == kHeldItemSteps) {
    BotLog(Cat("BotTryObjClick >> ", FlightLayer, " >> в руках бота предмет? предидущий прогресс >> '",
               PreviousOr("FALSE"), "'"));
    BotMouseMove(kOutsideField);
    BotMouseUp(kOutsideField);
  }
  return true;
}

// It also hurries videos and conversations along.
bool Bot::BotIsGameLocked() {
  // One cause is dealt with per step, the first that applies. All of them share one counter, which
  // therefore measures locked steps in a row, whatever held the game.
  if (interface().IsLocked() || room().IsSwitching() || subroom().IsAnim()) {
    // Nothing to do but wait. A place may stay black for a while, until the window has its pictures.
  } else if (Notifier* news = NotifierOut()) {
    // It covers a corner of the field, where a press meant for a close-up's button would open a reward room.
    if (run_.BotIsGameLocked_count >= kNotifierSteps) news->Hide();
  } else if (HasInput(InterfaceWidget_DialogVideo.module)) {
    if (HasInput("obj_int_dialog_video_skip")) interface().Find(InterfaceWidget_DialogVideo)->SkipClick();
  } else if (HasInput(InterfaceWidget_DialogCharacter.module)) {
    // With the default of 50, presses go on while the counter is below 25, to page through the
    // conversation; then it is skipped as a whole.
    if (run_.BotIsGameLocked_count < settings_.BOT_GAME_PRG_REPIATS_COUNT / 2) {
      BotMouseClick(kFieldCentre);
    } else {
      interface().Find(InterfaceWidget_DialogCharacter)->SkipClick();
    }
  } else {
    // The count starts over only when nothing holds the game.
    run_.BotIsGameLocked_count = 0;
    return false;
  }
  ++run_.BotIsGameLocked_count;
  return true;
}

Notifier* Bot::NotifierOut() const {
  for (const auto& kind : {InterfaceWidget_achievements, InterfaceWidget_collectibles,
                           InterfaceWidget_collectibles2, InterfaceWidget_morph}) {
    if (Notifier* news = interface().Find(kind); news && news->IsOut()) return news;
  }
  return nullptr;
}

// A reward room that a press has opened over the chapter is left by its button.
bool Bot::LeaveRewardRoom() {
  const std::string shown = room().GetCurrent();
  // The chapter's own room and the last room do not count as reward rooms.
  if (shown.empty() || shown == common().GetCurrentRoom() || shown == kLastRoom) return false;
  const std::string exit = Cat("obj_", GetObjectName(shown), "_btn_exit");
  // Without an exit button named after it, the room is left alone and the quest goes on.
  if (!scene.Exists(exit)) return false;
  BotLog(Cat("BotStep: выход из ", shown));
  BotTryObjClick(exit);
  return true;
}

bool Bot::BotIsStepChainLocked(Name step) {
  // Enter gives the length before this entry, so with a limit of 50 the 52nd attempt in a row is
  // the first to be refused. Touches are taken back by ActAtPlace and do not add up.
  return !step.empty() && run_.BotStepChain_log.Enter(step) > settings_.BOT_GAME_PRG_REPIATS_COUNT;
}

bool Bot::BotTryHint() {
  if (!settings_.BOT_HINT_ON_STEP || !HasInput(InterfaceWidget_BtnHint.module)) return false;
  if (HasInput("obj_int_dialog_hint_impl")) {
    BotTryObjClick("obj_int_dialog_hint_teleport");
    return true;
  }
  // The hint is asked once for a pair of place and step; arriving somewhere else with the same
  // step asks again.
  const std::pair now{BotGetCurrentPlace(), BotGetNextProgresName()};
  if (run_.last_hint == now) return false;

  hint_effects().DeleteHintFx();
  IntButtonHint& button = *interface().Find(InterfaceWidget_BtnHint);
  button.Reload(0);
  button.MouseDown();
  run_.last_hint = now;
  // Zero takes the picture at once, a positive time delays it, and a negative one takes none.
  if (settings_.BOT_HINT_SCREENSHOT_TIME == 0) BotMakeScreenshot();
  if (settings_.BOT_HINT_SCREENSHOT_TIME > 0)
    Delay(settings_.BOT_HINT_SCREENSHOT_TIME, [this] { BotMakeScreenshot(); });
  return true;
}

bool Bot::BotTrySkipMg(Name step) {
  const std::optional<std::string> puzzle = mini_games().current_mg();
  // A puzzle inside an item's view is no mini-game of its own.
  if (!puzzle && !step.empty() && !interface().GetCurrentInv().empty() && item_views().Skip) {
    item_views().Skip(step);
    return true;
  }
  if (!puzzle) return false;
  // Without a step the event is "win_" followed by the running puzzle's name.
  const std::string event = step.empty() ? "win_" + *puzzle : std::string(step);
  // While an item's view is open, the skip goes to that view and not to the place behind it.
  if (!interface().GetCurrentInv().empty()) {
    if (item_views().Skip) item_views().Skip(event);
    return true;
  }
  Place* place = room().CurrentPlace();
  if (place) place->Skip(event);
  return place != nullptr;
}

void Bot::BotTryMakeScreenshot() {
  // With a setting of 3 every third call takes a picture, with 1 each call does, and zero or less
  // turns them off.
  if (settings_.BOT_SCREENSHOT_STEPS_WAIT <= 0 ||
      ++run_.BotTryMakeScreenshot_stepCounter < settings_.BOT_SCREENSHOT_STEPS_WAIT)
    return;
  run_.BotTryMakeScreenshot_stepCounter = 0;
  BotMakeScreenshot();
}

std::string Bot::BotGetNextProgresName() const {
  // Quest order decides: the first row that is neither done nor set aside.
  for (const QuestRow& row : level.game.progress_names_room) {
    if (!IsEventDone(row.event) && !run_.BotNoHintSkips.contains(row.event)) return row.event;
  }
  return {};
}

std::string Bot::BotGetCurrentPlace() const {
  // The innermost view wins: an item's view, then a close-up, then the room.
  if (std::string view = interface().GetCurrentInv(); !view.empty()) return view;
  return subroom().IsInSubRoom() ? subroom().GetCurrentSubRoom() : common().GetCurrentRoom();
}

}  // namespace qm
