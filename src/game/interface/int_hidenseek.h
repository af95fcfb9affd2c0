// A strip at the bottom of the screen that names the objects of a search one at a time.
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"
#include "game/shared/messages.h"

namespace qm {

class IntHideNSeek : public Widget {
 public:
  using Widget::Widget;

  // Task n, counted from 1, is the n-th object of `hint_table` and the string
  // "tsk_hidenseek_<hide_name>_<n>".
  void Show(Name hide_name, int current_task, std::vector<std::string> hint_table);
  void Hide();
  // Goes on to the next object. After the last the strip is blank; it is for the room to end the search.
  void CompleteTask();
  std::optional<Command_Effect_ShowHoHint> GetHint() const;
  void ShowHint();

 private:
  void SetTask();
  // Empty after the last.
  Name Sought() const;

  std::string hide_name_;
  int current_task_ = 0;
  std::vector<std::string> hint_table_;
};

inline constexpr WidgetType<IntHideNSeek> InterfaceWidget_HideNSeek{{"int_hidenseek"}};

}  // namespace qm
