// The HUD: the widgets that the running level has added, and the one way in which the game drives them.
// An operation whose widget the level lacks does nothing, or answers 0, false or the empty text.
#pragma once

#include <memory>
#include <optional>

#include "game/shared/interface/task_list.h"
#include "game/shared/interface/widget.h"
#include "game/shared/interface/widget_types.h"
#include "game/shared/subroom.h"

namespace qm {

// Seconds of a widget's usual fade.
inline constexpr double kWidgetFadeSeconds = 0.6;

struct TutorialTip;

struct WindowRequest {
  std::string window_name;
  Callback func;  // Runs once the window is on the stack.
  Point window_pos_beg = kFieldCentre;
  Point window_pos_end = kFieldCentre;
  Callback on_back;  // What the back key does; by default it hides the window.
};

enum class KeyTaskState { new_task, done_task, current_task };

inline std::string CloseButtonOf(Name close_up) { return Cat("obj_int_frame_subroom_button_", close_up); }

class Interface : public Module {
 public:
  using Module::Module;

  void Init() override;

  // The registry (interface.cpp).

  // Without a layer, a widget takes its place in the order of adding.
  template <class T>
  T& WidgetAdd(WidgetType<T> type, std::optional<double> z = {}) {
    return static_cast<T&>(Add(std::make_unique<T>(level, type.module), z));
  }
  // Null when the level has not added it.
  template <class T>
  T* Find(WidgetType<T> type) const {
    return static_cast<T*>(FindWidget(type));
  }
  void WidgetRemove(WidgetId type);
  void WidgetSetInput(WidgetId type, bool input);
  const NodeProps* WidgetGetParams(WidgetId type) const;
  // With a time, it fades.
  void WidgetSetVisible(WidgetId type, bool visible, std::optional<double> fade_seconds = {});
  void InterfaceSetVisible(bool visible, bool fade);
  void InterfaceSetInput(bool input);
  // The configuration key of the game mode's recharge times: "casual", "adv" or empty.
  std::string_view GetGameModeDesc() const;

  // The stack of overlays on screen.
  void AddIntToList(Name overlay);
  void RemoveIntFromList();
  std::string GetIntShown() const;

  void CheaterStep();
  void CheaterLock(bool locked);
  void CheaterUpdateRoom(Name room);
  void CheaterUpdateSubroom(Name close_up);

  // Locks, windows and small overlays (overlays.cpp).

  void LockShow();
  void LockHide();
  void CustomLockShow(Name lock);
  void CustomLockHide(Name lock);
  bool IsLocked() const;
  void WindowShow(const WindowRequest& request);
  void WindowHide(Name window = {});
  // The back key: closes the top window, or else the overlay of a chapter that is up. False when there is
  // none.
  bool CloseTopOverlay();
  // The top window; empty when none is open.
  std::string TopWindow() const;
  void BBTShow(std::string_view text_id);
  void BBTHide();
  void DialogShow(std::string_view text_id, Point position = kFieldCentre);
  void DialogHide();
  void PopupShow(std::string_view text_id);
  void PopupHide();
  void ShowFrameSubroom(Name close_up, FrameKind frame);
  void ConstructFrameSubroom(Name close_up, Size size, std::optional<Point> button);
  void HideFrameSubroom(Name close_up);
  void BlockSubroomClose(bool block);
  void PanelNotificationShow(std::string type, std::vector<Setting> data);
  void PanelNotificationHide();

  // Cut-scenes, dialogues and tips (story_views.cpp).

  void DialogVideoShow(Name video, bool block_input, Callback skip, double skip_time = 0,
                       int frame_count = 0);
  void DialogVideoHide();
  void DialogVideoSubtitleShow(std::string_view text_id);
  void DialogVideoSubtitleHide();
  // Holds or resumes the video on screen, if there is one.
  void DialogVideoPause(bool paused);
  // A tip that is still up is closed first.
  void TutorialShow(const TutorialTip& tip);
  void TutorialHide();
  // The back key's answer to a tip. False when none is up.
  bool TutorialAnswerYes();

  // The inventory and the complex-item view (inventory.cpp).

  // `object`, if any, flies into the slot as the picture `res` (else as the item) and is destroyed.
  void InventoryItemAdd(Name item, Name object = {}, std::string_view res = {}, Callback end = {});
  void InventoryItemRemove(Name item);
  void InventoryShowObject(Name item);
  void InventoryOpen();
  void InventoryClose();
  bool InventoryAutoHideGet() const;
  void InventoryAutoHideSet(bool autohide, bool force = false);
  void InventoryAutoHideLoad();
  // "deploy_inv_<item>" from the end of the view's opening until it starts to close.
  std::string GetCurrentInv() const;
  // The same, but also while it opens and closes.
  std::string GetCurrentInvName() const;
  void DeployInvShow(Name inv_obj);
  void DeployInvHide();
  // Whether the view is up and the middle of what `node` draws lies on it.
  bool DeployInvCovers(Name node) const;

  // Task lists (task_panels.cpp).

  void TaskPanelShow(TaskList tasks);
  void TaskPanelHide();
  void TaskPanelTaskComplete(Name task, Name object, bool no_animation);
  void TaskPanelTaskUnmark(Name task);
  void TaskPanelTaskMark(Name task);
  // Swaps the text rows for the scene's own list "obj_<scene>_taskpanel", and back.
  void TaskPanelHideTextPanel(Name scene_name);
  void TaskPanelShowTextPanel(Name scene_name);
  void TaskPanelHoHintShow();
  void TaskMiniPanelShow(TaskList tasks, Name place, Point position);
  void TaskMiniPanelHide();
  void TaskMiniPanelTaskComplete(Name task, Name object, bool no_animation);
  bool TaskMiniPanelHasHint() const;
  void TaskMiniPanelHoHintShow();
  void DialogHoShow(Name place);

  // Buttons and key tasks (buttons.cpp). A charge is the fraction of the recharge still to wait.

  void ButtonHintShow();
  void ButtonHintHide();
  void ButtonHintReload(double charge);
  // Plays the discharge and starts a whole recharge.
  void ButtonHintDischarge();
  double ButtonHintGetTime() const;
  void ButtonSkipShow();
  void ButtonSkipHide();
  void ButtonSkipReload(double charge);
  void ButtonSkipDischarge();
  double ButtonSkipGetTime() const;
  void ButtonInfoShow();
  void ButtonInfoHide();
  void ButtonInfoSetText(std::string_view text_id);
  void ButtonResetShow();
  void ButtonResetHide();
  void DialogHintShow(Name room);
  void DialogHintHide();
  void DialogTaskShow(Name task, KeyTaskState state, Callback end = {});
  void DialogTaskHide();
  void KeyTaskAdd(Name task, Callback end = {});
  void KeyTaskDone(Name task, bool runtime, Callback end = {});
  // Closes the open task and, once its dialog is closed, announces the next. The record holds the next task
  // from the start, so that a game closed while either dialog is up still has it.
  void KeyTaskNext(Name done, Name next, Callback end = {});
  void KeyUpdate();

  // Widgets that no chapter shows yet (spare_widgets.cpp).

  void PuzzleHelpShow(std::string_view text_id, Point position = kFieldCentre);
  void PuzzleHelpHide();
  double PuzzleHelpGetTime() const;
  void PuzzleHelpReload(double charge);
  void ChangeDifficultUpdateGameMode(std::string_view mode);
  void PetFuncUse(Callback func);
  std::string PetGetHintObj(Name pet) const;
  void ComplexInvShow(Name object);
  void ComplexInvHide();
  std::string GetCurrentComplexInv() const;

  // The map and the guide (map_and_guide.cpp).

  void MapShow();
  // The back key's ways out. False when it is not up.
  bool MapGoBack();
  bool StrategyGuideHide();
  // By default at the page read last.
  void StrategyGuideShow(std::optional<int> page = {});

  // Reward notifiers (notifiers.cpp).

  void ShowAchievements(std::string_view name);
  void ShowPieceNotifier(int piece);
  // By short name: "1_2".
  void ShowItemNotifier(std::string_view item);
  void ShowMorphNotifier(int count);
  void NotifierHide(WidgetId notifier);
  // A notifier that is out moves clear of the close button of a close-up that has opened over it, or of the
  // ways out of a room that has been entered.
  void NotifiersKeepClear();

 private:
  Widget& Add(std::unique_ptr<Widget> widget, std::optional<double> z);
  Widget* FindWidget(WidgetId type) const;
  // Calls the widget's operation if the level has the widget, and otherwise gives an empty result.
  template <class T, class Operation, class... Args>
  auto Tell(WidgetType<T> type, Operation operation, Args&&... args) const {
    using Result = std::invoke_result_t<Operation, T&, Args...>;
    T* widget = Find(type);
    return widget ? std::invoke(operation, *widget, std::forward<Args>(args)...) : Result();
  }
  void FitToNotchedScreen(Name module);
  // The bar gives way to a task list or to a puzzle's buttons.
  void SetInventoryInPlay(bool in_play);
  void SetVisible(Name node, bool visible, std::optional<double> fade_seconds);

  std::vector<std::unique_ptr<Widget>> widgets_;
  std::vector<std::string> overlays_;
  int count_ = 0;
};

}  // namespace qm
