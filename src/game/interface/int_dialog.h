// A short notice in a box, which any press closes.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntDialog : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  void Show(std::string_view text_id, Point position);
  void Hide();

 private:
  bool shown_ = false;
};

}  // namespace qm
