/*
 * Keeps the item bar in step with `window_`, which knows the order of the items and which of them
 * are in view. AddObject and DeleteObject change the window first, then MoveObjects slides the
 * holders to match and ShowEmptySlots redraws the free slots. Opening is immediate, but closing is
 * a request: Close and landing flights start a short timer, and CloseIfIdle then decides from the
 * flags and flight counters as they stand. The task header and a locked bar override that
 * decision.
 */
#include "game/interface/int_inventory.h"

#include "game/interface/int_taskheader.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "platform/host.h"

namespace qm {
namespace {

constexpr Name kPanel = "obj_int_inventory";

constexpr double ITEMS_POSITION_START = -204;
// Slot n lies at -204 + 102 * n: slot 0 at -204, slot 2 at 0, slot 4 at 204.
constexpr double ITEMS_OFFSET = 102;
constexpr double kOutOfWindowX = 303;
constexpr double kItemY = 25;
// An item's picture is drawn a little smaller than its art in the bar, so that it stays inside its slot's
// frame in the slot and within the slot's width as it grows under the pointer.
constexpr double kPictureInSlot = 0.85;
constexpr double SHOW_POS_Y = -21;
constexpr double HIDE_POS_Y = 70;
constexpr double SHOW_ANIM_TIME = 0.4;
constexpr double ITEM_MOVE_ANIM_TIME = 0.3;
constexpr double kCloseCheckSeconds = 0.1;
constexpr double kStayOpenSeconds = 10;

// The order matters: MoveObjects uses the index here for `arrow_live_`, which holds left and then
// right.
constexpr std::pair<Name, int> kArrows[] = {{"left", -1}, {"right", 1}};

}  // namespace

IntInventory::IntInventory(Level& level, Name module)
    : Widget(level, module), window_(host.config.ReadInventorySlots()) {}

void IntInventory::Init() {
  for (const auto& [side, direction] : kArrows) {
    const std::string button = Cat("obj_int_inventory_btn_", side);
    HoverGlow{Cat("spr_int_inventory_arrow_", side, "_focus")}.Bind(*this, button);
    OnPress(button, [this, direction = direction] {
      PlaySfx("common/audio/aud_inv_next_stuff");
      // While a slide is on, the test stops before ScrollBy, so the window cannot move on without
      // the bar following.
      if (!is_objects_moving_ && window_.ScrollBy(direction)) MoveObjects();
    });
  }
  // The bar opens as the pointer comes onto the strip above it, or onto what shows of the bar itself.
  for (const Name opener : {"spr_int_inventory_over", "spr_int_inventory"})
    OnHover(opener, [this] { Open(); }, {});
}

// An item already held is not joined again, though its object may still fly in. `end` runs when
// the flight lands, or at once if `object` is not in the scene.
void IntInventory::AddObject(Name item_name, Name object, std::string_view res, Callback end) {
  const std::string item(item_name);
  const bool is_new = !window_.Has(item);
  // The window must know the item before Join, which asks for its slot.
  window_.Add(item);
  if (is_new) Join(item);
  // Its slot shows it as soon as it lands, so the window readies it during the flight; and again each time
  // the inventory comes out, so the window keeps it.
  if (is_new) scene.PreparePictures(Holder("hub", item), {}, /*grows=*/false, /*lasting=*/true);
  if (scene.Exists(object)) {
    FlyIn(item, std::string(object), res, is_new, std::move(end));
    Open();
    // Open has just marked the pointer as over the bar, which is not so here; left set, the mark
    // would keep the bar from closing after the landing.
    is_mouse_over_inventory_ = false;
    MoveObjects();
  } else {
    MoveObjects();
    ShowEmptySlots();
    if (end) end();
  }
}

// Nests the item as panel, hub, sub, itm, item. After the loop `parent` is the "itm" holder, so
// the scale set on it below multiplies the picture's own: 0.8 * 0.85 draws the art at 0.68 of its
// size.
void IntInventory::Join(const std::string& item) {
  std::string parent(kPanel);
  for (const Name kind : {"hub", "sub", "itm"}) {
    const std::string holder = Holder(kind, item);
    scene.CreateSceneNode(holder, NodeKind::obj);
    scene.SetNodeParent(holder, parent);
    parent = holder;
  }
  scene.SetNodeParent(item, parent);
  // It slides in from the slot before its own.
  const double x = ITEMS_POSITION_START + ITEMS_OFFSET * (window_.SlotOf(item) - 1);
  scene.SetScenePropsBatch(
      {{Holder("hub", item), {prop::pos_x = x, prop::pos_y = kItemY}},
       {parent, {prop::pos_z = 13, prop::scale_x = ITEM_SCALE, prop::scale_y = ITEM_SCALE}},
       {item,
        {prop::pos_x = 0, prop::pos_y = 0, prop::scale_x = kPictureInSlot, prop::scale_y = kPictureInSlot,
         prop::input = true}}});
  // Saves the item's own handlers before replacing them, so DeleteObject must pair it with
  // RestoreHandlers.
  WrapHandlers(item);
}

void IntInventory::DeleteObject(Name item_name) {
  const std::string item(item_name);
  if (!window_.Has(item)) return;
  if (item == m_dragging_object_) {
    // This clears `m_dragging_object_`, which is how StopDrag learns, after the item's own drop
    // handler has run, that the item was used and must not fly back.
    EndDrag(item);
    Close();
  }
  window_.Remove(item);
  RestoreHandlers(item);
  // Parked, not destroyed: it may come back.
  scene.SetNodeParent(item, "int_inventory_items_hub");
  // Undoes the reduced size that Join gave the picture.
  scene.SetSceneProps(item, {prop::scale_x = 1, prop::scale_y = 1});
  // The item has been moved to its parking place by now, so the holders go without it.
  scene.DestroySceneNode(Holder("itm", item));
  scene.DestroySceneNode(Holder("hub", item));
  MoveObjects();
  ShowEmptySlots();
}

void IntInventory::ShowObject(Name item) {
  if (window_.ScrollTo(item)) MoveObjects();
}

// Brings the arrows and holders into line with the window. Each tween starts from the holder's
// present position and scale, so a call during a slide carries on from there without a jump.
void IntInventory::MoveObjects() {
  for (std::size_t n = 0; n < std::size(kArrows); ++n) {
    const auto& [side, direction] = kArrows[n];
    const bool live = window_.CanScroll(direction);
    const std::string halo = Cat("spr_int_inventory_btn_", side, "_halo");
    scene.SetScenePropsBatch({{Cat("obj_int_inventory_btn_", side), {prop::input = live}},
                              {Cat("spr_int_inventory_btn_", side, "_na"), {prop::visible = !live}},
                              {halo, {prop::visible = live}}});
    // An arrow that comes alight, as items go out of sight that way, pulses so that the eye finds it.
    if (live && !arrow_live_[n]) {
      scene.TweenProperty(halo, Channel::alp,
                          {{0, kEaseBoth, 0.9},
                           {0.4, kEaseBoth, 0.15},
                           {0.8, kEaseBoth, 1},
                           {1.2, kEaseBoth, 0.15},
                           {1.6, kEaseBoth, 0.9}});
    }
    arrow_live_[n] = live;
  }
  for (const std::string& item : window_.items()) {
    const std::string hub = Holder("hub", item);
    const NodeProps& now = scene.Props(hub);
    const int slot = window_.SlotOf(item);
    const bool in_window = slot >= 0 && slot < window_.slots();
    // Items out of view gather just past the end they left by, shrunk and faded to nothing: with
    // five slots, slot 5 goes to 303 and slot -1 to -303.
    const double x = in_window  ? ITEMS_POSITION_START + ITEMS_OFFSET * slot
                     : slot < 0 ? -kOutOfWindowX
                                : kOutOfWindowX;
    const double size = in_window ? 1 : 0;
    const Curve curve = in_window ? kEaseIn : kEaseOut;
    scene.TweenProperty(hub, Channel::pos_x,
                        {{0, kEaseBoth, now.pos_x}, {ITEM_MOVE_ANIM_TIME, kEaseBoth, x}});
    scene.TweenProperty(hub, Channel::scale_xy,
                        {{0, curve, now.scale_x, now.scale_y}, {ITEM_MOVE_ANIM_TIME, curve, size, size}});
    FadeTo(hub, size, ITEM_MOVE_ANIM_TIME, {}, curve);
  }
  is_objects_moving_ = true;
  // A tween on no channel serves as a timer: the arrows scroll again once the slide is over.
  scene.TweenProperty(kPanel, Channel::none, {{0}, {ITEM_MOVE_ANIM_TIME}},
                      [this] { is_objects_moving_ = false; });
}

void IntInventory::ShowEmptySlots() {
  // An item in the air leaves its slot drawn as empty until it lands: with three items, one of
  // them flying, slots 1 and 2 lose the empty picture and slot 3 keeps it. The pictures count from
  // 1, and the first missing number ends the loop.
  const auto in_place = std::ssize(window_.items()) - flying_in_;
  for (int slot = 1; scene.Exists(Cat("spr_int_inventory_slot", slot)); ++slot) {
    scene.SetSceneProps(Cat("spr_int_inventory_slot", slot), {prop::visible = slot > in_place});
  }
}

void IntInventory::Open() {
  // Nothing clears this when the pointer leaves, as the openers have no leave handler; Close does
  // it, at the latest when the timer below runs out after 10.4 seconds. The timer is set before
  // the early return, so that a bar already open gets one too.
  is_mouse_over_inventory_ = true;
  DelayFunc(
      SHOW_ANIM_TIME + kStayOpenSeconds, [this] { Close(); }, root(), "int_inventory_timer_active_portable");
  if (is_inventory_opened_) return;
  is_inventory_opened_ = true;
  Slide(true);
}

void IntInventory::Close() {
  is_mouse_over_inventory_ = false;
  RequestClose();
}

// Unlike Close, it leaves the pointer's mark alone, so a landing item does not shut the bar on a
// player who is using it.
void IntInventory::RequestClose() {
  DelayFunc(
      kCloseCheckSeconds, [this] { CloseIfIdle(); }, root(), "tmr_int_inventory_items_move");
}

void IntInventory::CloseIfIdle() {
  const bool busy =
      is_mouse_over_inventory_ || flying_in_ > 0 || flying_back_ > 0 || !m_dragging_object_.empty();
  // A refusal is not retried here. The end of a flight in or back asks again, so a bar kept open
  // by one still gets its chance to close.
  if (!is_inventory_opened_ || is_opened_for_taskheader_ || !is_autohide_ || busy) return;
  is_inventory_opened_ = false;
  Slide(false);
}

void IntInventory::Slide(bool open) {
  const Curve curve = open ? kEaseOut : kEaseIn;
  PlaySfx(open ? "common/audio/aud_inv_slide_open" : "common/audio/aud_inv_slide_close");
  scene.TweenProperty(
      kPanel, Channel::pos_y,
      {{0, curve, scene.Props(kPanel).pos_y}, {SHOW_ANIM_TIME, curve, open ? SHOW_POS_Y : HIDE_POS_Y}});
}

// Turning it on does not close an open bar; the next request does. Turning it off with `force`
// puts the bar up at once, and the running tween is stopped first, as it would go on moving the
// panel.
void IntInventory::SetAutohide(bool autohide, bool force) {
  is_autohide_ = autohide;
  if (autohide || !force) return;
  is_inventory_opened_ = true;
  scene.StopTween(kPanel, Channel::pos_y);
  scene.SetSceneProps(kPanel, {prop::pos_y = SHOW_POS_Y});
}

void IntInventory::ShowForTaskHeader() {
  // Marking the bar as open as well keeps a later Open from sliding it again.
  is_opened_for_taskheader_ = is_inventory_opened_ = true;
  scene.TweenProperty(kPanel, Channel::pos_y, IntTaskHeader::RiseKeys(scene.Props(kPanel).pos_y, SHOW_POS_Y));
}

void IntInventory::HideForTaskHeader() {
  is_opened_for_taskheader_ = false;
  // A bar that the player has locked stays open.
  if (!is_autohide_) return;
  // Closes directly, without the idle test, so the bar sinks together with the header even if the
  // pointer is over it.
  is_inventory_opened_ = false;
  scene.TweenProperty(kPanel, Channel::pos_y, IntTaskHeader::SinkKeys(scene.Props(kPanel).pos_y, HIDE_POS_Y));
}

void IntInventory::Switch() {
  if (IntTaskHeader* header = interface().Find(InterfaceWidget_TaskHeader))
    header->MouseDown(IntTaskHeader::Tab::inventory);
}

void IntInventory::SetFreeze(bool frozen) {
  scene.SetSceneProps("spr_int_inventory_freeze", {prop::visible = frozen});
}

}  // namespace qm
