// The list of things to find, which slides up at the bottom of a hidden-object scene.
#pragma once

#include "game/interface/task_list_widget.h"

namespace qm {

class IntTaskPanel : public TaskListWidget {
 public:
  IntTaskPanel(Level& level, Name module);

  void Init() override;

  // For the scene on screen.
  void Show(TaskList tasks);
  void Hide();
  // The same as a tab of the task header, moving with it.
  void ShowForTaskHeader(TaskList tasks);
  void HideForTaskHeader();
  // Brings its tab to the front.
  void Switch();
  // Swaps the text rows for the scene's own list "obj_<scene>_taskpanel", or back.
  void SetOwnPanel(Name scene_name, bool own);
  void SetFreeze(bool frozen);

 private:
  void Raise(TaskList tasks, std::vector<Keyframe> keys);
  void Lower(std::vector<Keyframe> keys);
  void SetHeading(const std::string& text);

  void OnLastFind() override;
  bool MayHint(const std::string& row_id) const override;
  bool NeedsWholeAlternative() const override;
  std::size_t Redraw(const std::vector<Candidate>& candidates, std::size_t drawn) const override;
};

}  // namespace qm
