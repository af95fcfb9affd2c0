// The inventory bar's items on the move: into their slots, onto the pointer, and back.
#include "game/interface/int_inventory.h"

#include <chrono>

#include "game/shared/interface/interface.h"
#include "game/shared/interface/widget_types.h"

namespace qm {
namespace {

constexpr double kMorphSeconds = 0.3;
// The morph waits at most this long for the window to ready the item's pictures, on a slow machine.
constexpr std::chrono::milliseconds kLongestPictureWait{100};
constexpr double ITEM_SCALE_FOCUS = 1;
constexpr double ITEM_MOUSE_OVER_ANIM_TIME = 0.15;
// Taken up, an item grows past its hovered size, so that one held by a pointer that has not yet moved does
// not look as if it still lay in its slot.
constexpr double ITEM_SCALE_HELD = 1.15;

void Attach(Scene& scene, const std::string& name, NodeKind kind, Name parent,
            std::initializer_list<Setting> settings) {
  scene.CreateSceneNode(name, kind);
  scene.SetSceneProps(name, settings);
  scene.SetNodeParent(name, parent);
}

void ScaleTo(Scene& scene, Name node, double to, double seconds, Curve curve, Callback end = {}) {
  const NodeProps& now = scene.Props(node);
  scene.TweenProperty(node, Channel::scale_xy,
                      {{0, curve, now.scale_x, now.scale_y}, {seconds, curve, to, to}}, std::move(end));
}

}  // namespace

void IntInventory::WrapHandlers(const std::string& item) {
  const NodeProps& own = scene.Props(item);
  m_objects_params_[item] = {own.event_startdrag, own.event_dragdrop, own.event_menter, own.event_mleave};
  const auto hover = [this, item](double scale, Callback OwnHandlers::*handler) {
    return [=, this] {
      ScaleTo(scene, Holder("itm", item), scale, ITEM_MOUSE_OVER_ANIM_TIME, kEaseBoth);
      RunOwn(item, handler);
    };
  };
  scene.SetSceneProps(item, {prop::event_startdrag = [this, item] { StartDrag(item); },
                             prop::event_drag = [this, item] { KeepNameInSight(item); },
                             prop::event_dragdrop = [this, item] { StopDrag(item); },
                             prop::event_menter = hover(ITEM_SCALE_FOCUS, &OwnHandlers::menter),
                             prop::event_mleave = hover(ITEM_SCALE, &OwnHandlers::mleave)});
}

void IntInventory::RestoreHandlers(const std::string& item) {
  const OwnHandlers own = m_objects_params_.extract(item).mapped();
  scene.SetSceneProps(item, {prop::event_startdrag = own.startdrag, prop::event_drag = Callback{},
                             prop::event_dragdrop = own.dragdrop, prop::event_menter = own.menter,
                             prop::event_mleave = own.mleave});
}

void IntInventory::RunOwn(const std::string& item, Callback OwnHandlers::*handler) const {
  const auto own = m_objects_params_.find(item);
  // A copy: the handler may take the item out of the bar.
  if (own != m_objects_params_.end() && own->second.*handler) Callback(own->second.*handler)();
}

// The object shrinks while the item's picture grows in its place; then that flies to the slot.
void IntInventory::FlyIn(const std::string& item, const std::string& object, std::string_view res,
                         bool is_new, Callback end) {
  const std::string serial = Cat("_", ++flights_started_);
  const std::string flight = Holder("fly", item) + serial;
  const std::string slot = Holder("sub", item);
  const Point start = scene.GetNodePosition(object, InterfaceWidget_Top_Name);
  Attach(scene, flight, NodeKind::obj, InterfaceWidget_Top_Name,
         {prop::pos_x = start.x, prop::pos_y = start.y, prop::input = false});
  scene.SetSceneProps(object, {prop::pos_x = 0, prop::pos_y = 0, prop::input = false});
  scene.SetNodeParent(object, flight);
  ++flying_in_;
  if (is_new) scene.SetSceneProps(slot, {prop::scale_x = 0, prop::scale_y = 0});

  const std::string morph = Cat(item, "_morph", serial);
  if (res.empty()) {
    scene.DuplicateNode(item, "_morph" + serial, /*deep=*/true, flight);
    // The badge of an item that opens belongs to its slot: in flight it would read as lying in the room.
    if (const std::string badge = Cat(item, "_plus_morph", serial); scene.Exists(badge))
      scene.DestroySceneNode(badge);
  } else {
    Attach(scene, morph, NodeKind::spr, flight, {prop::res = res});
  }
  scene.SetSceneProps(morph, {prop::pos_z = 1000, prop::scale_x = 0, prop::scale_y = 0});
  Attach(scene, "fx_top" + serial, NodeKind::partsys, flight,
         {prop::pos_z = 1001, prop::res = "assets/levels/common/fx/inv/fx_flash"});

  const Callback land = [this, flight, end = std::move(end)] {
    scene.DestroySceneNode(flight);
    --flying_in_;
    ShowEmptySlots();
    if (end) end();
    RequestClose();
  };
  ScaleTo(scene, object, 0, kMorphSeconds, kLinear);
  // It grows to the size of the item's picture in its slot.
  const double in_slot = scene.Props(item).scale_x;
  // The item grows out of the object once the window has its pictures at every size on the way, and its
  // flash's too, so that no frame of the morph rasterises them.
  scene.PreparePictures(flight, {}, /*grows=*/true);
  scene.WhenPicturesReady(flight, kLongestPictureWait, [=, this] {
    ScaleTo(scene, morph, in_slot, kMorphSeconds, kLinear, [=, this] {
      Attach(scene, "fx_bot" + serial, NodeKind::partsys, flight,
             {prop::res = "assets/levels/common/fx/inv/fx_smoke"});
      scene.FlyItemCommand({.type = FlightKind::FlySceneToInventory,
                            .obj_name = flight,
                            .toobj_name = slot,
                            .end_trig = land,
                            .show = is_new});
    });
  });
}

void IntInventory::StartDrag(const std::string& item) {
  SelectPointerImage(CURSOR_NULL);
  scene.FlyItemCommand({.type = FlightKind::FlyInventoryToPointer,
                        .obj_name = Holder("itm", item),
                        .toobj_name = Holder("sub", item)});
  ScaleTo(scene, Holder("itm", item), ITEM_SCALE_HELD, ITEM_MOUSE_OVER_ANIM_TIME, kEaseBoth);
  m_dragging_object_ = item;
  RunOwn(item, &OwnHandlers::startdrag);
}

// The name of an item taken up stays in sight until the picture on the pointer comes over it; then the
// picture says which item it is.
void IntInventory::KeepNameInSight(const std::string& item) {
  constexpr Name kName = "obj_int_popup_impl";
  if (scene.IsShown(kName) && scene.NodesOverlap(item, kName)) interface().PopupHide();
}

// The item's own drop handler decides whether it is used. If it is still in the bar after that, it flies
// back.
void IntInventory::StopDrag(const std::string& item) {
  if (item != m_dragging_object_) return;
  // The name goes with the item that it names, once that is put down.
  interface().PopupHide();
  scene.StopFlightCommand(FlightKind::FlyInventoryToPointer, Holder("itm", item));
  scene.SetSceneProps(item, {prop::input = false});
  RunOwn(item, &OwnHandlers::dragdrop);
  if (item != m_dragging_object_) return;

  EndDrag(item);
  ++flying_back_;
  const Callback land = [this, item] {
    scene.SetSceneProps(item, {prop::input = true});
    --flying_back_;
    Close();
  };
  scene.FlyItemCommand({.type = FlightKind::FlyPointerToInventory,
                        .obj_name = Holder("itm", item),
                        .toobj_name = Holder("sub", item),
                        .end_trig = land,
                        .scale = ITEM_SCALE});
}

void IntInventory::EndDrag(const std::string& item) {
  scene.StopFlightCommand(FlightKind::FlyInventoryToPointer, Holder("itm", item));
  m_dragging_object_.clear();
  SelectPointerImage(CURSOR_DEFAULT);
}

}  // namespace qm
