/*
 * Passes the game's calls for buttons and task dialogs on to the widgets that carry them out. Two
 * parts do more than forward. Showing the rules takes the inventory bar out of play, and hiding
 * them brings it back, each step timed so that the two do not overlap. The task calls keep
 * profile_data.task_current up to date, and KeyUpdate draws the task button from that value, so
 * the value has to be written before KeyUpdate runs.
 */
#include "game/interface/int_button_hint.h"
#include "game/interface/int_button_info.h"
#include "game/interface/int_button_reset.h"
#include "game/interface/int_button_skip.h"
#include "game/interface/int_button_task.h"
#include "game/interface/int_dialog_hint.h"
#include "game/interface/int_dialog_task.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr Name kNoTask = "none";

}  // namespace

void Interface::ButtonHintShow() { Tell(InterfaceWidget_BtnHint, &IntButtonHint::Show); }
void Interface::ButtonHintHide() { Tell(InterfaceWidget_BtnHint, &IntButtonHint::Hide); }
void Interface::ButtonHintReload(double charge) {
  Tell(InterfaceWidget_BtnHint, &IntButtonHint::Reload, charge);
}
void Interface::ButtonHintDischarge() { Tell(InterfaceWidget_BtnHint, &IntButtonHint::Discharge); }
double Interface::ButtonHintGetTime() const { return Tell(InterfaceWidget_BtnHint, &IntButtonHint::GetTime); }

void Interface::ButtonSkipShow() { Tell(InterfaceWidget_BtnSkip, &IntButtonSkip::Show); }
void Interface::ButtonSkipHide() { Tell(InterfaceWidget_BtnSkip, &IntButtonSkip::Hide); }
void Interface::ButtonSkipReload(double charge) {
  Tell(InterfaceWidget_BtnSkip, &IntButtonSkip::Reload, charge);
}
void Interface::ButtonSkipDischarge() { Tell(InterfaceWidget_BtnSkip, &IntButtonSkip::Discharge); }
double Interface::ButtonSkipGetTime() const { return Tell(InterfaceWidget_BtnSkip, &IntButtonSkip::GetTime); }

void Interface::ButtonInfoShow() {
  // The rules rise where the bar stands, and the bar is drawn over them: they wait for it to fade away.
  const bool bar_in_sight = FindWidget(InterfaceWidget_Inventory) &&
                            scene.Props(InterfaceWidget_Inventory.module).visible &&
                            scene.Props(InterfaceWidget_Inventory.module).alp > 0;
  // Comes after the look at the bar, since this call is what takes it out of play. A bar at alp
  // 0.3 still counts as in sight and costs the full fade time; at alp 0 the rules start without
  // delay.
  SetInventoryInPlay(false);
  Tell(InterfaceWidget_BtnInfo, &IntButtonInfo::Show, bar_in_sight ? kWidgetFadeSeconds : 0.0);
}

void Interface::ButtonInfoHide() {
  // The bar comes back once the rules have slid down out of its way, so that they never show through it as it
  // fades in.
  if (IntButtonInfo* rules = Find(InterfaceWidget_BtnInfo)) {
    // The bar returns from the callback, at the end of the slide. Without a rules widget there is
    // no slide to wait for, so it returns at once.
    rules->Hide([this] { SetInventoryInPlay(true); });
  } else {
    SetInventoryInPlay(true);
  }
  // Not part of the callback: the dialog is hidden while the rules may still be sliding.
  DialogHide();
}

void Interface::ButtonInfoSetText(std::string_view text_id) {
  Tell(InterfaceWidget_BtnInfo, &IntButtonInfo::SetText, text_id);
}
void Interface::ButtonResetShow() { Tell(InterfaceWidget_BtnReset, &IntButtonReset::Show); }
void Interface::ButtonResetHide() { Tell(InterfaceWidget_BtnReset, &IntButtonReset::Hide); }

void Interface::DialogHintShow(Name room) { Tell(InterfaceWidget_Dialog_Hint, &IntDialogHint::Show, room); }
void Interface::DialogHintHide() { Tell(InterfaceWidget_Dialog_Hint, &IntDialogHint::Hide); }

void Interface::DialogTaskShow(Name task, KeyTaskState state, Callback end) {
  Tell(InterfaceWidget_Dialog_Task, &IntDialogTask::Show, task, state, std::move(end));
}

void Interface::DialogTaskHide() { Tell(InterfaceWidget_Dialog_Task, &IntDialogTask::Hide); }

void Interface::KeyTaskAdd(Name task, Callback end) {
  profile_data.task_current = task;
  KeyUpdate();
  DialogTaskShow(task, KeyTaskState::new_task, std::move(end));
}

// The task is cleared without waiting for the dialog to end. With `runtime` false no dialog is
// shown, and `end` is dropped without being called.
void Interface::KeyTaskDone(Name task, bool runtime, Callback end) {
  if (runtime) DialogTaskShow(task, KeyTaskState::done_task, std::move(end));
  profile_data.task_current = kNoTask;
  KeyUpdate();
}

// Chains two dialogs: the end of the "done" one starts KeyTaskAdd, which shows the new task and
// takes over `end`. The name is copied into the callback because that may run after this call has
// returned.
void Interface::KeyTaskNext(Name done, Name next, Callback end) {
  KeyTaskDone(done, /*runtime=*/true,
              [this, next = std::string(next), end = std::move(end)] { KeyTaskAdd(next, end); });
  // KeyTaskDone has just written kNoTask. Setting the next task here keeps the profile from being
  // without one while the first dialog is up; the button follows in KeyTaskAdd.
  profile_data.task_current = next;
}

void Interface::KeyUpdate() {
  // A task that was never set counts as none.
  const std::string task = profile_data.task_current.value_or(std::string(kNoTask));
  Tell(InterfaceWidget_Button_Task, &IntButtonTask::Update, task != kNoTask, task);
}

}  // namespace qm
