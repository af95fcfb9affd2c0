// The inventory as a list: which items there are, and which of them the bar has room to show.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class InventoryWindow {
 public:
  explicit InventoryWindow(int slots) : slots_(slots) {}

  const std::vector<std::string>& items() const { return items_; }
  int slots() const { return slots_; }
  bool Has(std::string_view item) const { return IndexOf(item) < std::ssize(items_); }
  // From 0; -1 to the left of the window, and the number of slots to its right.
  int SlotOf(std::string_view item) const;

  // Scrolls to the item, which is appended unless it is there already.
  void Add(std::string_view item);
  void Remove(std::string_view item);
  // These say whether the window has moved.
  bool ScrollTo(std::string_view item);
  bool ScrollBy(int direction);
  bool CanScroll(int direction) const {
    return direction < 0 ? left_ > 0 : left_ + slots_ < std::ssize(items_);
  }

 private:
  int IndexOf(std::string_view item) const;

  std::vector<std::string> items_;
  int slots_;
  int left_ = 0;
};

}  // namespace qm
