// The stack of modal windows: the first brings a dark backdrop, each further one shades the one below.
#pragma once

#include "game/shared/interface/interface.h"

namespace qm {

class IntWindow : public Widget {
 public:
  using Widget::Widget;

  void Show(const WindowRequest& request);
  // By default the top one.
  void Hide(Name window = {});
  // The back key. False when no window is open.
  bool GoBack();
  // Empty when none is open.
  std::string Top() const { return windows_.empty() ? "" : windows_.back().window_name; }

 private:
  void Shade(const std::string& window, bool shaded);
  void Fly(const std::string& window, Point from, Point to, bool opening);

  std::vector<WindowRequest> windows_;
};

}  // namespace qm
