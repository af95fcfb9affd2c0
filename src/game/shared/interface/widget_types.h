// Every kind of widget: its class, and the name shared by its module, its root node and its asset folder.
#pragma once

#include "platform/scene/scene.h"

namespace qm {

// The untyped key of a widget, for operations that need no class, such as removing it or switching
// its input.
struct WidgetId {
  // The only thing that tells one widget from another, so each must be unique.
  Name module;
};

// Adds the class at compile time and no data, so that Find and Tell can give back the right type.
// Find casts without a check: an entry that names the wrong class still compiles here and fails
// only when the widget is used.
template <class Class>
struct WidgetType : WidgetId {};

// Writing `class` inside the angle brackets declares the widget's class on the spot, so this
// header includes none of the widgets. A source that calls into a widget must include that
// widget's own header. The outer braces are for WidgetType, the inner ones for its WidgetId base.
inline constexpr WidgetType<class IntFrameSubroom> InterfaceWidget_FrameSubroom{{"int_frame_subroom"}};
inline constexpr WidgetType<class IntInventory> InterfaceWidget_Inventory{{"int_inventory"}};
inline constexpr WidgetType<class IntTaskPanel> InterfaceWidget_TaskPanel{{"int_taskpanel"}};
inline constexpr WidgetType<class IntTaskMiniPanel> InterfaceWidget_TaskMiniPanel{{"int_taskminipanel"}};
inline constexpr WidgetType<class IntButtonHint> InterfaceWidget_BtnHint{{"int_button_hint"}};
inline constexpr WidgetType<class IntButtonSkip> InterfaceWidget_BtnSkip{{"int_button_skip"}};
inline constexpr WidgetType<class IntButtonInfo> InterfaceWidget_BtnInfo{{"int_button_info"}};
inline constexpr WidgetType<class IntButtonReset> InterfaceWidget_BtnReset{{"int_button_reset"}};
inline constexpr WidgetType<class IntButtonGuide> InterfaceWidget_BtnGuide{{"int_button_guide"}};
// The button and the map it is named after are separate widgets, each with its own module.
inline constexpr WidgetType<class IntButtonMap> InterfaceWidget_BtnMap{{"int_button_map"}};
inline constexpr WidgetType<class IntButtonMenu> InterfaceWidget_BtnMenu{{"int_button_menu"}};
inline constexpr WidgetType<class IntButtonLock> InterfaceWidget_BtnLock{{"int_button_lock"}};
inline constexpr WidgetType<class IntMap> InterfaceWidget_Map{{"int_map"}};
inline constexpr WidgetType<class IntDialogHo> InterfaceWidget_DialogHo{{"int_dialog_ho"}};
inline constexpr WidgetType<class IntDialog> InterfaceWidget_Dialog{{"int_dialog"}};
inline constexpr WidgetType<class IntTutorial> InterfaceWidget_Tutorial{{"int_tutorial"}};
inline constexpr WidgetType<class IntBlackBarText> InterfaceWidget_BlackBarText{{"int_blackbartext"}};
inline constexpr WidgetType<class IntDialogVideo> InterfaceWidget_DialogVideo{{"int_dialog_video"}};
inline constexpr WidgetType<class IntDialogCharacter> InterfaceWidget_DialogCharacter{
    {"int_dialog_character"}};
inline constexpr WidgetType<class IntWindow> InterfaceWidget_Window{{"int_window"}};
inline constexpr WidgetType<class IntPopup> InterfaceWidget_Popup{{"int_popup"}};
inline constexpr WidgetType<class IntEffects> InterfaceWidget_Effects{{"int_effects"}};
inline constexpr WidgetType<class IntPause> InterfaceWidget_Pause{{"int_pause"}};
inline constexpr WidgetType<class IntStrategyGuide> InterfaceWidget_StrategyGuide{{"int_strategy_guide"}};
inline constexpr WidgetType<class IntPanelNotification> InterfaceWidget_PanelNotification{
    {"int_panel_notification"}};
inline constexpr WidgetType<class IntLock> InterfaceWidget_Lock{{"int_lock"}};
inline constexpr WidgetType<class IntDialogHint> InterfaceWidget_Dialog_Hint{{"int_dialog_hint"}};
inline constexpr WidgetType<class IntButtonTask> InterfaceWidget_Button_Task{{"int_button_task"}};
inline constexpr WidgetType<class IntDialogTask> InterfaceWidget_Dialog_Task{{"int_dialog_task"}};
inline constexpr WidgetType<class IntDeployInv> InterfaceWidget_Deploy_Inv{{"int_deploy_inv"}};
inline constexpr WidgetType<class IntPuzzleHelp> InterfaceWidget_Puzzle_Help{{"int_puzzlehelp"}};
// The text in braces is what identifies the widget, not the constant's name, and here the two
// differ: the module is "int_button_cd".
inline constexpr WidgetType<class IntButtonCd> InterfaceWidget_Change_Difficult{{"int_button_cd"}};
// This and the next three share the class Notifier, so only the module name separates them.
// NotifiersKeepClear lists the same four, and NotifierHide accepts no others.
inline constexpr WidgetType<class Notifier> InterfaceWidget_achievements{{"int_achievements"}};
inline constexpr WidgetType<class Notifier> InterfaceWidget_collectibles2{{"int_button_collectibles2"}};
inline constexpr WidgetType<class Notifier> InterfaceWidget_collectibles{{"int_button_collectibles"}};
inline constexpr WidgetType<class Notifier> InterfaceWidget_morph{{"int_button_morph"}};

// A group above all widgets but the lock, for items in flight and effects.
inline constexpr Name InterfaceWidget_Top_Name = "int_top";

}  // namespace qm
