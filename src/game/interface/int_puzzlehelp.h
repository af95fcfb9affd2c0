// A panel of advice for a mini-game of several parts ("mg_superpuzzle..."), with a skip for one part.
#pragma once

#include "game/shared/interface/widget.h"

namespace qm {

// What the place of such a mini-game also derives from.
class SuperPuzzle {
 public:
  virtual ~SuperPuzzle() = default;
  virtual int GetCurrentPuzzlepart() const = 0;
  virtual void SkipPuzzle(int part) = 0;
};

class IntPuzzleHelp : public Widget {
 public:
  using Widget::Widget;

  void Init() override;

  void Show(std::string_view text_id, Point position = kFieldCentre);
  void Hide();

  // In seconds.
  double GetTimeFull() const;
  double GetTimeRemain() const;
  // `time_remain` is the fraction of a recharge still to wait.
  void Reload(double time_remain);

 private:
  void RefreshCharge();
  void Skip();

  bool shown_ = false;
};

}  // namespace qm
