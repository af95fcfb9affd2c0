#include "playtest/game/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string_view>

#include "game/shared/interface/interface.h"
#include "playtest/game/front_end.h"
#include "playtest/reach.h"

namespace qm {
namespace {

constexpr int kLongestBurst = 12;
// About how many moves a chapter would get if the walker were interrupted at every chance.
constexpr int kRoomForSteps = 3000;
constexpr int kMostOverlays = 12;
constexpr Point kOutOfTheWay{512, 20};
// Seconds after a move: most are too short for what it has started to end.
constexpr double kPauses[] = {0, 0, 0, 0.04, 0.1, 0.2, 0.4, 0.7, 1.5};

void AddControls(const Scene& scene, const std::string& node, std::vector<std::string>& found) {
  const NodeProps& props = scene.Props(node);
  if (!props.input || !props.active) return;
  if (HasArea(props)) found.push_back(node);
  if (!props.visible) return;
  for (const std::string& child : scene.GetNodeFamily(node).children) AddControls(scene, child, found);
}

// A paper zoomed up from its small twin to be read, over whatever lies under it: a press on it puts it back.
std::optional<std::string> OpenNote(GamePlayer& player) {
  constexpr std::string_view kBig = "_big";
  std::vector<std::string> controls;
  AddControls(player.scene(), std::string(SceneOrigin), controls);
  for (const std::string& node : controls) {
    if (!node.starts_with("spr_") || !node.ends_with(kBig)) continue;
    if (player.scene().Exists(node.substr(0, node.size() - kBig.size())) && player.CanPress(node))
      return node;
  }
  return std::nullopt;
}

// A real pointer stays in the window, whatever the layout.
Point KeepInside(Point point, Rect field) {
  return {std::clamp(point.x, field.x, field.x + field.w - 1),
          std::clamp(point.y, field.y, field.y + field.h - 1)};
}

}  // namespace

Monkey::Monkey(GamePlayer& player, const WalkOptions& options, int steps, std::ostream* trace)
    : player_(player),
      chapter_(*FindChapter(options.chapter)),
      walker_(player, options),
      random_(options.seed.value_or(0)),
      trace_(trace),
      steps_(steps) {
  walker_.interrupt = [this] { return Interrupt(); };
}

std::string Monkey::PlayChapter() {
  walker_.WalkUntil(chapter_.last_event);
  return fmt::format("{}: finished in spite of {} random moves", ToString(chapter_.level), made_);
}

bool Monkey::Interrupt() {
  // The chapters before are only walked through.
  if (!InChapter() || made_ == steps_ || Below(kRoomForSteps) >= steps_) return false;
  // The main menu is left alone: there a chapter can be thrown away on purpose.
  for (int left = 1 + Below(kLongestBurst); left > 0 && made_ < steps_ && InChapter(); --left, ++made_) {
    MakeMove();
    player_.Wait(kPauses[Below(std::size(kPauses))]);
  }
  Recover();
  return true;
}

void Monkey::MakeMove() {
  const int percent = Below(100);
  if (percent < 3) {
    Trace("restart", {});
    player_.Restart();
    // Closed in the credits, a story that has ended opens on the menu, with nothing left to continue.
    if (walker_.IsDone(chapter_.last_event)) return;
    return ContinueGame(player_, SetOf(chapter_.level));
  }
  const Point point = percent < 20 ? AnyPoint() : AnyControl(SceneOrigin);
  if (percent < 80) {
    Trace("press", point);
    player_.Press(point);
    if (Below(4) > 0 || !InChapter()) return;
    Trace("press again", point);
    return player_.Press(point);
  }
  const std::vector<std::string> items = player_.Inventory();
  const Point from =
      percent < 90 && !items.empty() ? AnyControl(items[Below(items.size())]) : AnyControl(SceneOrigin);
  Trace("drag", from);
  Trace("to", point);
  player_.Hover(from);
  player_.ButtonDown();
  // The press may have changed the layout.
  player_.Glide(KeepInside(point, player_.host().display.VisibleField()));
  player_.ButtonUp();
}

// Finds the way back to the story, as a person would.
void Monkey::Recover() {
  for (int overlays = 0; overlays < kMostOverlays; ++overlays) {
    player_.Wait(1.5);
    if (walker_.IsDone(chapter_.last_event)) return;
    if (!InChapter()) {
      if (player_.IsClosed()) player_.Restart();
      ContinueGame(player_, SetOf(chapter_.level));
    } else if (player_.CurrentRoom() == "rm_credits") {
      PressWhenReady(player_, "obj_credits_btn_quit");
    } else if (!LeaveOverlay()) {
      walker_.PassOverlays();
      if (!LeaveOverlay()) return;
    }
  }
  throw PlayFailure("What lies over the story does not close");
}

bool Monkey::LeaveOverlay() {
  // A click on an item has taken it along.
  player_.Hover(kOutOfTheWay);
  if (!player_.scene().DraggedNode().empty()) {
    Trace("put down", kOutOfTheWay);
    player_.Press(kOutOfTheWay);
    return true;
  }
  if (const std::optional<std::string> note = OpenNote(player_)) {
    Trace("put back", player_.PointOn(*note));
    player_.Press(*note);
    return true;
  }
  const std::string ways_out[] = {"dialog_common_button_right",
                                  "dialog_common_button_center",
                                  "dialog_togglescreen_button_center",
                                  "dialog_gamemode_custom_button_center",
                                  "dialog_gamemode_button_left",
                                  "dialog_gamemode_button_center",
                                  "dialog_options_button_center",
                                  "dialog_options_button_left",
                                  "wnd_int_strategy_guide_image",
                                  "spr_int_deploy_inv_close",
                                  "btn_int_strategy_guide_button_close",
                                  "obj_map_btn_close",
                                  "spr_collectibles_black_back",
                                  "obj_collectibles_btn_close",
                                  Cat("obj_", GetObjectName(player_.CurrentRoom()), "_btn_exit")};
  const auto way = std::ranges::find_if(ways_out, [&](Name control) { return player_.CanPress(control); });
  if (way == std::end(ways_out)) return false;
  Trace("leave by", player_.PointOn(*way));
  player_.Press(*way);
  return true;
}

bool Monkey::InChapter() { return !player_.IsClosed() && player_.level().request().level == chapter_.level; }

int Monkey::Below(std::size_t limit) { return static_cast<int>(random_() % limit); }

Point Monkey::AnyPoint() {
  const Rect screen = player_.host().display.VisibleField();
  return {screen.x + Below(static_cast<std::size_t>(screen.w)),
          screen.y + Below(static_cast<std::size_t>(screen.h))};
}

// A point on something that takes the pointer, so that small buttons get their share.
Point Monkey::AnyControl(Name below) {
  constexpr int kMostLooks = 8;
  std::vector<std::string> controls;
  AddControls(player_.scene(), std::string(below), controls);
  for (int look = 0; look < kMostLooks && !controls.empty(); ++look) {
    const std::optional<Rect> bounds = player_.scene().FieldBounds(controls[Below(controls.size())]);
    if (bounds && player_.host().display.VisibleField().Contains(bounds->Centre())) return bounds->Centre();
  }
  return AnyPoint();
}

void Monkey::Trace(Name move, Point point) {
  if (!trace_) return;
  *trace_ << fmt::format("{:.2f} {}: {} {:.0f} {:.0f} {}\n", player_.PlayedSeconds(), player_.CurrentRoom(),
                         move, point.x, point.y, player_.scene().NodeAt(point));
}

}  // namespace qm
