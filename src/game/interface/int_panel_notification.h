// A panel that slides in from the left with one notification after another.
#pragma once

#include <deque>

#include "game/shared/interface/widget.h"

namespace qm {

class IntPanelNotification : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override;

  // `type` is "achievement" or "coin"; `data` is applied to its text.
  void Show(std::string type, std::vector<Setting> data);
  // Only once it is fully shown.
  void Hide();

 private:
  struct Notification {
    std::string type;
    std::vector<Setting> data;
  };

  void PutUpFirst();

  std::deque<Notification> queue_;  // The first is on screen.
};

}  // namespace qm
