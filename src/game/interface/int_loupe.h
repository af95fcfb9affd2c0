// The two magnifiers: a lens that is swept over a room to uncover what is hidden there.
// "int_loupe" is an inventory item and finds one spot in a room; "int_loupeext" finds several points.
// During a sweep the room's layer "rm_<room>_loupe" or "rm_<room>_loupeext" shows in the overlay.
#pragma once

#include <set>

#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"

namespace qm {

class IntLoupe : public Widget {
 public:
  struct Row {
    std::string cur_event;  // The room's action of this name does the reveal and marks it done.
    int points_count = 1;
  };

  IntLoupe(Level& level, Name module);

  void Init() override;

  void Show();
  void Hide();
  // Shows the saved state of every room of the multi-point list, after a load.
  void LoupeExtSave();

  NameMap<Row> list;  // By the room's short name.

 private:
  void ParkLayer();

  void StartDrag();
  void Drag();
  void DragDrop();
  void SweepSpot();
  void SweepPoint(int index);
  void Uncover(const std::string& room_name, int index);
  void CancelReveal(int index);
  void EventCheck();

  void PlayRune(Name animation, Callback end = {});
  void StopRune(Name animation);
  void ShowLens(bool shown);
  bool InRoom() const;
  // Null where the room on screen hides nothing.
  const Row* CurrentRow() const;
  std::string Layer() const;

  const bool multi_point_;
  const std::string overlay_;
  const std::string handle_;
  const std::string lens_;
  bool drag_stop_ = false;   // The sweep has succeeded.
  std::set<int> revealing_;  // The points whose animation is running.
};

inline constexpr WidgetType<IntLoupe> InterfaceWidget_Loupe{{"int_loupe"}};
inline constexpr WidgetType<IntLoupe> InterfaceWidget_Loupeext{{"int_loupeext"}};

}  // namespace qm
