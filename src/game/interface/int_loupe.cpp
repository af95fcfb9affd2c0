/*
 * Runs a magnifier through one drag: StartDrag brings up the lens and the room's layer, Drag tests
 * the lens against the hidden spots as it moves, and DragDrop puts things back. A rune animation
 * has to play to its end before the lens leaves the spot; revealing_ holds those under way, and
 * CancelReveal undoes one that is left too early. EventCheck then ends the drag and hands over to
 * the room's action. multi_point_ chooses between one spot tied to an inventory item and several
 * points with a done event each.
 */
#include "game/interface/int_loupe.h"

#include <utility>

#include "game/interface/room_actions.h"
#include "game/rules/audio.h"
#include "game/rules/item_views.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr Name kItem = "inv_wondermagnifier";
constexpr Name kHum = "common/audio/level1/aud_device_env";
constexpr Name kRuneSound = "common/audio/aud_find_rune";
constexpr double kFadeSeconds = 0.3;
constexpr double kHumFadeSeconds = 0.5;
constexpr double kMarkSeconds = 3;
constexpr double kRevealSeconds = 3.3;
constexpr double kParkedLayerX = 171;
constexpr int kSpot = 1;

// The nodes and the event of one point of a multi-point room.
struct HiddenPoint {
  // Room terrace_4 and point 7 give the event clk_terrace_4_point_7, the mark
  // spr_terrace_4_loupeext_point_7 and its animation anm_terrace_4_loupeext_point_7.
  HiddenPoint(Name room, int point)
      : event(Cat("clk_", room, "_point_", point)),
        mark(Cat("spr_", room, "_loupeext_point_", point)),
        rune(Cat("spr_", room, "_loupeext_rune_", point)),
        mark_anim(Cat("anm_", room, "_loupeext_point_", point)),
        rune_anim(Cat("anm_", room, "_loupeext_rune_", point)) {}

  std::string event, mark, rune, mark_anim, rune_anim;
};

}  // namespace

// handle_ reads overlay_, so overlay_ must stay declared before it. Module int_loupeext gives
// obj_int_loupeext and the handle obj_int_loupeext_drag.
IntLoupe::IntLoupe(Level& level, Name module)
    : Widget(level, module),
      multi_point_(module == InterfaceWidget_Loupeext.module),
      overlay_(Cat("obj_", module)),
      handle_(overlay_ + "_drag"),
      lens_(Cat("obj_", GetObjectName(module), "_big")) {}

void IntLoupe::Init() {
  if (multi_point_) {
    list = {{"livingroom", {"vid_livingroom_loupe", 5}}, {"terrace_4", {"vid_terrace_4_loupe", 7}}};
  } else {
    list = {{"secretroomofparrallelworld", {"use_wondermagnifier_1"}},
            {"terrace", {"use_wondermagnifier_2"}},
            {"roomofvillainessfrom", {"use_wondermagnifier_3"}},
            {"darkcorridorofparallelworld", {"use_wondermagnifier_4"}}};
  }
  scene.SetSceneProps(handle_,
                      {prop::drag = true, prop::event_startdrag = [this] { StartDrag(); },
                       prop::event_drag = [this] { Drag(); }, prop::event_dragdrop = [this] { DragDrop(); }});
}

bool IntLoupe::InRoom() const { return GetObjectPrefix(room().GetCurrent()) == "rm"; }
std::string IntLoupe::Layer() const { return Cat(room().GetCurrent(), "_", GetObjectName(root())); }

const IntLoupe::Row* IntLoupe::CurrentRow() const {
  const auto found = list.find(room().CurrentShortName());
  return InRoom() && found != list.end() ? &found->second : nullptr;
}

void IntLoupe::Show() {
  if (!interface().GetCurrentInv().empty()) return;
  SetLive(overlay_, true);
  if (scene.Exists(Layer())) {
    scene.SetNodeParent(Layer(), overlay_);
    SetLive(Layer(), true);
    // ParkLayer leaves the multi-point layer at x 171, so it is moved back to 0 here.
    scene.SetSceneProps(Layer(), {prop::pos_x = 0});
  }
  Fade(
      overlay_, 0, 1, kFadeSeconds, [this] { audio().PlayAudio(AudioChannel::env, kHum, true); }, kEaseOut);
}

void IntLoupe::Hide() {
  HideBody(overlay_, Channel::alp, {{0, kEaseOut, 1}, {kFadeSeconds, kEaseOut, 0}}, [this] {
    audio().StopAudio(AudioChannel::env, kHum, kHumFadeSeconds);
    if (scene.Exists(Layer())) ParkLayer();
    if (multi_point_ && Contains(room().GetCurrent(), "livingroom") && IsEventDone("vid_livingroom_loupe"))
      item_views().ShowDeployInv("inv_cubiccassette");
  });
}

void IntLoupe::ParkLayer() {
  SetLive(Layer(), false);
  if (!multi_point_) return scene.SetNodeParent(Layer(), room().GetCurrent());
  scene.ClearNodeParent(Layer());
  scene.SetSceneProps(Layer(), {prop::pos_x = kParkedLayerX});
}

void IntLoupe::ShowLens(bool shown) {
  scene.SetSceneProps(lens_, {prop::alp = shown ? 1 : 0});
  scene.SetSceneProps(Cat("spr_", root(), "_small"), {prop::visible = !shown});
  SelectPointerImage(shown ? CURSOR_NULL : CURSOR_DEFAULT);
}

void IntLoupe::StartDrag() {
  item_views().HideDeployInv();
  // The item leaves the inventory before the room check, so a drag begun outside a room also
  // relies on DragDrop to give it back.
  if (!multi_point_) interface().InventoryItemRemove(kItem);
  ShowLens(true);
  if (!InRoom()) return ShowBbt("bbt_loupe_not_active");
  drag_stop_ = false;
  revealing_.clear();
  Show();
  // Drag skips points that are already done. If the points are all uncovered but the reveal is
  // still pending, no sweep could trigger it, so this check starts it at once.
  multi_point_ ? EventCheck() : ShowBbt("bbt_loupe_active");
}

void IntLoupe::Drag() {
  const Row* row = CurrentRow();
  if (!row || drag_stop_ || IsEventDone(row->cur_event)) return;
  if (!multi_point_) return SweepSpot();
  for (int point = 1; point <= row->points_count; ++point) SweepPoint(point);
}

void IntLoupe::PlayRune(Name animation, Callback end) {
  scene.SetSceneProps(animation, {prop::alp = 1, prop::frame = 0});
  scene.PlayClip(animation, "DoAnim", std::move(end));
}

void IntLoupe::StopRune(Name animation) {
  scene.StopClip(animation);
  scene.SetSceneProps(animation, {prop::alp = 0, prop::frame = 0});
}

void IntLoupe::SweepSpot() {
  const std::string room_name = room().CurrentShortName();
  // Leaving the spot throws the progress away: the rune is stopped and reset to frame 0, and a
  // return begins from the start.
  if (!scene.NodesOverlap(lens_, Cat("obj_", room_name, "_use_wondermagnifier"))) return CancelReveal(kSpot);
  // A failed insert means that the rune is already running and must not be restarted by the next
  // move over the same spot.
  if (!revealing_.insert(kSpot).second) return;
  PlaySfx(kRuneSound);
  PlayRune(Cat("anm_", room_name, "_rune"), [this] {
    revealing_.erase(kSpot);
    EventCheck();
  });
}

void IntLoupe::SweepPoint(int index) {
  const std::string room_name = room().CurrentShortName();
  const HiddenPoint point(room_name, index);
  // Has to come before the nodes are touched, as LoupeExtSave destroys the mark and the animations
  // of a done point.
  if (IsEventDone(point.event)) return;
  if (!scene.NodesOverlap(lens_, point.mark)) return CancelReveal(index);
  if (!revealing_.insert(index).second) return;
  scene.SetSceneProps(point.mark, {prop::visible = true, prop::active = true});
  PlaySfx("common/audio/levelext/aud_hieroglyph");
  PlayRune(point.mark_anim, [this, room_name, index] { Uncover(room_name, index); });
  PlayRune(point.rune_anim);
  // The mark brightens over 3 seconds and is gone at 3.3, while the rune fades in across the same
  // 3.3 seconds.
  scene.TweenProperty(point.mark, Channel::alp,
                      {{0, kLinear, 0}, {kMarkSeconds, kLinear, 1}, {kRevealSeconds, kLinear, 0}});
  Fade(point.rune, 0, 1, kRevealSeconds);
}

void IntLoupe::Uncover(const std::string& room_name, int index) {
  // Comes first because it sets the rune's alpha to 0; the rune is brought back below, and the
  // mark stays hidden.
  CancelReveal(index);
  const HiddenPoint point(room_name, index);
  scene.SetSceneProps(point.rune, {prop::alp = 1});
  Fields& fields = Entry(Cat("vid_", room_name, "_loupe")).fields;
  fields.Set("counter", fields.Int("counter", 0, list.at(room_name).points_count).value_or(0) + 1);
  // Marked done before EventCheck, which would otherwise still count the last point as missing.
  SetEventDone(point.event);
  CallEventHandler(point.event);
  EventCheck();
}

void IntLoupe::CancelReveal(int index) {
  // An index that is not running is left alone, so Drag may call this for points the lens is
  // nowhere near.
  if (revealing_.erase(index) == 0) return;
  if (!multi_point_) return StopRune(Cat("anm_", room().CurrentShortName(), "_rune"));
  const HiddenPoint point(room().CurrentShortName(), index);
  StopRune(point.mark_anim);
  StopRune(point.rune_anim);
  for (const Name picture : {Name(point.mark), Name(point.rune)}) {
    scene.StopTween(picture, Channel::alp);
    scene.SetSceneProps(picture, {prop::alp = 0});
  }
}

// Ends a successful sweep, and lets the room take over.
void IntLoupe::EventCheck() {
  const Row* row = CurrentRow();
  if (!row || IsEventDone(row->cur_event)) return;
  // The single spot skips this loop, since its finished rune is proof enough. The multi-point
  // sweep goes on until no point is pending, 5 in livingroom and 7 in terrace_4.
  for (int point = 1; multi_point_ && point <= row->points_count; ++point) {
    if (!IsEventDone(HiddenPoint(room().CurrentShortName(), point).event)) return;
  }
  // DragDrop reads this flag to tell success from a plain drop, so it has to be set before the
  // drag is ended.
  drag_stop_ = true;
  scene.EndNodeDrag(handle_);
  const Callback reveal = FindRoomAction(*this, row->cur_event);
  if (!reveal) return;
  if (!multi_point_) PlaySfx("common/audio/aud_get_inv_sfx");
  reveal();
}

void IntLoupe::DragDrop() {
  const bool succeeded = std::exchange(drag_stop_, false);
  ShowLens(false);
  if (!multi_point_) {
    interface().InventoryItemAdd(kItem);
  } else if (!succeeded) {
    // After a failed multi-point sweep the interface comes back at once; after a success it is
    // left as it is for the room's reveal.
    for (const WidgetId widget : std::initializer_list<WidgetId>{
             InterfaceWidget_Inventory, InterfaceWidget_BtnMap, InterfaceWidget_BtnGuide,
             InterfaceWidget_Button_Task, InterfaceWidget_BtnHint}) {
      interface().WidgetSetVisible(widget, true);
      interface().WidgetSetInput(widget, true);
    }
  }
  if (!InRoom()) return;
  audio().StopAudio(AudioChannel::sfx, multi_point_ ? "common/audio/aud_shine_swell" : kRuneSound);
  while (!revealing_.empty()) CancelReveal(*revealing_.begin());
  // The uncovered runes stay on show for the room's reveal, which hides the overlay when it is over.
  if (multi_point_ && succeeded) return;
  Hide();
  if (multi_point_) PlaySfx("common/audio/aud_use_wondermagnifier_secretroomofparrallelworld");
}

void IntLoupe::LoupeExtSave() {
  for (const auto& [room_name, row] : list) {
    if (IsEventDone(row.cur_event)) {
      const std::string revealed = Cat("obj_", room_name, "_loupeext_anim");
      SetLive(revealed, true);
      scene.SetSceneProps(revealed, {prop::alp = 1});
      continue;
    }
    for (int index = 1; index <= row.points_count; ++index) {
      const HiddenPoint point(room_name, index);
      // In a half-done room the uncovered runes are shown, and the other points keep their nodes,
      // so that the sweep can go on from there.
      if (!IsEventDone(point.event)) continue;
      scene.SetSceneProps(point.rune, {prop::alp = 1});
      for (const std::string& node : {point.mark, point.mark_anim, point.rune_anim})
        scene.DestroySceneNode(node);
    }
  }
}

}  // namespace qm
