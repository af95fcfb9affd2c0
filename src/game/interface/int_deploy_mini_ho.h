// The list of things to find inside a complex item. It is added after the complex-item view, which holds it.
#pragma once

#include "game/shared/interface/task_list.h"
#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"

namespace qm {

class IntDeployMiniHo : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  // The tasks' names are the strings "tsk_<obj_name>_<task>".
  void Show(TaskList ho_tasks, Name obj_name);
  void Hide();
  // The last find sends Event_DialogHo_Show. A task that is not listed is ignored.
  void CompleteTask(Name object_name, Name task_name);
  bool IsMiniHoStart() const { return mini_ho_start_; }
  // Swaps the text rows for the scene's own list "obj_<ho_name>_deploy_mini_ho", and back.
  void HideTextPanel(Name ho_name);
  void ShowTextPanel(Name ho_name);

  bool sound_play = true;
  bool sound_clk_play = true;

 private:
  void DrawRows();

  TaskList tasks_;  // Their counts are what is still to find.
  std::string obj_name_;
  int vanishing_ = 0;
  bool mini_ho_start_ = false;
};

inline constexpr WidgetType<IntDeployMiniHo> InterfaceWidget_DeployMiniHo{{"int_deploy_mini_ho"}};

}  // namespace qm
