// The fanfare at the end of a search, which shows its reward "spr_<scene>_win".
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntDialogHo : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  // A press closes it and sends Event_DialogHo_Hide, or else runs `on_press`.
  void Show(Name ho_name, Callback on_press);

 private:
  void MouseDown();

  std::string ho_name_;
  Callback on_press_;
};

}  // namespace qm
