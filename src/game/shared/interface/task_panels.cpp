/*
 * Shows and updates the task lists of hidden-object scenes and of small searches, and opens the
 * dialog for such a search. The big panel has two forms, chosen by whether the level has a task
 * header: with one, the header and the bar are told to make room for each other; without one, the
 * bar fades out while the list is up. TaskPanelShow and TaskPanelHide mirror each other step by
 * step, zoom included, so a change to one needs its match in the other.
 */
#include "game/interface/int_dialog_ho.h"
#include "game/interface/int_inventory.h"
#include "game/interface/int_taskheader.h"
#include "game/interface/int_taskminipanel.h"
#include "game/interface/int_taskpanel.h"
#include "game/shared/interface/interface.h"
#include "platform/messages.h"

namespace qm {

void Interface::TaskPanelShow(TaskList tasks) {
  // The header is looked up again in TaskPanelHide, so it must not be added or removed while the
  // panel is up, or the bar would be put back by the wrong route.
  IntTaskHeader* header = Find(InterfaceWidget_TaskHeader);
  if (header) {
    header->Show();
    Tell(InterfaceWidget_Inventory, &IntInventory::ShowForTaskHeader);
  } else {
    SetInventoryInPlay(false);
  }
  bus.BusSend(AllowZoomCommand{.zoom = true});
  // Both member functions have the same signature, which lets one Tell serve either form.
  Tell(InterfaceWidget_TaskPanel, header ? &IntTaskPanel::ShowForTaskHeader : &IntTaskPanel::Show,
       std::move(tasks));
}

void Interface::TaskPanelHide() {
  IntTaskHeader* header = Find(InterfaceWidget_TaskHeader);
  if (header) {
    header->Hide();
    Tell(InterfaceWidget_Inventory, &IntInventory::HideForTaskHeader);
  } else {
    SetInventoryInPlay(true);
  }
  bus.BusSend(AllowZoomCommand{.zoom = false});
  Tell(InterfaceWidget_TaskPanel, header ? &IntTaskPanel::HideForTaskHeader : &IntTaskPanel::Hide);
}

void Interface::SetInventoryInPlay(bool in_play) {
  // Input is switched apart from the fade, so the bar need not wait out the 0.6 seconds to stop or
  // start taking presses.
  WidgetSetInput(InterfaceWidget_Inventory, in_play);
  WidgetSetVisible(InterfaceWidget_Inventory, in_play, kWidgetFadeSeconds);
}

void Interface::TaskPanelTaskComplete(Name task, Name object, bool no_animation) {
  Tell(InterfaceWidget_TaskPanel, &IntTaskPanel::Switch);
  Tell(InterfaceWidget_TaskPanel, &IntTaskPanel::CompleteTask, task, object, no_animation);
}

void Interface::TaskPanelTaskUnmark(Name task) {
  // A marked task is listed but cannot be found yet; taking the mark off makes it findable.
  Tell(InterfaceWidget_TaskPanel, &IntTaskPanel::SetTaskMark, task, false);
}
void Interface::TaskPanelTaskMark(Name task) {
  Tell(InterfaceWidget_TaskPanel, &IntTaskPanel::SetTaskMark, task, true);
}
void Interface::TaskPanelHideTextPanel(Name scene_name) {
  // The flag stands for the scene's own list, so hiding the text rows passes true and showing them
  // passes false.
  Tell(InterfaceWidget_TaskPanel, &IntTaskPanel::SetOwnPanel, scene_name, true);
}
void Interface::TaskPanelShowTextPanel(Name scene_name) {
  Tell(InterfaceWidget_TaskPanel, &IntTaskPanel::SetOwnPanel, scene_name, false);
}
void Interface::TaskPanelHoHintShow() { Tell(InterfaceWidget_TaskPanel, &IntTaskPanel::ShowHoHint); }

void Interface::TaskMiniPanelShow(TaskList tasks, Name place, Point position) {
  Tell(InterfaceWidget_TaskMiniPanel, &IntTaskMiniPanel::Show, std::move(tasks), place, position);
}

void Interface::TaskMiniPanelHide() { Tell(InterfaceWidget_TaskMiniPanel, &IntTaskMiniPanel::Hide); }

void Interface::TaskMiniPanelTaskComplete(Name task, Name object, bool no_animation) {
  Tell(InterfaceWidget_TaskMiniPanel, &IntTaskMiniPanel::CompleteTask, task, object, no_animation);
}

bool Interface::TaskMiniPanelHasHint() const {
  // Without the mini panel Tell gives an empty list, so the answer is false.
  return !Tell(InterfaceWidget_TaskMiniPanel, &IntTaskMiniPanel::HintCandidates).empty();
}
void Interface::TaskMiniPanelHoHintShow() {
  Tell(InterfaceWidget_TaskMiniPanel, &IntTaskMiniPanel::ShowHoHint);
}

void Interface::DialogHoShow(Name place) {
  // A search inside a complex item goes by the item's name.
  const std::string view = GetCurrentInv();
  // The view's name has the form "deploy_inv_<item>", and two passes of GetObjectName bring it
  // down to the item: "deploy_inv_box" gives "ho_box". With no view fully open, the place itself
  // is the name.
  const std::string name = view.empty() ? std::string(place) : "ho_" + GetObjectName(GetObjectName(view));
  Tell(InterfaceWidget_DialogHo, &IntDialogHo::Show, name, Callback());
}

}  // namespace qm
