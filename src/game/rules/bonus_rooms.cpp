#include "game/rules/bonus_rooms.h"

#include "game/interface/int_map.h"
#include "game/shared/common.h"
#include "game/shared/interface/interface.h"

namespace qm {
namespace {

constexpr double kFadeSeconds = 0.3;

// Those of them that are visible leave for the visit.
constexpr WidgetId kCandidates[] = {
    InterfaceWidget_BtnMenu,       InterfaceWidget_BtnHint,      InterfaceWidget_BtnSkip,
    InterfaceWidget_BtnInfo,       InterfaceWidget_BtnReset,     InterfaceWidget_Inventory,
    InterfaceWidget_TaskPanel,     InterfaceWidget_BtnMap,       InterfaceWidget_DialogHo,
    InterfaceWidget_Popup,         InterfaceWidget_Window,       InterfaceWidget_Map,
    InterfaceWidget_Deploy_Inv,    InterfaceWidget_Dialog_Hint,  InterfaceWidget_Dialog_Task,
    InterfaceWidget_Tutorial,      InterfaceWidget_Button_Task,  InterfaceWidget_BtnGuide,
    InterfaceWidget_collectibles2, InterfaceWidget_collectibles, InterfaceWidget_achievements,
    InterfaceWidget_morph};

}  // namespace

// The map still fades out after a journey, though it is shut: brought back at the visit's end, it would lie
// over the room and take every press.
bool BonusRooms::IsClosing(WidgetId widget) const {
  if (widget.module != InterfaceWidget_Map.module) return false;
  const IntMap* map = interface().Find(InterfaceWidget_Map);
  return map && !map->is_in_map();
}

void BonusRooms::EnterBonusRm(Name room) {
  // What an earlier entry hid stays on the list, so that the exit still brings it back.
  for (const WidgetId widget : kCandidates) {
    const NodeProps* root = interface().WidgetGetParams(widget);
    if (!root || !root->visible || IsClosing(widget)) continue;
    interface().WidgetSetVisible(widget, false, kFadeSeconds);
    interface().WidgetSetInput(widget, false);
    mas_widgets_.push_back(widget);
  }
  SetInventoryShown(false);
  common().EnterRoom(room, true);
}

void BonusRooms::ExitBonusRm() {
  for (const WidgetId widget : mas_widgets_) {
    interface().WidgetSetVisible(widget, true, kFadeSeconds);
    interface().WidgetSetInput(widget, true);
  }
  mas_widgets_.clear();
  SetInventoryShown(true);
  // A map that was still fading in when the visit began lost the end of its fade, which lets it take presses.
  if (IntMap* map = interface().Find(InterfaceWidget_Map); map && map->is_in_map()) map->FinishOpening();
}

void BonusRooms::SetInventoryShown(bool shown) {
  constexpr Name kBar = "obj_int_inventory_impl";
  if (scene.Exists(kBar)) scene.SetSceneProps(kBar, {prop::visible = shown, prop::input = shown});
}

}  // namespace qm
