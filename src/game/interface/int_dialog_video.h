// The overlay of a cut-scene: it lifts the video over the HUD, and adds subtitles and a skip button.
// It never starts or stops the video.
#pragma once

#include <optional>

#include "game/shared/interface/widget.h"

namespace qm {

class IntDialogVideo : public Widget {
 public:
  using Widget::Widget;

  void Init() override;
  void WideScreenUpdate() override;

  // The name may be empty, for a scene played in the room. With `frame_count`, it shows the parts
  // "<name>_p1" and on, each following at the end of the one before or on a press.
  void Show(Name object_name, bool block_input, Callback skip, double skip_time, int frame_count);
  void Hide();
  void SkipClick();
  void ShowSubtitle(std::string_view text_id);
  void HideSubtitle();
  // The video on screen; empty when there is none.
  std::string GetDialogVideoActive() const;

 private:
  void Lift(const std::string& node);
  void OfferSkip(double delay);
  void NextFrame(bool pressed);
  void FinishHiding();

  std::optional<std::string> object_current_;
  std::string parent_object_;
  Callback skip_func_;
  int frame_count_ = 0;
  int frame_current_ = 0;
  bool skip_click_ = false;
  bool hiding_ = false;
};

}  // namespace qm
