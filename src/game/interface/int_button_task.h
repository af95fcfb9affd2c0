// The button that repeats the key task.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonTask : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override { PlaceForLayout("int_button_task", 171, 0); }

  // It only takes presses while there is a task.
  void Update(bool has_task, Name task);

 private:
  std::string task_;
};

}  // namespace qm
