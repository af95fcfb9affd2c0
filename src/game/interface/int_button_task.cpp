/*
 * Opens the key task dialog for the task last passed to Update.
 */
#include "game/interface/int_button_task.h"

#include "game/interface/int_dialog_task.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr Name kButton = "obj_int_button_task";

}  // namespace

void IntButtonTask::Init() {
  HoverGlow{"spr_int_button_task_focus"}.Bind(*this, kButton);
  OnPress(kButton, [this] {
    IntDialogTask* dialog = interface().Find(InterfaceWidget_Dialog_Task);
    // While the dialog is open a press moves it on instead of opening it again, and is not
    // reported as another reading.
    if (dialog && dialog->IsOpen()) return dialog->Advance();
    ReportAnalytics(kAnalyticsKeyTaskRead);
    interface().DialogTaskShow(task_, KeyTaskState::current_task);
  });
}

void IntButtonTask::Update(bool has_task, Name task) {
  task_ = task;
  scene.SetSceneProps(kButton, {prop::input = has_task});
}

}  // namespace qm
