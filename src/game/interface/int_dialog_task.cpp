/*
 * Queues key-task notes and shows them one at a time: the front of `requests_` is the note on
 * screen, and it stays there until its fade-out ends. Show opens a note at once if the queue was
 * empty; otherwise the callback at the end of Hide opens the next. A press on the body goes to
 * Advance, which completes the typing or starts the hiding.
 */
#include "game/interface/int_dialog_task.h"

#include "game/rules/item_views.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_dialog_task";
constexpr Name kLock = "dialog_task";
// "Click to continue" shows only once the task stands whole, so that a half-typed line never reads as the
// whole of it.
constexpr Name kContinue = "txt_int_dialog_task_continue";
constexpr double kContinueAlpha = 0.7;
constexpr double SHOW_ANIM_TIME = 0.5;
// Indexed by the numeric value of KeyTaskState, so the order must follow that enum; index 1 gives
// the header "str_dialog_task_header_done_task".
constexpr Name kStateNames[] = {"new_task", "done_task", "current_task"};

}  // namespace

void IntDialogTask::Init() {
  OnPress(kBody, [this] { Advance(); });
}

void IntDialogTask::Show(Name task, KeyTaskState state, Callback end) {
  requests_.push_back({std::string(task), state, std::move(end)});
  if (requests_.size() == 1) ShowFirst();
}

void IntDialogTask::ShowFirst() {
  const Request& request = requests_.front();
  PlaySfx("common/audio/aud_global_task");
  item_views().HideDeployInv();
  scene.SetScenePropsBatch(
      {{"txt_int_dialog_task_header",
        {prop::text = Cat("str_dialog_task_header_", kStateNames[static_cast<int>(request.state)])}},
       {"txt_int_dialog_task_description", {prop::text = ""}},
       {kContinue, {prop::alp = 0}},
       {"spr_int_dialog_task_done", {prop::visible = request.state == KeyTaskState::done_task}}});
  CustomLock(true, kLock);
  ShowBody(kBody, Channel::alp, {{0, kEaseBoth, 0}, {SHOW_ANIM_TIME, kEaseBoth, 1}},
           [this, text_id = "str_dialog_task_" + request.task] {
             CustomLock(false, kLock);
             typewriter_.PrintText(text_id, 3 * SHOW_ANIM_TIME,
                                   [this] { scene.SetSceneProps(kContinue, {prop::alp = kContinueAlpha}); });
           });
}

void IntDialogTask::Advance() { typewriter_.IsTyping() ? typewriter_.ShowText() : Hide(); }

void IntDialogTask::Hide() {
  if (!scene.Props(kBody).input) return;
  typewriter_.ShowText();
  CustomLock(true, kLock);
  HideBody(kBody, Channel::alp, {{0, kEaseBoth, 1}, {SHOW_ANIM_TIME, kEaseBoth, 0}}, [this] {
    CustomLock(false, kLock);
    // Moved out first, because pop_front destroys the request that holds it. `end` runs last, as
    // it may call Show: on an empty queue that opens the new note itself, and an IsOpen test after
    // it would open the same note twice.
    const Callback end = std::move(requests_.front().func_end);
    requests_.pop_front();
    if (IsOpen()) ShowFirst();
    if (end) end();
  });
}

}  // namespace qm
