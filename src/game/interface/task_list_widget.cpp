/*
 * Keeps a list of search tasks in step with the finds made in its place. Begin builds the rows,
 * and CompleteTask moves one unit of a task from its count to flashing. FinishFind drops that unit
 * when the effect is over, redraws the row and, once nothing is left or flashing, sends the event
 * that closes the search. The hint methods read the same rows, so a task with no count left is not
 * hinted at.
 */
#include "game/interface/task_list_widget.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "game/rules/achievements.h"
#include "game/rules/find_effect.h"
#include "game/rules/hidden_objects.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "platform/assets/assets.h"
#include "platform/host.h"

namespace qm {
namespace {

// A longer list has a picture panel of its own.
constexpr int kDrawnRows = 12;
// Shared by the row's flash and the find effect, so that they last equally long. It has to stay
// above 0.7, the time of the flash's middle keyframe.
constexpr double kFlashSeconds = 1;

}  // namespace

void TaskListWidget::Begin(TaskList tasks, Name place) {
  place_ = place;
  achievements().PassingHoStart(place_);
  ProgressEntry& entry = WinEntry();
  rows_.clear();
  for (TaskRecord& task : tasks) {
    // On a first start the tasks stand as given. On a later one the recorded finds come off: a
    // count of 3 with two records of that task leaves 1, and never less than 0.
    if (entry.start) {
      task.marked = task.marked && !hidden_objects().IsUnmarkedTask(GetObjectName(place_), task.name);
      task.count = std::max(
          0, task.count - static_cast<int>(std::ranges::count(entry.found, task.name, &FindRecord::task)));
    }
    rows_.push_back({std::move(task)});
  }
  entry.start = true;
  is_up_ = true;
  // Tells this list from earlier ones, whose find effects may still be running and hold row
  // indices that no longer fit.
  ++lists_shown_;
  // Goes through all the drawn rows, not just those in use, so that rows left over from a longer
  // list are hidden.
  for (int i = 0; i < kDrawnRows; ++i) DrawRow(i);
}

bool TaskListWidget::End() {
  // A second call without a new Begin returns false and does not stop the achievement tracking
  // again.
  if (!std::exchange(is_up_, false)) return false;
  achievements().PassingHoStop(place_);
  return true;
}

// A replay shows the names of the scene that it replays.
std::string TaskListWidget::RowId(Name task) const {
  return Cat("tsk_", WithoutReplaySuffix(GetObjectName(place_)), "_", task);
}

void TaskListWidget::DrawRow(int index) {
  if (index >= kDrawnRows) return;
  const std::string row = Cat(root(), "_task_", index + 1);
  scene.SetSceneProps("obj_" + row, {prop::visible = index < RowCount()});
  if (index >= RowCount()) return;

  const TaskRecord& task = rows_[index].task;
  // A find that is still flashing counts as open, so the last one of a task does not strike out
  // its row until the flash is over.
  const int count = task.count + rows_[index].flashing;
  // A mark wins over completion: a marked task keeps the marked colour even at 0.
  const Color color = task.marked ? colors_.marked : count == 0 ? colors_.completed : colors_.open;
  // The tasks of a scene with a picture list need no names.
  const std::string id = RowId(task.name);
  const std::string name = host.assets.HasString(id) ? host.assets.LookupString(id) : "";
  scene.SetScenePropsBatch(
      {{"obj_" + row, {prop::pos_z = count == 0 ? -1 : 0}},
       {Cat("spr_", GetObjectName(root()), "_task_line_", index + 1), {prop::visible = count == 0}},
       {"txt_" + row,
        {prop::text = count > 1 ? "str_int_taskpanel_pattern_multiple" : "str_int_taskpanel_pattern",
         prop::param0 = std::to_string(color.r), prop::param1 = std::to_string(color.g),
         prop::param2 = std::to_string(color.b), prop::param3 = name, prop::param4 = Cat(count)}}});
  FitRow("txt_" + row);
}

void TaskListWidget::FitRow(const std::string& text) {
  if (row_width_ <= 0) return;
  // Back to full size first, or the width measured below would include the scale of the previous
  // text. A text 300 wide in a row of 240 then gets 0.8 both ways; one that fits stays at 1.
  scene.SetSceneProps(text, {prop::scale_x = 1, prop::scale_y = 1});
  const std::optional<Rect> drawn = scene.FieldBounds(text);
  if (!drawn || drawn->w <= row_width_) return;
  const double scale = row_width_ / drawn->w;
  scene.SetSceneProps(text, {prop::scale_x = scale, prop::scale_y = scale});
}

void TaskListWidget::CompleteTask(Name task, Name object_name, bool no_animation) {
  const std::string object(object_name);
  // A find may be recorded under a name that no node bears, when the scene has already put its thing away.
  if (scene.Exists(object)) scene.SetSceneProps(object, {prop::input = false});
  // Several rows may bear the same task name; the first with something left takes the find. When
  // none has, the find changes no row.
  const auto row = std::ranges::find_if(
      rows_, [&](const Row& each) { return each.task.name == task && each.task.count > 0; });
  if (!is_up_ || row == rows_.end()) return;
  const int index = static_cast<int>(row - rows_.begin());
  --row->task.count;
  ++row->flashing;
  // Looks at the counts alone, so the win is recorded and input locked as soon as the last thing
  // is pressed, while its effect has yet to play.
  if (std::ranges::all_of(rows_, [](const Row& each) { return each.task.count == 0; })) {
    hidden_objects().MarkWon(GetObjectName(place_));
    Lock(true);
    OnLastFind();
  }

  // Without an effect the object is removed here and the find finished in the same call.
  if (no_animation || level.IsLoadingQuery() || !scene.Exists(object)) {
    if (scene.Exists(object)) scene.DestroySceneNode(object);
    FinishFind(index, lists_shown_);
    return;
  }
  PlaySfx("common/audio/aud_hide_sfx");
  if (index < kDrawnRows) {
    scene.TweenProperty(Cat("spr_", root(), "_task_", index + 1), Channel::alp,
                        {{0, kEaseOut, 0}, {0.7, kEaseOut, 1}, {kFlashSeconds, kEaseOut, 0}});
  }
  // Carries the list's number along, so that FinishFind can tell whether the index still belongs
  // to the rows on show.
  PlayFindEffect(*this, object, kFlashSeconds, [this, index, list = lists_shown_] {
    OnFlashEnd();
    FinishFind(index, list);
  });
}

void TaskListWidget::FinishFind(int index, int list) {
  if (list != lists_shown_) return;  // The list has been built anew, with this find already counted.
  --rows_[index].flashing;
  DrawRow(index);
  // Flashing finds count here. If the last two overlap, the first to finish still sees the other
  // flashing, and only the second sends the event.
  const bool complete =
      std::ranges::all_of(rows_, [](const Row& row) { return row.task.count + row.flashing == 0; });
  if (is_up_ && complete) bus.BusSend(Event_DialogHo_Show{place_});
}

void TaskListWidget::SetTaskMark(Name task, bool marked) {
  for (int i = 0; i < RowCount(); ++i) {
    if (rows_[i].task.name != task) continue;
    rows_[i].task.marked = marked;
    DrawRow(i);
  }
}

// The objects of the first alternative that can be pressed in the view that is open.
TaskListWidget::Candidate TaskListWidget::CandidateOf(const TaskRecord& task, const std::string& open) const {
  for (const TaskAlternative& alternative : task.hint) {
    if (alternative.subroom != open) continue;
    const auto takes_input = [this](Name object) {
      const NodeProps* props = scene.GetSceneProps(object);
      // A node that the scene does not have counts as out of reach.
      return props && props->input;
    };
    if (!std::ranges::all_of(alternative.conditions, takes_input)) continue;
    Candidate objects = alternative.objects;
    // Objects that take no input are dropped. With one of three dropped, the other two are
    // returned, unless the whole alternative is needed; then the next one is tried.
    const auto out_of_reach = std::erase_if(objects, std::not_fn(takes_input));
    if (!objects.empty() && (out_of_reach == 0 || !NeedsWholeAlternative())) return objects;
  }
  return {};
}

std::vector<TaskListWidget::Candidate> TaskListWidget::HintCandidates() const {
  if (!is_up_) return {};
  const std::string open = subroom().GetCurrentSubRoom();
  std::vector<Candidate> candidates;
  for (const Row& row : rows_) {
    if (row.task.count == 0 || !MayHint(RowId(row.task.name))) continue;
    if (Candidate candidate = CandidateOf(row.task, open); !candidate.empty())
      candidates.push_back(std::move(candidate));
  }
  // With nothing to find in the open view, the hint points to the way out of it instead.
  if (candidates.empty() && !open.empty()) {
    if (std::string way_out = subroom().WayOut(open); !way_out.empty())
      candidates.push_back({std::move(way_out)});
  }
  return candidates;
}

TaskListWidget::Candidate TaskListWidget::HintTarget() const {
  const std::vector<Candidate> candidates = HintCandidates();
  if (candidates.empty()) return {};
  const auto drawn = static_cast<std::size_t>(random.Int(0, static_cast<int>(candidates.size()) - 1));
  // Redraw gets the random draw and has the last word on which index is used.
  return candidates[Redraw(candidates, drawn)];
}

void TaskListWidget::ShowHoHint() {
  const Candidate target = HintTarget();
  if (target.empty()) {
    HostLog("Warning! No available tasks for hinterface.");
    bus.BusSend(Event_HoHint_NoObjects{});
    return;
  }
  Command_Effect_ShowHoHint command;
  // A candidate may hold several objects, and one command shows them together.
  for (const std::string& object : target) {
    const Point position = scene.GetNodePosition(object);
    command.hint.push_back({object, position.x, position.y});
  }
  bus.BusSend(command);
}

}  // namespace qm
