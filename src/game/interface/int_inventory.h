// The inventory bar: items fly into its slots, and are dragged from there onto the scene.
// Each item hangs in three holders: "hub_" slides between slots, "sub_" is where flights go, "itm_" is what
// flies.
#pragma once

#include <array>

#include "game/interface/inventory_window.h"
#include "game/shared/interface/widget.h"

namespace qm {

class IntInventory : public Widget {
 public:
  IntInventory(Level& level, Name module);

  void Init() override;

  void AddObject(Name item, Name object, std::string_view res, Callback end);
  void DeleteObject(Name item);
  void ShowObject(Name item);
  std::vector<std::string> Items() const { return window_.items(); }

  // Opens the bar, and leaves an open one as it is.
  void Open();
  // Asks it to close, which it does if it hides itself and nothing is in the air.
  void Close();
  void SetAutohide(bool autohide, bool force);
  bool GetAutohide() const { return is_autohide_; }
  // Moves the panel without changing whether the bar counts as open.
  void Slide(bool open);
  void SetFreeze(bool frozen);

  // As a tab of the task header, the bar stays open for the whole search.
  void ShowForTaskHeader();
  void HideForTaskHeader();
  // Brings its tab to the front.
  void Switch();

 private:
  // The item's own handlers, which the bar wraps while it holds the item.
  struct OwnHandlers {
    Callback startdrag, dragdrop, menter, mleave;
  };

  void Join(const std::string& item);
  void MoveObjects();
  void ShowEmptySlots();
  void RequestClose();
  void CloseIfIdle();

  // In int_inventory_flights.cpp.
  void WrapHandlers(const std::string& item);
  void RestoreHandlers(const std::string& item);
  void FlyIn(const std::string& item, const std::string& object, std::string_view res, bool is_new,
             Callback end);
  void KeepNameInSight(const std::string& item);
  void StartDrag(const std::string& item);
  void StopDrag(const std::string& item);
  void EndDrag(const std::string& item);
  void RunOwn(const std::string& item, Callback OwnHandlers::*handler) const;

  static std::string Holder(std::string_view kind, Name item) {
    return Cat(kind, "_int_inventory_", GetObjectName(item));
  }
  static constexpr double ITEM_SCALE = 0.8;

  InventoryWindow window_;
  NameMap<OwnHandlers> m_objects_params_;
  std::string m_dragging_object_;
  int flying_in_ = 0;
  int flying_back_ = 0;
  int flights_started_ = 0;
  bool is_inventory_opened_ = false;
  bool is_opened_for_taskheader_ = false;
  bool is_mouse_over_inventory_ = false;
  bool is_autohide_ = true;
  bool is_objects_moving_ = false;
  std::array<bool, 2> arrow_live_{};  // Left and right, as last shown.
};

}  // namespace qm
