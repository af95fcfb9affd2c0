/*
 * Walks through a list of objects, naming the current one on a strip and letting it take input.
 * Show sets the list and the starting task, CompleteTask steps on, and both go through SetTask.
 * Sought is the one place that turns the task number into an object, so the text, the input and
 * the hint agree.
 */
#include "game/interface/int_hidenseek.h"

#include "game/shared/room.h"

namespace qm {
namespace {

constexpr Name kBody = "obj_int_hidenseek";
constexpr double MOVE_ANIM_TIME = 0.45;
constexpr double MOVE_ANIM_POS_Y_TOP = 692;
constexpr double MOVE_ANIM_POS_Y_BOT = 888;

}  // namespace

void IntHideNSeek::Show(Name hide_name, int current_task, std::vector<std::string> hint_table) {
  hide_name_ = hide_name;
  current_task_ = current_task;
  hint_table_ = std::move(hint_table);
  SetTask();
  scene.TweenProperty(root(), Channel::pos_y,
                      {{0, kEaseOut, MOVE_ANIM_POS_Y_BOT}, {MOVE_ANIM_TIME, kEaseOut, MOVE_ANIM_POS_Y_TOP}},
                      [this] { scene.SetSceneProps(kBody, {prop::input = true}); });
}

void IntHideNSeek::Hide() {
  scene.TweenProperty(root(), Channel::pos_y,
                      {{0, kEaseIn, MOVE_ANIM_POS_Y_TOP}, {MOVE_ANIM_TIME, kEaseIn, MOVE_ANIM_POS_Y_BOT}},
                      [this] { scene.SetSceneProps(kBody, {prop::input = false}); });
}

void IntHideNSeek::CompleteTask() {
  ++current_task_;
  SetTask();
}

Name IntHideNSeek::Sought() const {
  // Tasks count from 1 and the table from 0: with three objects, task 3 reads index 2 and task 4
  // gives an empty name. The result is a view into `hint_table_`, good until Show replaces the
  // table.
  if (current_task_ < 1 || current_task_ > std::ssize(hint_table_)) return {};
  return hint_table_[current_task_ - 1];
}

void IntHideNSeek::SetTask() {
  const std::string text = Sought().empty() ? "" : Cat("tsk_hidenseek_", hide_name_, "_", current_task_);
  scene.SetScenePropsBatch(
      {{"txt_int_hidenseek_task", {prop::text = text}}, {Sought(), {prop::input = true}}});
}

std::optional<Command_Effect_ShowHoHint> IntHideNSeek::GetHint() const {
  const ProgressEntry* search = profile_data.CurrentSet().Find("win_" + hide_name_);
  // A hint needs the player in the room of this search, and the search begun but not done.
  if (room().CurrentShortName() != hide_name_ || !search || !search->start || search->done) return {};
  const NodeProps* object = scene.GetSceneProps(Sought());
  // SetTask turned this input on; an object that has lost it since gets no hint.
  if (!object || !object->input) return {};
  const Point position = scene.GetNodePosition(Sought());
  return Command_Effect_ShowHoHint{{{std::string(Sought()), position.x, position.y}}};
}

void IntHideNSeek::ShowHint() {
  if (const auto hint = GetHint()) return bus.BusSend(*hint);
  HostLog("Warning! No available tasks for hinterface.");
  bus.BusSend(Event_HoHint_NoObjects{});
}

}  // namespace qm
