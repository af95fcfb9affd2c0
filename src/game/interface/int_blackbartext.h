// The bar that slides down with a remark. It stays until it is pressed or replaced.
#pragma once

#include <optional>

#include "game/shared/interface/widget.h"

namespace qm {

class IntBlackBarText : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  void Show(std::string_view text_id);
  void Hide();
  // Where the bar stands while a remark is up, or is on its way up; nothing when no remark is.
  std::optional<Rect> ShownBox();

 private:
  void SlideIn(const std::string& text_id);
  void Slide(double to_y, Callback end);

  bool isalreadyshow_ = false;
  bool sliding_ = false;  // In or out: a press on the bar is taken, and does nothing.
};

}  // namespace qm
