// A humming device that takes the place of the inventory bar while it is up.
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"

namespace qm {

class IntTransport : public Widget {
 public:
  using Widget::Widget;

  void Show();
  void Hide();
  // The same without the fade and the sound, for a loaded game.
  void SetModeTransport();
  void OffModeTransport();
  bool IsUp() const { return show_; }

 private:
  void SlideBar(bool open);

  bool show_ = false;
};

inline constexpr WidgetType<IntTransport> InterfaceWidget_Transport{{"int_transport"}};

}  // namespace qm
