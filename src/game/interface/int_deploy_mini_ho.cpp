/*
 * Shows what is still to be found inside a complex item and counts it down. Show takes its own
 * copy of the tasks, and CompleteTask lowers a count at once but redraws the rows only when the
 * find effect ends. Several effects may run together, so the end of the search waits for the last
 * of them. The frame is sized once in Show from the number of tasks and keeps its size as they are
 * completed.
 */
#include "game/interface/int_deploy_mini_ho.h"

#include <algorithm>

#include "game/rules/find_effect.h"
#include "game/shared/interface/frame_grid.h"
#include "game/shared/messages.h"
#include "platform/assets/assets.h"
#include "platform/base/random.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kList = "obj_int_deploy_mini_ho";
constexpr GridLayout kFrame{.corner = {52, 52}, .mid = {2, 2}};
constexpr Size kRowSize{140, 40};
constexpr double kRowPitch = 28;  // Less than a row adds to the frame, to leave room for the rim.
constexpr int kRowCount = 10;
constexpr Color kOpenColor{1, 1, 1};
constexpr Color kCompletedColor{0.02745, 0.09019, 0.10588};
constexpr double MOVE_ANIM_TIME = 0.5;
constexpr double kFindSeconds = 1;
constexpr int kClickSounds = 3;

std::string OwnPanel(Name ho_name) { return Cat("obj_", ho_name, "_deploy_mini_ho"); }

}  // namespace

void IntDeployMiniHo::Init() { scene.SetNodeParent(root(), "obj_int_deploy_inv"); }

void IntDeployMiniHo::Show(TaskList ho_tasks, Name obj_name) {
  tasks_ = std::move(ho_tasks);
  obj_name_ = obj_name;
  DrawRows();
  scene.SetSceneProps(kList, {prop::visible = true, prop::active = true});
  // The frame grows by 40 for each task: three tasks ask for 140 by 120.
  FrameGridSet(scene, root(), kFrame, {kRowSize.w, kRowSize.h * static_cast<double>(tasks_.size())});
  Lock(true);
  const auto shown = [this] {
    Lock(false);
    mini_ho_start_ = true;
  };
  Fade(root(), 0, 1, MOVE_ANIM_TIME, shown, kEaseOut);
}

void IntDeployMiniHo::Hide() {
  Lock(true);
  const auto hidden = [this] {
    mini_ho_start_ = false;
    Lock(false);
    scene.SetSceneProps(kList, {prop::visible = false, prop::active = false});
  };
  Fade(root(), 1, 0, MOVE_ANIM_TIME, hidden, kEaseIn);
}

void IntDeployMiniHo::DrawRows() {
  const int listed = static_cast<int>(tasks_.size());
  for (int row = 0; row < kRowCount; ++row) {
    const std::string text = Cat("txt_int_deploy_mini_ho_task_", row + 1);
    // Rows past the end of the list are hidden, as they may still show an earlier, longer one.
    scene.SetSceneProps(text, {prop::visible = row < listed});
    if (row >= listed) continue;
    const TaskRecord& task = tasks_[row];
    const Color color = task.count > 0 ? kOpenColor : kCompletedColor;
    // The rows are centred on zero: three lie at -28, 0 and 28, four at -42, -14, 14 and 42. The
    // colour and the count travel as text parameters of the string pattern, which has a second
    // form for counts above one.
    scene.SetSceneProps(
        text, {prop::text = Cat("str_int_deploy_mini_ho_pattern", task.count > 1 ? "_multiple" : ""),
               prop::pos_y = (row - (listed - 1) / 2.0) * kRowPitch, prop::param0 = std::to_string(color.r),
               prop::param1 = std::to_string(color.g), prop::param2 = std::to_string(color.b),
               prop::param3 = host.assets.LookupString(Cat("tsk_", obj_name_, "_", task.name)),
               prop::param4 = Cat(task.count)});
  }
}

void IntDeployMiniHo::CompleteTask(Name object_name, Name task_name) {
  const auto task = std::ranges::find(tasks_, task_name, &TaskRecord::name);
  if (task == tasks_.end()) return;
  // Held at zero, so a further find for a completed task still plays its effect without making the
  // count negative.
  task->count = std::max(task->count - 1, 0);
  if (sound_clk_play) PlaySfx(Cat("common/audio/aud_hoclk", random.Int(1, kClickSounds), "_sfx"));
  if (sound_play) PlaySfx("common/audio/aud_hide_sfx");
  ++vanishing_;
  PlayFindEffect(*this, object_name, kFindSeconds, [this] {
    DrawRows();
    // The count itself is the test, nonzero meaning still open. With two last finds in flight, the
    // first to end sees one effect left and returns; the second sends the event.
    if (--vanishing_ > 0 || std::ranges::any_of(tasks_, &TaskRecord::count)) return;
    Lock(true);
    bus.BusSend(Event_DialogHo_Show{});
  });
}

void IntDeployMiniHo::HideTextPanel(Name ho_name) {
  scene.SetSceneProps(kList, {prop::visible = false});
  // The scene's own list hangs under this widget while it stands in for the rows, and so shares
  // its fade.
  scene.SetNodeParent(OwnPanel(ho_name), root());
}

void IntDeployMiniHo::ShowTextPanel(Name ho_name) {
  scene.SetSceneProps(kList, {prop::visible = true});
  scene.ClearNodeParent(OwnPanel(ho_name));
}

}  // namespace qm
