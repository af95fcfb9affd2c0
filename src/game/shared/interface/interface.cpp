/*
 * Owns the HUD's widgets and the scene nodes around them. Init builds the top node and listens for
 * layout changes; Add then mounts a widget, hangs it under the hub and starts it, after which it
 * can be found by the name of its root node. Calls that concern one widget do nothing if it was
 * not added, apart from the plain query of its node's properties. A stack of overlay names and a
 * few calls to an optional cheater complete it.
 */
#include "game/shared/interface/interface.h"

#include <algorithm>

#include "game/rules/port.h"
#include "game/shared/cheater_hooks.h"
#include "game/shared/level.h"
#include "platform/messages.h"

namespace qm {

void Interface::Init() {
  scene.CreateSceneNode(InterfaceWidget_Top_Name, NodeKind::obj);
  scene.SetNodeParent(InterfaceWidget_Top_Name, HudRoot);
  scene.SetSceneProps(InterfaceWidget_Top_Name, {prop::pos_z = 665});
  level.verbs.Register("PopupShow", [this](const VerbArgs& args) { PopupShow(args.Text(0)); });
  Subscribe<LayoutChangedEvent>([this] {
    for (const auto& widget : widgets_) widget->WideScreenUpdate();
  });
}

// The widget is owned through a pointer, so the returned reference survives later additions and
// ends with WidgetRemove. Init runs once the root node has its parent and depth, and the layout
// update follows it.
Widget& Interface::Add(std::unique_ptr<Widget> owned, std::optional<double> z) {
  Widget& widget = *widgets_.emplace_back(std::move(owned));
  // Counts additions, also those with a depth of their own, and is not lowered on removal. Default
  // depths therefore keep rising: if the third widget brings its own z, the fourth still gets 4.
  ++count_;
  level.MountModule(Cat("assets/interface/", widget.root()));
  scene.SetNodeParent(widget.root(), HudWidgetHub);
  scene.SetSceneProps(widget.root(), {prop::pos_z = z.value_or(count_)});
  widget.Init();
  widget.WideScreenUpdate();
  if (port().checkIphoneX()) FitToNotchedScreen(widget.root());
  return widget;
}

// Null if no such widget was added; the other methods use this as their test.
Widget* Interface::FindWidget(WidgetId type) const {
  const auto found = std::ranges::find(widgets_, type.module, &Widget::root);
  return found == widgets_.end() ? nullptr : found->get();
}

// Squeezes the widgets that sit at the screen's edges clear of the phone's home bar.
void Interface::FitToNotchedScreen(Name module) {
  static constexpr Name kLeftAlone[] = {
      "int_dialog_video",     "int_window",       "int_strategy_guide", "int_pause",
      "int_effects",          "int_map",          "int_dialog",         "int_dialog_ho",
      "int_dialog_character", "int_blackbartext", "int_frame_subroom",  "int_complex_inv",
      "int_deploy_inv",       "int_tutorial",     "int_popup",          "int_button_lock",
      "int_button_task",      "int_dialog_task",  "int_dialog_hint",    "int_button_mini_ho",
      "int_taskminipanel",    "int_lock"};
  if (std::ranges::count(kLeftAlone, module) > 0) return;

  // The whole field is the usual crop. The widgets named below get a larger one, which reaches
  // beyond the field's edges.
  Rect crop{0, 0, kFieldWidth, kFieldHeight};
  if (module == "int_achievements") crop = {-150, -200, 325, 1200};
  if (module.starts_with("int_button_collectibles") || module == "int_button_morph")
    crop = {0, -400, 1024, 1200};
  scene.SetSceneProps(module,
                      {prop::croprect_init = true, prop::croprect_x = crop.x, prop::croprect_y = crop.y,
                       prop::croprect_w = crop.w, prop::croprect_h = crop.h, prop::scale_y = 0.96});
}

void Interface::WidgetRemove(WidgetId type) {
  if (!FindWidget(type)) return;
  // The node goes first and the widget object after it. Pointers from FindWidget are dead from
  // then on.
  scene.DestroySceneNode(type.module);
  std::erase_if(widgets_, [&](const auto& widget) { return widget->root() == type.module; });
}

void Interface::WidgetSetInput(WidgetId type, bool input) {
  if (FindWidget(type)) scene.SetSceneProps(type.module, {prop::input = input});
}

const NodeProps* Interface::WidgetGetParams(WidgetId type) const { return scene.GetSceneProps(type.module); }

void Interface::WidgetSetVisible(WidgetId type, bool visible, std::optional<double> fade_seconds) {
  if (FindWidget(type)) SetVisible(type.module, visible, fade_seconds);
}

void Interface::InterfaceSetVisible(bool visible, bool fade) {
  SetVisible(HudRoot, visible, fade ? std::optional(kWidgetFadeSeconds) : std::nullopt);
}

void Interface::SetVisible(Name node, bool visible, std::optional<double> fade_seconds) {
  const double alp = visible ? 1 : 0;
  if (!fade_seconds) {
    // A fade still running would go on changing alp after it is set here, so it is stopped first.
    scene.StopTween(node, Channel::alp);
    scene.SetSceneProps(node, {prop::visible = visible, prop::alp = alp});
    return;
  }
  // Needed for hiding as well: the node has to be drawn while it fades out. Its final `visible` is
  // set only when the fade ends.
  scene.SetSceneProps(node, {prop::visible = true});
  FadeTo(node, alp, *fade_seconds,
         [this, node, visible] { scene.SetSceneProps(node, {prop::visible = visible}); });
}

void Interface::InterfaceSetInput(bool input) {
  scene.SetSceneProps(HudWidgetHub, {prop::input = input});
  // The pause overlay must still take the press that ends it.
  if (FindWidget(InterfaceWidget_Pause)) {
    // Input is switched off for the hub and so for what hangs under it. The overlay moves out to
    // HudRoot for that time, and back under the hub when input returns.
    scene.SetNodeParent(InterfaceWidget_Pause.module, input ? HudWidgetHub : HudRoot);
  }
}

std::string_view Interface::GetGameModeDesc() const {
  if (profile_data.gamemode == GameMode::casual) return "casual";
  // A mode other than these two gives an empty text.
  return profile_data.gamemode == GameMode::advanced ? "adv" : "";
}

void Interface::AddIntToList(Name overlay) { overlays_.emplace_back(overlay); }

// Takes no name and drops the latest entry, so overlays must be removed in the reverse of the
// order in which they were added. An extra call on an empty list does nothing.
void Interface::RemoveIntFromList() {
  if (!overlays_.empty()) overlays_.pop_back();
}

std::string Interface::GetIntShown() const { return overlays_.empty() ? "" : overlays_.back(); }

// The level may have no cheater, in which case this call and the three below do nothing.
void Interface::CheaterStep() {
  if (Cheater* cheater = level.cheater()) cheater->Step();
}

void Interface::CheaterLock(bool locked) {
  if (Cheater* cheater = level.cheater()) cheater->SetLock(locked);
}

void Interface::CheaterUpdateRoom(Name room) {
  if (Cheater* cheater = level.cheater()) cheater->UpdateRoom(room);
}

void Interface::CheaterUpdateSubroom(Name close_up) {
  if (Cheater* cheater = level.cheater()) cheater->StartUpdateSubroom(close_up);
}

}  // namespace qm
