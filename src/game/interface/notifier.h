// A panel that slides in from the screen's edge to announce a reward. One class serves the four of them:
// puzzle pieces, collectible items, achievements and morphing objects.
#pragma once

#include <optional>

#include "game/shared/interface/widget.h"

namespace qm {

// What is left empty is not set.
struct Announcement {
  std::string picture;
  std::optional<Point> picture_pos;
  std::string text_id;
  std::optional<int> count;  // The counter rolls up to it from one less.
};

class Notifier : public Widget {
 public:
  Notifier(Level& level, Name module);

  void Init() override;
  void WideScreenUpdate() override;

  // Both start from wherever the panel stands.
  void Show(const Announcement& news);
  void Hide();
  // The panel is on its way in, out, or on the screen.
  bool IsOut() const;
  // Moves a panel that is out clear of the close button on top, or of the room's ways out.
  void KeepOutClear();

  struct Kind;

 private:
  // Where the panel is to stand, clear of the close button on top or of the room's ways out.
  double ClearY();
  // The close button on top: an open item view's, else the open close-up's.
  std::optional<Rect> CloseButtonBox() const;
  std::optional<Rect> OutPanelBox(const Kind& other, bool faded_too);
  void EndShow(std::optional<int> count);
  void StartHideTimer(double seconds);
  void ButtonClick();
  void SetCounter(int count);
  void RollCounter(int count);
  void RollDigit(int position, int digit);
  std::string DigitText(int position) const;
  // "<prefix>_<module><ending>"
  std::string Part(std::string_view prefix, std::string_view ending = {}) const;

  const Kind& kind_;
  double home_y_ = 0;  // Of its panel, as the scene places it.
};

}  // namespace qm
