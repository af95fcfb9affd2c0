// The view in which a complex item is opened. It borrows the item's node "deploy_inv_<item>" while it is up.
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/place.h"

namespace qm {

class IntDeployInv : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override;

  void Show(Name inv_obj);
  void Hide();
  // From the end of the opening fade until the closing one begins.
  bool IsOnScreen() const { return show_; }
  // From Show until the end of the closing fade; else empty.
  std::string GetCurrentName() const { return show_obj_; }
  // Whether the middle of what `node` draws lies on the view's mat.
  bool IsOver(Name node) const;

 private:
  void Run(Callback ViewHooks::*step) const;

  std::string show_obj_;
  std::string home_;
  bool show_ = false;
};

}  // namespace qm
