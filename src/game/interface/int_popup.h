// The tooltip: a name that grows out of the pointer a moment after it is asked for.
#pragma once

#include <array>

#include "game/shared/interface/widget.h"

namespace qm {

class IntPopup : public Widget {
 public:
  using Widget::Widget;
  using Params = std::array<std::string, 5>;

  void Show(std::string_view text_id, const Params& params = {});
  void Hide();

 private:
  void BringIn(const std::string& text_id, const Params& params);
  Point PlaceNear(Point start, Size frame) const;

  bool ishide_ = true;
};

}  // namespace qm
