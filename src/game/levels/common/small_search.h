// A search for a few objects "spr_<name>_ho_obj<n>" inside the close-up "zz_<name>", with the pictures of
// what is left to find on "obj_<name>_ho_taskpanel". Add one with Level::Add.
#pragma once

#include "game/levels/common/story_room.h"

namespace qm {

// Where the pictures of what is left to find stand.
enum class SearchList {
  // "spr_<name>_taskpanel_obj<n>" on a strip in the mini task panel, of which three are in view. Only
  // those can be found.
  kStrip,
  // "spr_<name>_ho_obj<n>_icon" on a panel of the close-up's own. Everything can be found at once, and
  // the mini task panel stays out of sight.
  kBoard,
  // The tasks' own names, "tsk_<name>_<n>", in the rows of the mini task panel. Everything can be found at
  // once.
  kRows,
};

class SmallSearch : public Module {
 public:
  // `ending` is played in the place of the completion dialog, unless it is empty.
  SmallSearch(Level& level, StoryRoom& room, Spot& spot, int object_count, Steps ending = {},
              SearchList list = SearchList::kStrip);

  // Starts the search, for the row that uncovers the objects.
  Step Begin();
  // Starts its record only, for a row after which the objects still lie behind a gate: the list shows once
  // the close-up is opened.
  Step Prepare();
  // Rows of tasks are named by their numbers alone, unless they are given a prefix.
  void NameTasks(Name prefix) { task_prefix_ = prefix; }
  // Where the mini task panel stands while the search runs, when not at the right (390, -40).
  void PanelAt(Point place) { panel_place_ = place; }

  Row& win;

 private:
  std::string Object(int n) const { return Cat("spr_", name_, "_ho_obj", n); }
  std::string Picture(int n) const {
    return list_ == SearchList::kStrip ? Cat("spr_", name_, "_taskpanel_obj", n) : Cat(Object(n), "_icon");
  }
  std::string Task(int n) const { return list_ == SearchList::kRows ? Cat(task_prefix_, n) : Cat("obj", n); }
  std::string Strip() const { return Cat("obj_", name_, "_ho_taskpanel"); }
  bool IsRunning() const;

  void StartMiniHo();
  void TaskComplete(int n);
  // Closes the strip up over what has been found, and lets the objects in view be pressed.
  void TaskPanelUpdate(double seconds);

  std::string close_up_;
  std::string name_;
  int object_count_;
  SearchList list_;
  std::string task_prefix_;
  Point panel_place_{390, -40};
};

}  // namespace qm
