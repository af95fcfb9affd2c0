// The panel that slides up with a puzzle's rules.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonInfo : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  void Show();
  void Hide();
  void SetText(std::string_view text_id);
};

}  // namespace qm
