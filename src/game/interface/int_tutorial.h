// The box in which a tutorial tip is shown, with its answers and its arrows.
#pragma once

#include "game/shared/interface/widget.h"
#include "game/shared/messages.h"

namespace qm {

struct TutorialArrow {
  Point pos;  // From the target's origin.
  double ang = 0;
  Name target;
};

struct TutorialTip {
  int page = 0;
  Point pos;
  std::vector<TutorialArrow> arrows;
  bool blocks_input = false;
  bool offers_no = true;
};

class IntTutorial : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  // Only while no tip is up.
  void Show(const TutorialTip& tip);
  // Only once it is fully shown.
  void Hide();
  bool IsActive() const { return state_ != State::closed; }
  // Sends the answer, if the tip is fully shown.
  bool MouseDown(TutorialButton button);

 private:
  enum class State { closed, showing, shown, closing };

  void ArrowShow(const TutorialArrow& arrow);
  // What the arrows point at, and the arrows themselves, in the field.
  std::vector<Rect> ArrowTargets() const;
  // The part of the field that the present layout shows.
  Rect Screen() const;
  void SetCatchers(bool blocking, bool answering);

  State state_ = State::closed;
  std::vector<std::string> arrows_;
};

}  // namespace qm
