// Two tabs over a hidden-object scene, which bring the inventory bar or the task panel to the front.
// In a level that has it, the bar stays up beside the task panel.
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"

namespace qm {

class IntTaskHeader : public Widget {
 public:
  using Widget::Widget;

  enum class Tab { inventory, taskpanel };

  // The tabs, the bar and the panel rise and sink together, each between its own two heights.
  static std::vector<Keyframe> RiseKeys(double from, double to);
  static std::vector<Keyframe> SinkKeys(double from, double to);

  void Init() override;

  void Show();
  void Hide();
  // Ignored unless the header is shown.
  void MouseDown(Tab tab);

 private:
  enum class State { hide, show, hiding };

  void BringToFront(Tab tab);

  State state_ = State::hide;
  Tab front_ = Tab::taskpanel;
};

inline constexpr WidgetType<IntTaskHeader> InterfaceWidget_TaskHeader{{"int_taskheader"}};

}  // namespace qm
