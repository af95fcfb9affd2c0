// A spinning quill, for a place that keeps the player waiting. Whoever adds it hangs it where it is wanted.
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"

namespace qm {

class IntLoading : public Widget {
 public:
  using Widget::Widget;

  void Init() override {
    scene.ClearNodeParent(root());
    scene.TweenProperty("spr_int_loading_anm", Channel::ang,
                        {{0, kLinear, 0}, {kTurnSeconds, kLinear, kTurn}}, {},
                        {.loop = true, .offset = true});
  }

 private:
  static constexpr double kTurn = 6.28;
  static constexpr double kTurnSeconds = 2;
};

inline constexpr WidgetType<IntLoading> InterfaceWidget_Loading{{"int_loading"}};

}  // namespace qm
