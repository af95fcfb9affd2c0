// A plain view that shows one item object in the middle of the screen.
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"

namespace qm {

class IntComplexInv : public Widget {
 public:
  using Widget::Widget;

  // Each is ignored unless the view is at rest in the other state.
  void Show(Name inv_obj);
  void Hide();
  // The object shown last.
  const std::string& GetCurrentName() const { return current_object_; }
  bool IsOnScreen() const { return state_ == State::shown; }

 private:
  enum class State { hidden, showing, shown, hiding };

  State state_ = State::hidden;
  std::string current_object_;
};

inline constexpr WidgetType<IntComplexInv> InterfaceWidget_ComplexInv{{"int_complex_inv"}};

}  // namespace qm
