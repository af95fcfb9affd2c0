#include "game/shared/subroom.h"

#include <algorithm>
#include <chrono>
#include <functional>

#include "game/rules/hint_effects.h"
#include "game/rules/notes.h"
#include "game/rules/port.h"
#include "game/shared/event_queue.h"
#include "game/shared/interface/interface.h"
#include "game/shared/room.h"
#include "platform/host.h"
#include "platform/messages.h"

namespace qm {
namespace {

constexpr Name kLayer = "subroom";
constexpr Name kCatcher = "subroom_input";
constexpr Name BLACK = "spr_subroom_black_screen";
constexpr double kBackdropAlpha = 0.8;
constexpr double kZoomSeconds = 0.5;
// On a slow machine, the zoom waits at most this long for the window to ready the close-up's pictures.
constexpr std::chrono::milliseconds kLongestPictureWait{500};
// The reward panels that slide over the screen for a moment. One that slides away takes no press, but a press
// on it is still meant for it, not for the backdrop beside the close-up under it.
constexpr Name kPassingPanels[] = {"obj_int_button_collectibles2", "obj_int_button_collectibles",
                                   "obj_int_achievements", "obj_int_button_morph"};

}  // namespace

bool Subroom::IsOnAPassingPanel() const {
  const Point at = scene.PointerFieldPos();
  return std::ranges::any_of(kPassingPanels, [&](Name panel) {
    if (!scene.Exists(panel)) return false;
    const std::optional<Rect> drawn = DrawnBox(scene, std::string(panel));
    return drawn && drawn->Contains(at);
  });
}

void Subroom::Init() {
  scene.SetNodeParent(kLayer, LevelContentRoot);
  OnPress(kCatcher, [this] {
    if (!IsOnAPassingPanel()) CloseSubRoom();
  });
  OnHover(
      kCatcher, [this] { SelectPointerImage(CURSOR_DOWN); }, [this] { SelectPointerImage(CURSOR_DEFAULT); });
  // The backdrop beside an open close-up widens or narrows with the layout, and the way-out sign stays on it.
  Subscribe<LayoutChangedEvent>([this] { ShowWayOut(); });
}

ViewHooks& Subroom::Define(Name name, const CloseUpLook& look) {
  room().Define(name);
  Definition& definition = definitions_[std::string(name)] = {.look = look};
  return definition.hooks;
}

void Subroom::PrepareCloseUp(Name name) {
  const auto found = definitions_.find(name);
  if (found == definitions_.end()) return;
  scene.PreparePictures(name, found->second.look.end, true);
  found->second.hinted = true;
}

ViewHooks* Subroom::FindHooks(Name name) {
  const auto found = definitions_.find(name);
  return found == definitions_.end() ? nullptr : &found->second.hooks;
}

void Subroom::GotoSubRoom(Name name) {
  const auto found = definitions_.find(name);
  GotoSubRoom(name, found == definitions_.end() ? CloseUpLook{} : found->second.look);
}

void Subroom::GotoSubRoom(Name name, CloseUpLook look) {
  const std::string close_up(name);
  if (std::ranges::find(list_zz_, close_up) != list_zz_.end()) return;
  if (Find(close_up)) FinishClosing(close_up);

  list_zz_.push_back(close_up);
  interface().CheaterUpdateSubroom(close_up);
  if (!look.start) look.start = scene.PointerFieldPos();
  bus.BusSend(ResetZoomCommand{});
  // Where the backdrop's sign may stand is known once nothing holds the presses.
  port().TapDown(kZoomSeconds, [this] { ShowWayOut(); });
  port().Scale(false);
  port().HideTapPopup();
  event_queue().CallRoomEventHandlers(close_up);
  if (GetCurrentSubRoom() != close_up) return;  // A waiting handler found it finished.

  hint_effects().DeleteHintFx();
  hint_effects().HintShowAnimEnd(CloseButtonOf(close_up));
  Open(close_up, look);
}

void Subroom::Open(const std::string& name, const CloseUpLook& look) {
  const Point start = *look.start;
  on_screen_.push_back({name, start, look.end});
  ShowWayOut();
  const auto depth = static_cast<double>(on_screen_.size());
  room().SetCurrentRoomActive(false);
  room().SetCurrentRoomInput(false);
  SetLive(kLayer, true);
  scene.SetSceneProps(kCatcher, {prop::pos_z = depth});
  scene.SetNodeParent(name, kLayer);

  const Size size = scene.DrawSize(name);
  scene.SetSceneProps(name, {prop::pos_z = depth, prop::input = false, prop::inputrect_init = true,
                             prop::inputrect_x = -size.w / 2, prop::inputrect_y = -size.h / 2,
                             prop::inputrect_w = size.w, prop::inputrect_h = size.h});
  BeginZoom();
  // Until the window has the pictures of every step of the zoom, it waits behind the darkening backdrop.
  scene.SetSceneProps(name, {prop::alp = 0, prop::scale_x = 0, prop::scale_y = 0, prop::pos_x = start.x,
                             prop::pos_y = start.y});
  // One that was hinted at before waits only if the window is still at it; another is hinted now, and waits
  // for the window to take the hint.
  if (const auto found = definitions_.find(name); found == definitions_.end() || !found->second.hinted) {
    scene.PreparePictures(name, look.end, true);
  }
  scene.WhenPicturesReady(name, kLongestPictureWait, [this, name, start, end = look.end] {
    const OnScreen* shown = Find(name);
    if (!shown || shown->stage != Stage::kOpening) return;
    Fade(
        name, 0, 1, kZoomSeconds, [this, name] { FinishOpening(name); }, kEaseIn);
    scene.TweenProperty(name, Channel::pos_xy,
                        {{0, kLinear, start.x, start.y}, {kZoomSeconds, kEaseIn, end.x, end.y}});
    scene.TweenProperty(name, Channel::scale_xy,
                        {{0, kLinear, 0, 0}, {0.4, kEaseBoth, 1.1, 1.1}, {kZoomSeconds, kEaseBoth, 1, 1}});
  });
  FadeTo(BLACK, kBackdropAlpha, kZoomSeconds);
  PlaySfx("common/audio/aud_open_zz");
  interface().ShowFrameSubroom(name, look.frame);

  Run(name, &ViewHooks::PreOpen);
  interface().ConstructFrameSubroom(name, size, look.button);
}

void Subroom::FinishOpening(const std::string& name) {
  Find(name)->stage = Stage::kOpen;
  EndZoom([&] {
    scene.SetSceneProps(name, {prop::input = true});
    interface().NotifiersKeepClear();
    Run(name, &ViewHooks::Open);
    ShowWayOut();
  });
}

void Subroom::CloseSubRoom() {
  port().TapDown(kZoomSeconds, [this] { ShowWayOut(); });
  port().Scale(true);
  port().HideTapPopup();
  if (list_zz_.empty()) return;
  const std::string top = list_zz_.back();
  Close(top);
  std::erase(list_zz_, top);
}

void Subroom::CloseSubRoomAll() {
  const std::vector<std::string> open = list_zz_;
  for (auto name = open.rbegin(); name != open.rend(); ++name) Close(*name);
  list_zz_.clear();
}

void Subroom::Close(const std::string& name) {
  OnScreen* close_up = Find(name);
  if (!close_up || close_up->stage == Stage::kClosing) return;
  // Closing replaces an opening zoom, end and all, and so takes over its hold on the lock.
  if (close_up->stage == Stage::kOpen) BeginZoom();
  close_up->stage = Stage::kClosing;
  const Point start = close_up->start;
  const Point end = close_up->end;

  scene.SetSceneProps(name, {prop::input = false});
  ShowWayOut();
  Run(name, &ViewHooks::PreClose);
  PlaySfx("common/audio/aud_close_zz");
  Fade(name, 1, 0, kZoomSeconds, [this, name] { FinishClosing(name); });
  scene.TweenProperty(name, Channel::pos_xy,
                      {{0, kLinear, end.x, end.y}, {kZoomSeconds, kLinear, start.x, start.y}});
  scene.TweenProperty(name, Channel::scale_xy,
                      {{0, kLinear, 1, 1}, {0.1, kEaseBoth, 1.1, 1.1}, {kZoomSeconds, kEaseBoth, 0, 0}});
  if (std::ranges::all_of(on_screen_, [](const OnScreen& other) { return other.stage == Stage::kClosing; })) {
    FadeTo(BLACK, 0, kZoomSeconds);
  }
}

void Subroom::FinishClosing(const std::string& name) {
  std::erase_if(on_screen_, [&](const OnScreen& close_up) { return close_up.name == name; });
  interface().HideFrameSubroom(name);
  scene.ClearNodeParent(name);
  port().ReleasePictures(name);
  EndZoom([&] { Run(name, &ViewHooks::Close); });

  if (!on_screen_.empty()) {
    // Just under the close-up that is now on top.
    scene.SetSceneProps(kCatcher, {prop::pos_z = scene.Props(on_screen_.back().name).pos_z});
    ShowWayOut();
    return interface().NotifiersKeepClear();
  }
  SetLive(kLayer, false);
  if (room().IsSwitching()) return;  // The transition wakes the room that it ends in.
  room().SetCurrentRoomActive(true);
  room().SetCurrentRoomInput(true);
  interface().NotifiersKeepClear();
}

void Subroom::BeginZoom() {
  ++zooming_;
  CustomLock(true, "subroom");
}

// The lock goes before the hook runs, but the zoom counts as running until it has.
void Subroom::EndZoom(const Callback& finish) {
  if (zooming_ == 1) CustomLock(false, "subroom");
  finish();
  --zooming_;
}

std::string Subroom::WayOut(Name close_up) const {
  std::string button = CloseButtonOf(close_up);
  bool has_button = scene.Exists(button);
  for (std::string node = button; has_button && node != close_up; node = scene.GetNodeFamily(node).parent) {
    const NodeProps& props = scene.Props(node);
    has_button = props.input && props.active && props.visible;
  }
  // A close-up without a frame keeps the button's area but hides its picture: nothing there to point at.
  const std::string picture = Cat("spr_int_frame_subroom_button_", close_up);
  if (has_button && scene.Exists(picture) && scene.IsShown(picture)) return button;

  // What it draws, as a close-up held together by its parts has no picture of its own.
  const std::optional<Rect> bounds = DrawnBox(scene, std::string(close_up), /*faded_too=*/false);
  if (!bounds) return {};
  // The middle of a stretch of backdrop beside it that the HUD does not cover.
  const Rect field = host.display.VisibleField();
  const Point middle = bounds->Centre();
  // The sign: an arrow with a caption at most kSignWidth wide under it, kSignHeight in all.
  constexpr double kSignWidth = 170;
  constexpr double kSignHeight = 150;
  struct Margin {
    double width;
    bool fits;  // The whole sign fits in it.
    Point middle;
  };
  const double left = bounds->x - field.x;
  const double right = field.x + field.w - bounds->x - bounds->w;
  const double above = bounds->y - field.y;
  const double below = field.y + field.h - bounds->y - bounds->h;
  std::vector<Margin> margins = {
      {left, left >= kSignWidth, {(field.x + bounds->x) / 2, middle.y}},
      {right, right >= kSignWidth, {(bounds->x + bounds->w + field.x + field.w) / 2, middle.y}},
      {above, above >= kSignHeight, {middle.x, (field.y + bounds->y) / 2}},
      {below, below >= kSignHeight, {middle.x, (bounds->y + bounds->h + field.y + field.h) / 2}}};
  std::erase_if(margins, [](const Margin& margin) { return margin.width <= 0; });
  if (margins.empty()) return {};
  // Those that hold the whole sign first, and among them the widest.
  std::ranges::stable_sort(margins, [](const Margin& a, const Margin& b) {
    return a.fits != b.fits ? a.fits : a.width > b.width;
  });
  const auto open = std::ranges::find_if(
      margins, [this](const Margin& margin) { return scene.NodeAt(margin.middle) == kCatcher; });
  Point at = (open == margins.end() ? margins.front() : *open).middle;
  // Its caption stays inside the window even where the stretch is narrower than it.
  at.x = std::clamp(at.x, field.x + kSignWidth / 2, field.x + field.w - kSignWidth / 2);
  const Point mark = at - scene.GetNodePosition(kLayer);
  scene.SetSceneProps(kWayOut, {prop::pos_x = mark.x, prop::pos_y = mark.y});
  return std::string(kWayOut);
}

void Subroom::ShowWayOut() {
  const OnScreen* top = on_screen_.empty() ? nullptr : &on_screen_.back();
  const bool shown = top && top->stage == Stage::kOpen && WayOut(top->name) == kWayOut;
  // Over the close-ups below the top one, under the top one itself.
  const double depth = top ? scene.Props(top->name).pos_z - 0.5 : 0;
  scene.SetSceneProps(kWayOut, {prop::visible = shown, prop::pos_z = depth});
}

bool Subroom::ApplyObj(Name item, Name target, DropContext context) const {
  if (IsAnim() || !notes().NoteIsClose()) return false;
  if (context == DropContext::kCloseUp && !IsInSubRoom()) return false;
  if (context == DropContext::kRoom && (IsInSubRoom() || !interface().GetCurrentInv().empty())) return false;
  return scene.DropHitTest(item, target);
}

void Subroom::Run(const std::string& name, Callback ViewHooks::*step) {
  const ViewHooks* hooks = FindHooks(name);
  if (hooks && hooks->*step) Callback(hooks->*step)();
}

Subroom::OnScreen* Subroom::Find(Name name) {
  const auto found = std::ranges::find(on_screen_, name, &OnScreen::name);
  return found == on_screen_.end() ? nullptr : &*found;
}

}  // namespace qm
