// Review mode: halts the level, lets a tester pin notes onto the picture, and saves it as a screenshot.
#pragma once

#include <optional>

#include "game/cheater/tool.h"

namespace qm {

class ReviewMode : public Tool {
 public:
  using Tool::Tool;
  ~ReviewMode() override;

  // Enters the mode, or asks for the screenshot that ends it.
  void Toggle();
  // Finishes the note that is being typed. False when there is none.
  bool ReviewTextEditingDone();
  // These size the mark that is being dragged.
  void ReviewMarkUp() { ResizeMark(kMarkStep); }
  void ReviewMarkDown() { ResizeMark(-kMarkStep); }

  bool enabled() const { return reviewmode_enabled_; }

 private:
  static constexpr double kMarkStep = 0.1;

  void Enter();
  void ReleaseReview();
  void ReviewMark();
  void ReviewBackUpdate();
  void ReviewLinkUpdatePos(int note);
  void BindDrag(int note, const std::vector<std::string>& nodes, bool is_mark);
  void ResizeMark(double step);
  void Copy(Name original, Name node, NodeKind kind, Name parent) const;
  void MoveTo(Name node, Point position) const;

  bool reviewmode_enabled_ = false;
  bool review_text_editing_ = false;
  int review_mark_count_ = 0;
  std::optional<int> review_mark_dragged_;
  Subscription on_saved_;
};

}  // namespace qm
