#include "game/interface/notifier.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "game/rules/bonus_rooms.h"
#include "game/rules/collectibles.h"
#include "game/rules/gates.h"
#include "game/rules/timers.h"
#include "game/rules/tutorial.h"
#include "game/shared/interface/hover_glow.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"
#include "game/shared/subroom.h"

namespace qm {

struct Notifier::Kind {
  Name module;
  double narrow_x = 0;  // Of the widget.
  double wide_x = 0;
  double parked_x = 0;  // Of its panel.
  double shown_x = 0;
  Name text = {};
  // How high the text may be, and the sizes that it is set in, the largest that fits.
  double text_room = 0;
  std::initializer_list<double> text_sizes = {};
  bool particles = false;
  int tutorial_page = 0;  // The tip that it asks for, and waits for.
  Name room = {};         // Where a press leads.
  // How long a press waits for the close-ups to close. With 0 it leaves them to the room change.
  double close_up_seconds = 0;
};

namespace {

// clang-format off
constexpr Notifier::Kind kKinds[] = {
    {.module = InterfaceWidget_collectibles2.module, .wide_x = 171, .parked_x = 1251, .shown_x = 929,
     .tutorial_page = 21, .room = "rm_collectibles2", .close_up_seconds = 0.5},
    {.module = InterfaceWidget_collectibles.module, .wide_x = -171, .parked_x = -317, .shown_x = 110,
     .text = "txt_int_button_collectibles_button_name", .text_room = 66, .text_sizes = {23, 21, 19, 17},
     .particles = true,
     .tutorial_page = 20, .room = "rm_collectibles", .close_up_seconds = 0.3},
    {.module = InterfaceWidget_achievements.module, .narrow_x = 853, .wide_x = 1024, .parked_x = 286, .shown_x = 61,
     .text = "txt_int_achievements_achiev_name", .text_room = 26, .text_sizes = {19, 17, 15}, .particles = true,
     .room = "rm_achievements"},
    {.module = InterfaceWidget_morph.module, .wide_x = 171, .parked_x = 1251, .shown_x = 929},
};
// clang-format on

constexpr double MOVE_ANIM_TIME = 0.6;
constexpr double kShownSeconds = 3;
constexpr double kUntilTipClosesSeconds = 50000;

// The counter's positions.
constexpr int kUnits = 1;
constexpr int kTens = 2;

bool Overlap(Rect a, Rect b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Room left between a notifier and what it keeps clear of.
constexpr double kClearOfButton = 8;
// The HUD's buttons, which a notifier keeps clear of where it can: the hint lantern and the lock beside it
// above all, where the counters come in.
constexpr Name kHudButtons[] = {"int_button_hint", "int_button_skip",  "int_button_lock", "int_button_map",
                                "int_button_menu", "int_button_guide", "int_button_task", "int_inventory"};

}  // namespace

Notifier::Notifier(Level& level, Name module)
    : Widget(level, module), kind_(*std::ranges::find(kKinds, module, &Kind::module)) {}

void Notifier::Init() {
  scene.SetSceneProps(Part("obj"), {prop::pos_x = kind_.parked_x});
  home_y_ = scene.Props(Part("obj")).pos_y;
  // The panel's back takes the presses that fall on it and miss its buttons, so that none reaches what lies
  // behind it: over a close-up, that would be the backdrop that closes it.
  OnPress(Part("spr", "_back"), [] {});
  if (kind_.room.empty()) return;
  const std::string button = Part("obj", "_button");
  const HoverGlow glow{.focus = Part("spr", "_button_focus")};
  const auto hover = [this, glow](bool over) {
    over ? glow.Enter(*this) : glow.Leave(*this);
    scene.SetSceneProps(Part("tmr", "_hide"), {prop::active = !over});
  };
  OnHover(
      button, [hover] { hover(true); }, [hover] { hover(false); });
  OnPress(button, [this] { ButtonClick(); });
  if (scene.Exists(Part("obj", "_other"))) OnPress(Part("obj", "_other"), [this] { Hide(); });
}

void Notifier::WideScreenUpdate() { PlaceForLayout(root(), kind_.narrow_x, kind_.wide_x); }

void Notifier::Show(const Announcement& news) {
  const std::string panel = Part("obj");
  const std::string icon = Part("spr", "_icon");
  SetLive(panel, true);
  scene.SetSceneProps(Part("tmr", "_hide"), {prop::playing = false});
  if (!news.picture.empty()) scene.SetSceneProps(icon, {prop::res = news.picture});
  if (const auto pos = news.picture_pos)
    scene.SetSceneProps(icon, {prop::pos_x = pos->x, prop::pos_y = pos->y});
  if (!news.text_id.empty()) SetFittingText(kind_.text, news.text_id, kind_.text_room, kind_.text_sizes);
  if (news.count) SetCounter(std::max(*news.count - 1, 0));
  PlaySfx("common/audio/aud_achievement_show");
  scene.SetSceneProps(panel, {prop::pos_y = ClearY()});

  // A panel that is already out goes back first.
  const double x = scene.Props(panel).pos_x;
  const double back = MOVE_ANIM_TIME * std::abs((kind_.parked_x - x) / (kind_.shown_x - kind_.parked_x));
  std::vector<Keyframe> keys{{0, kEaseOut, x}};
  if (back > 0) keys.push_back({back, kEaseOut, kind_.parked_x});
  keys.push_back({back + MOVE_ANIM_TIME, kEaseOut, kind_.shown_x});
  scene.TweenProperty(panel, Channel::pos_x, std::move(keys), [this, count = news.count] { EndShow(count); });
}

// The panel comes in where it covers nothing that the player is to press next: the close button of an open
// close-up or item view, or else the ways out of the room, its exits first; then the other notifiers that are
// out, and then the HUD's buttons, before the edges of the room's other ways on. It stays at its own height
// where it can, and otherwise goes just below or just above what it would cover, whichever is nearer and
// still on the field.
double Notifier::ClearY() {
  const std::string panel = Part("obj");
  const NodeProps& now = scene.Props(panel);
  const Point was{now.pos_x, now.pos_y};
  scene.SetSceneProps(panel, {prop::pos_x = kind_.shown_x, prop::pos_y = home_y_});
  // Over a close-up or an item view the whole panel keeps clear of its close button; in a room, what is seen
  // of it.
  const std::optional<Rect> close_button = CloseButtonBox();
  const bool over_a_view = close_button.has_value() || subroom().IsInSubRoom();
  const std::optional<Rect> shown = DrawnBox(scene, panel, /*faded_too=*/over_a_view);
  // The HUD may be drawn at another scale than the field.
  const double home = scene.GetNodePosition(panel).y;
  scene.SetSceneProps(panel, {prop::pos_y = home_y_ + 1});
  const double scale_found = scene.GetNodePosition(panel).y - home;
  const double scale = scale_found > 0 ? scale_found : 1;
  scene.SetSceneProps(panel, {prop::pos_x = was.x, prop::pos_y = was.y});
  if (!shown) return home_y_;

  // What the panel must keep clear of, what it had better not cover, and then the HUD, which it covers only
  // where else it would cover more of the room.
  std::vector<Rect> kept_clear;
  std::vector<Rect> spared;        // The room's other ways on, of which it had better leave the middle free.
  std::vector<Rect> collectibles;  // Small: none of them had better be covered.
  std::vector<Rect> hud;
  for (const Name button : kHudButtons) {
    if (const std::optional<Rect> box = DrawnBox(scene, std::string(button), /*faded_too=*/false))
      hud.push_back(*box);
  }
  if (over_a_view) {
    if (close_button) kept_clear.push_back(*close_button);
  } else if (!room().GetCurrent().empty()) {
    for (const auto& [gate, target] : gates().WaysOutOf(room().GetCurrent())) {
      if (const std::optional<Rect> box = DrawnBox(scene, gate))
        (target.starts_with("rm_") ? kept_clear : spared).push_back(*box);
    }
    // The room's own collectibles, which the player may be about to take.
    const std::string short_name = room().CurrentShortName();
    for (const std::string& node : {CollectItemSprite(short_name), MorphItemObject(short_name)}) {
      if (!scene.Exists(node) || !scene.Props(node).input) continue;
      if (const std::optional<Rect> box = DrawnBox(scene, node)) collectibles.push_back(*box);
    }
  }
  // The other notifiers that are out, or on their way in, which it had better not cover either.
  std::vector<Rect> panels;
  for (const Kind& other : kKinds) {
    if (&other == &kind_) continue;
    if (const std::optional<Rect> box = OutPanelBox(other, /*faded_too=*/over_a_view)) panels.push_back(*box);
  }
  // Shifts of the panel in field units, nearest first.
  std::vector<double> shifts{0};
  for (const std::vector<Rect>* boxes : {&kept_clear, &spared, &collectibles, &panels, &hud}) {
    for (const Rect& box : *boxes) {
      shifts.push_back(box.y + box.h + kClearOfButton - shown->y);
      shifts.push_back(box.y - kClearOfButton - (shown->y + shown->h));
    }
  }
  std::ranges::stable_sort(shifts, {}, [](double shift) { return std::abs(shift); });
  const auto moved = [&](double shift) { return Rect{shown->x, shown->y + shift, shown->w, shown->h}; };
  const auto covered = [&](double shift, const std::vector<Rect>& boxes) {
    return std::ranges::count_if(boxes, [&](const Rect& box) { return Overlap(moved(shift), box); });
  };
  // A way on whose middle is left free can still be pressed there; of its edges, the less covered the better.
  const auto covered_middles = [&](double shift, const std::vector<Rect>& boxes) {
    return std::ranges::count_if(boxes, [&](const Rect& box) { return moved(shift).Contains(box.Centre()); });
  };
  const auto covered_area = [&](double shift, const std::vector<Rect>& boxes) {
    const Rect panel_at = moved(shift);
    double area = 0;
    for (const Rect& box : boxes) {
      const double w = std::min(panel_at.x + panel_at.w, box.x + box.w) - std::max(panel_at.x, box.x);
      const double h = std::min(panel_at.y + panel_at.h, box.y + box.h) - std::max(panel_at.y, box.y);
      if (w > 0 && h > 0) area += w * h;
    }
    return area;
  };
  std::optional<double> best;
  for (const double shift : shifts) {
    const double top = shown->y + shift;
    if (shift != 0 && (top < 0 || top + shown->h > kFieldHeight)) continue;
    if (covered(shift, kept_clear) > 0) continue;
    const auto cost = [&](double at) {
      return std::tuple(covered_middles(at, spared) + covered(at, collectibles), covered(at, panels),
                        covered(at, hud), covered_area(at, spared));
    };
    if (!best || cost(shift) < cost(*best)) best = shift;
  }
  return home_y_ + best.value_or(0) / scale;
}

// Where another notifier's panel stands, or will once it has slid in, while it is shown.
std::optional<Rect> Notifier::OutPanelBox(const Kind& other, bool faded_too) {
  const std::string panel = Cat("obj_", other.module);
  const NodeProps* props = scene.GetSceneProps(panel);
  if (!props || !scene.IsShown(panel)) return std::nullopt;
  const double x = props->pos_x;
  scene.SetSceneProps(panel, {prop::pos_x = other.shown_x});
  const std::optional<Rect> box = DrawnBox(scene, panel, faded_too);
  scene.SetSceneProps(panel, {prop::pos_x = x});
  return box;
}

// The close button on top: an open item view's, else the open close-up's.
std::optional<Rect> Notifier::CloseButtonBox() const {
  const std::string item_view_close = "spr_int_deploy_inv_close";
  if (!interface().GetCurrentInv().empty() && scene.Exists(item_view_close))
    return DrawnBox(scene, item_view_close);
  const std::string button = Cat("spr_int_frame_subroom_button_", subroom().GetCurrentSubRoom());
  if (subroom().IsInSubRoom() && scene.Exists(button)) return DrawnBox(scene, button);
  return std::nullopt;
}

// At once, so that what it keeps clear is never covered once it can be pressed.
void Notifier::KeepOutClear() {
  const std::string panel = Part("obj");
  if (IsOut() && scene.IsShown(panel)) scene.SetSceneProps(panel, {prop::pos_y = ClearY()});
}

void Notifier::EndShow(std::optional<int> count) {
  if (count) RollCounter(*count);
  if (kind_.particles) {
    scene.SetSceneProps(Part("pfx", "_anim"), {prop::active = true});
    scene.StartEmitter(Part("pfx", "_anim"));
  }
  const bool has_tip = kind_.tutorial_page != 0 && tutorial().WouldShow(kind_.tutorial_page);
  StartHideTimer(has_tip ? kUntilTipClosesSeconds : kShownSeconds);
  if (has_tip) tutorial().TutorialShow(kind_.tutorial_page);
}

void Notifier::StartHideTimer(double seconds) {
  scene.SetSceneProps(Part("tmr", "_hide"),
                      {prop::time = seconds, prop::endtrig = [this] { Hide(); }, prop::playing = true});
}

void Notifier::Hide() {
  const std::string panel = Part("obj");
  if (kind_.tutorial_page != 0) interface().TutorialHide();
  PlaySfx("common/audio/aud_achievement_hide");
  scene.SetSceneProps(Part("tmr", "_hide"), {prop::playing = false});
  HideBody(panel, Channel::pos_x,
           {{0, kEaseIn, scene.Props(panel).pos_x}, {MOVE_ANIM_TIME, kEaseIn, kind_.parked_x}}, [this] {
             if (kind_.particles) scene.SetSceneProps(Part("pfx", "_anim"), {prop::active = false});
             if (kind_.tutorial_page != 0) tutorial().TutorialSetShown(kind_.tutorial_page);
           });
}

bool Notifier::IsOut() const {
  const NodeProps* panel = scene.GetSceneProps(Part("obj"));
  return panel && panel->pos_x != kind_.parked_x;
}

void Notifier::ButtonClick() {
  if (!level.FindPlace(kind_.room))
    return Hide();  // A replay can earn an award, but has no room to show it in.
  timers().HoldTimer(true);
  Hide();
  const Callback enter = [this] {
    Lock(false);
    bonus_rooms().EnterBonusRm(kind_.room);
  };
  if (!subroom().IsInSubRoom()) return enter();
  if (kind_.close_up_seconds == 0) {
    scene.SetSceneProps("subroom", {prop::input = false});
    return enter();
  }
  subroom().CloseSubRoomAll();
  Lock(true);
  DelayFunc(kind_.close_up_seconds, enter, root(), Part("tmr", "_go_to_rm"));
}

void Notifier::SetCounter(int count) {
  for (const auto& [position, digit] : {std::pair{kUnits, count % 10}, {kTens, count / 10}}) {
    const std::string frame = Part("obj", Cat("_frame_", position));
    scene.StopTween(frame, Channel::pos_y);
    scene.StopTween(frame, Channel::scale_y);
    scene.SetScenePropsBatch(
        {{frame, {prop::pos_y = 0, prop::scale_y = 1}}, {DigitText(position), {prop::text = Cat(digit)}}});
  }
}

void Notifier::RollCounter(int count) {
  if (count % 10 == 0) RollDigit(kTens, count / 10);
  RollDigit(kUnits, count % 10);
}

void Notifier::RollDigit(int position, int digit) {
  const std::string frame = Part("obj", Cat("_frame_", position));
  PlaySfx("common/audio/aud_change_nomber");
  scene.TweenProperty(Part("spr", Cat("_roll_", position)), Channel::alp,
                      {{0, kEaseBoth, 0}, {0.1, kEaseBoth, 1}, {0.4, kEaseBoth, 1}, {0.5, kEaseBoth, 0}});
  scene.TweenProperty(frame, Channel::pos_y, {{0, kEaseBoth, 50}, {0.15, kEaseBoth, 0}});
  const Callback drop_in = [=, this] {
    scene.SetSceneProps(DigitText(position), {prop::text = Cat(digit)});
    scene.TweenProperty(frame, Channel::pos_y,
                        {{0, kLinear, -50}, {0.1, kLinear, 0}, {0.2, kLinear, 5}, {0.3, kLinear, 0}});
    scene.TweenProperty(frame, Channel::scale_y,
                        {{0, kLinear, 0}, {0.1, kLinear, 1}, {0.2, kLinear, 1.7}, {0.3, kLinear, 1}});
  };
  scene.TweenProperty(frame, Channel::scale_y, {{0, kEaseBoth, 1}, {0.1, kEaseBoth, 0}, {0.25, kEaseBoth, 0}},
                      drop_in);
}

std::string Notifier::DigitText(int position) const {
  return Part("txt", position == kUnits ? "_num_coins_unit" : "_num_coins_scores");
}

std::string Notifier::Part(std::string_view prefix, std::string_view ending) const {
  return Cat(prefix, "_", root(), ending);
}

}  // namespace qm
