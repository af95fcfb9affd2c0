// A badge in a close-up that counts the objects found in a small search: "2/6".
#pragma once

#include <optional>

#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"

namespace qm {

class IntButtonMiniHo : public Widget {
 public:
  struct Search {
    std::string task;     // The event, whose entry keeps what has been found.
    std::string ho_name;  // The close-up's short name.
    int item_count = 0;
    std::string picture;                 // The node whose picture the badge shows.
    std::vector<std::string> obj_array;  // In the order in which they are hinted.
    std::optional<Point> pos;            // By default the close-up's lower left corner.
    bool noDialog = false;
  };

  using Widget::Widget;

  void Init() override;

  void Show(Search search);
  void Hide();
  // `picture_loc` marks the object's hiding place, and goes with it.
  void MiniHoTaskFind(Name item, Name picture_loc = {});
  // Removes the mark "<picture_loc>_<n>" of each found object, whose name ends in the digit n.
  void UpdateLocation(Name task, Name picture_loc);

 private:
  std::vector<std::string> Found(Name task) const;
  void Refresh();
  void RefreshHint();
  // False while the search goes on, or when it was won before.
  bool CheckWin();
  void DialogHo_Show();
  void DialogHo_Hide();
  void RunRoomAction();

  Search search_;
};

inline constexpr WidgetType<IntButtonMiniHo> InterfaceWidget_BtnMiniHo{{"int_button_mini_ho"}};

}  // namespace qm
