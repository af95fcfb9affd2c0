// The panel that slides up with a puzzle's rules.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

class IntButtonInfo : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  // The panel rises after `after` seconds at the bottom, out of sight.
  void Show(double after = 0);
  // `gone` runs once the panel is down out of sight, unless it has been shown again meanwhile.
  void Hide(Callback gone = {});
  void SetText(std::string_view text_id);

 private:
  int shows_ = 0;
};

}  // namespace qm
