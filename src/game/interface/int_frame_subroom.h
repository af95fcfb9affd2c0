// The frame and close button of a close-up. Each gets a copy, whose nodes end in "_<close-up>".
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/subroom.h"

namespace qm {

class IntFrameSubroom : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  void Show(Name close_up, FrameKind frame);
  void Construct(Name close_up, Size picture, std::optional<Point> button);
  void Hide(Name close_up);
  void BlockClose(bool block) { block_ = block; }

 private:
  bool block_ = false;
};

}  // namespace qm
