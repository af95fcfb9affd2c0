/*
 * Fills an Interface with the widgets of one kind of level: the story, a replay or the menu. Each
 * function is a plain run of WidgetAdd calls, and a higher layer stands above a lower one. The
 * three sets share many widgets but not always their layers, so a change to one set does not carry
 * over to the others. The replay's hint button has a function of its own, to be called besides the
 * replay set.
 */
#include "game/levels/common/widget_sets.h"

#include "game/interface/int_blackbartext.h"
#include "game/interface/int_button_cd.h"
#include "game/interface/int_button_guide.h"
#include "game/interface/int_button_hint.h"
#include "game/interface/int_button_info.h"
#include "game/interface/int_button_lock.h"
#include "game/interface/int_button_map.h"
#include "game/interface/int_button_menu.h"
#include "game/interface/int_button_reset.h"
#include "game/interface/int_button_skip.h"
#include "game/interface/int_button_task.h"
#include "game/interface/int_deploy_inv.h"
#include "game/interface/int_dialog.h"
#include "game/interface/int_dialog_character.h"
#include "game/interface/int_dialog_hint.h"
#include "game/interface/int_dialog_ho.h"
#include "game/interface/int_dialog_task.h"
#include "game/interface/int_dialog_video.h"
#include "game/interface/int_effects.h"
#include "game/interface/int_frame_subroom.h"
#include "game/interface/int_inventory.h"
#include "game/interface/int_lock.h"
#include "game/interface/int_map.h"
#include "game/interface/int_panel_notification.h"
#include "game/interface/int_pause.h"
#include "game/interface/int_popup.h"
#include "game/interface/int_puzzlehelp.h"
#include "game/interface/int_strategy_guide.h"
#include "game/interface/int_taskminipanel.h"
#include "game/interface/int_taskpanel.h"
#include "game/interface/int_tutorial.h"
#include "game/interface/int_window.h"
#include "game/interface/notifier.h"
#include "game/shared/interface/interface.h"

namespace qm {

// A widget without a layer takes its place in the order of adding, so the order matters.

void AddStoryWidgets(Interface& interface, int coins_layer) {
  // Far above every other number here, even BlackBarText at 1500.
  interface.WidgetAdd(InterfaceWidget_Pause, 10000000);
  interface.WidgetAdd(InterfaceWidget_BtnMenu, 12);
  interface.WidgetAdd(InterfaceWidget_BtnGuide, 13);
  interface.WidgetAdd(InterfaceWidget_BtnHint, 12);
  interface.WidgetAdd(InterfaceWidget_BtnSkip, 13);
  interface.WidgetAdd(InterfaceWidget_BtnInfo, 10);
  interface.WidgetAdd(InterfaceWidget_BtnReset, 13);
  interface.WidgetAdd(InterfaceWidget_Inventory, 10);
  interface.WidgetAdd(InterfaceWidget_TaskPanel, 10);
  interface.WidgetAdd(InterfaceWidget_Effects, 11);
  interface.WidgetAdd(InterfaceWidget_BtnMap, 11);
  interface.WidgetAdd(InterfaceWidget_DialogHo, 16);
  interface.WidgetAdd(InterfaceWidget_BtnLock, 0);
  // Of the numbered widgets only BlackBarText and Pause stand above the lock, so it lies over the
  // numbered buttons, panels and windows.
  interface.WidgetAdd(InterfaceWidget_Lock, 1490);
  interface.WidgetAdd(InterfaceWidget_FrameSubroom, 8);
  // Popup, Dialog and StrategyGuide have no layer in this set, so keep their order when lines are
  // moved.
  interface.WidgetAdd(InterfaceWidget_Popup);
  interface.WidgetAdd(InterfaceWidget_BlackBarText, 1500);
  interface.WidgetAdd(InterfaceWidget_Dialog);
  interface.WidgetAdd(InterfaceWidget_DialogVideo, 26);
  interface.WidgetAdd(InterfaceWidget_DialogCharacter, 8);
  interface.WidgetAdd(InterfaceWidget_StrategyGuide);
  interface.WidgetAdd(InterfaceWidget_Window, 664);
  interface.WidgetAdd(InterfaceWidget_Tutorial, 27);  // Above the map, which one tip explains.
  // At 26 the map stands above the reward buttons at 25 and below the tutorial at 27.
  interface.WidgetAdd(InterfaceWidget_Map, 26);
  interface.WidgetAdd(InterfaceWidget_Change_Difficult, 0);
  interface.WidgetAdd(InterfaceWidget_PanelNotification, 0);
  interface.WidgetAdd(InterfaceWidget_Dialog_Hint, 0);
  interface.WidgetAdd(InterfaceWidget_Button_Task, 1);
  interface.WidgetAdd(InterfaceWidget_Dialog_Task, 20);
  interface.WidgetAdd(InterfaceWidget_Deploy_Inv, 10);
  interface.WidgetAdd(InterfaceWidget_Puzzle_Help, 13);
  interface.WidgetAdd(InterfaceWidget_TaskMiniPanel, 10);
  // The one layer the caller chooses; left out, it is 25, level with the three widgets below.
  interface.WidgetAdd(InterfaceWidget_collectibles2, coins_layer);
  interface.WidgetAdd(InterfaceWidget_collectibles, kRewardButtonsLayer);
  interface.WidgetAdd(InterfaceWidget_achievements, kRewardButtonsLayer);
  interface.WidgetAdd(InterfaceWidget_morph, kRewardButtonsLayer);
}

// The task panel stands at 11 here and not at 10, and the effects at 13 and not at 11, which puts
// them above the info and reset buttons at 12. This set has no inventory, map or menu button.
void AddReplayWidgets(Interface& interface) {
  interface.WidgetAdd(InterfaceWidget_Pause, 10000000);
  interface.WidgetAdd(InterfaceWidget_BtnInfo, 12);
  interface.WidgetAdd(InterfaceWidget_BtnReset, 12);
  interface.WidgetAdd(InterfaceWidget_TaskPanel, 11);
  interface.WidgetAdd(InterfaceWidget_Effects, 13);
  interface.WidgetAdd(InterfaceWidget_DialogHo, 16);
  interface.WidgetAdd(InterfaceWidget_BtnLock, 0);
  interface.WidgetAdd(InterfaceWidget_Lock, 1490);
  interface.WidgetAdd(InterfaceWidget_FrameSubroom, 8);
  // Popup has a fixed layer here, unlike in the other two sets, which leaves Dialog as the only
  // widget placed by order.
  interface.WidgetAdd(InterfaceWidget_Popup, 12);
  interface.WidgetAdd(InterfaceWidget_Dialog);
  interface.WidgetAdd(InterfaceWidget_BlackBarText, 1500);
  interface.WidgetAdd(InterfaceWidget_Window, 664);
  interface.WidgetAdd(InterfaceWidget_PanelNotification, 0);
  interface.WidgetAdd(InterfaceWidget_Change_Difficult, 0);
  interface.WidgetAdd(InterfaceWidget_achievements, 25);
}

// Layer 12, as in the story, is level with the replay's info and reset buttons.
void AddReplayHintButton(Interface& interface) { interface.WidgetAdd(InterfaceWidget_BtnHint, 12); }

void AddMenuWidgets(Interface& interface) {
  interface.WidgetAdd(InterfaceWidget_Window, 664);
  // Just above Window at 664 but below the lock at 1490, while in the other two sets Pause stands
  // above the lock.
  interface.WidgetAdd(InterfaceWidget_Pause, 666);
  // This and the next three have no layer, so they stack by the order of these lines.
  interface.WidgetAdd(InterfaceWidget_DialogVideo);
  interface.WidgetAdd(InterfaceWidget_Effects);
  interface.WidgetAdd(InterfaceWidget_StrategyGuide);
  interface.WidgetAdd(InterfaceWidget_Popup);
  interface.WidgetAdd(InterfaceWidget_FrameSubroom, 8);
  interface.WidgetAdd(InterfaceWidget_Lock, 1490);
}

}  // namespace qm
