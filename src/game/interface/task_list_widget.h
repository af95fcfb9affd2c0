// What the task panel and the mini task panel share: the rows, the countdown, a find, and the hint.
#pragma once

#include "game/shared/interface/task_list.h"
#include "game/shared/interface/widget.h"
#include "game/shared/messages.h"

namespace qm {

class TaskListWidget : public Widget {
 public:
  struct Colors {
    Color open;
    Color marked;
    Color completed;
  };

  // A name wider than `row_width` is drawn smaller, to stay within its panel; 0 leaves every name as it is.
  TaskListWidget(Level& level, Name module, const Colors& colors, double row_width = 0)
      : Widget(level, module), colors_(colors), row_width_(row_width) {}

  void CompleteTask(Name task, Name object, bool no_animation);
  void SetTaskMark(Name task, bool marked);
  // For each unfinished task, the objects that would take it a step further now.
  using Candidate = std::vector<std::string>;
  std::vector<Candidate> HintCandidates() const;
  // One of them, drawn at random; empty when there is none.
  Candidate HintTarget() const;
  // Sparkles on it.
  void ShowHoHint();

 protected:
  // Takes the list over, less what the scene's entry says has been found or unmarked.
  void Begin(TaskList tasks, Name place);
  // False when no list was up.
  bool End();
  bool IsUp() const { return is_up_; }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The scene or close-up that the list belongs to.
  const std::string& place() const { return place_; }
  ProgressEntry& WinEntry() const { return Entry("win_" + GetObjectName(place_)); }

  // At the last find, before its flash.
  virtual void OnLastFind() = 0;
  virtual void OnFlashEnd() {}
  // What the hint may point at: which tasks, which of an alternative's objects, and which candidate in place
  // of the one drawn.
  virtual bool MayHint(const std::string& /*row_id*/) const { return true; }
  virtual bool NeedsWholeAlternative() const { return false; }
  virtual std::size_t Redraw(const std::vector<Candidate>& /*candidates*/, std::size_t drawn) const {
    return drawn;
  }

 private:
  struct Row {
    TaskRecord task;  // Its count is what is still to find.
    int flashing = 0;
  };

  std::string RowId(Name task) const;
  void DrawRow(int index);
  void FitRow(const std::string& text);
  void FinishFind(int index, int list);
  Candidate CandidateOf(const TaskRecord& task, const std::string& open) const;

  Colors colors_;
  double row_width_;
  std::vector<Row> rows_;
  std::string place_;
  int lists_shown_ = 0;
  bool is_up_ = false;
};

}  // namespace qm
