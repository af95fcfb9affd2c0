#include "game/rules/gates.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "game/rules/hint_effects.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/subroom.h"

namespace qm {
namespace {

// A glow waits at most this long for the window to ready its picture, on a slow machine.
constexpr std::chrono::milliseconds kLongestPictureWait{100};

Cursor CursorNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Cursor> kCursors[] = {{"loupe", CURSOR_LOUPE},
                                                                     {"up", CURSOR_UP},
                                                                     {"down", CURSOR_DOWN},
                                                                     {"left", CURSOR_LEFT},
                                                                     {"right", CURSOR_RIGHT}};
  for (const auto& [known, cursor] : kCursors) {
    if (known == name) return cursor;
  }
  return CURSOR_DEFAULT;
}

// The verbs that go somewhere, with what each puts before its argument to make the full name.
constexpr std::pair<std::string_view, std::string_view> kGotoVerbs[] = {
    {"Goto", ""}, {"GotoRm", "rm_"}, {"GotoHo", "ho_"}, {"GotoMg", "mg_"}, {"GotoZz", "zz_"}};

// The full name of where the call goes, if it goes anywhere.
std::optional<std::string> TargetOf(const VerbCall& call) {
  for (const auto& [verb, prefix] : kGotoVerbs) {
    if (call.verb == verb && call.args.size() > 0) return Cat(prefix, call.args.Text(0));
  }
  return {};
}

}  // namespace

void Gates::Init() {
  for (const auto& [verb, prefix] : kGotoVerbs) {
    level.verbs.Register(verb,
                         [this, prefix = prefix](const VerbArgs& args) { Goto(Cat(prefix, args.Text(0))); });
  }
  level.verbs.Register("GateMouseEnter", [this](const VerbArgs& args) {
    // Only rooms have a name to show.
    const std::string& target = args.Text(1);
    GateMouseEnter(CursorNamed(args.Text(0)), target.starts_with("rm_") ? GetObjectName(target) : "",
                   args.Text(2));
    // A gate that opened after the place did is readied once the pointer is on it.
    PrepareWay(target);
  });
  level.verbs.Register("GateMouseLeave", [this](const VerbArgs& args) { GateMouseLeave(args.Text(0)); });
}

void Gates::Goto(Name target) {
  hint_effects().DeleteHintFx();
  if (target.starts_with("zz_")) {
    subroom().GotoSubRoom(target);
  } else {
    GotoRoom(target);
  }
}

void Gates::GateMouseEnter(Cursor cursor, std::string_view popup, Name gate) {
  SelectPointerImage(cursor);
  // The glow, clear until now, may have gone from the window's store: it comes once the window has it again.
  const std::string glow = GlowOf(gate);
  hovered_ = gate;
  scene.PreparePictures(glow);
  scene.WhenPicturesReady(glow, kLongestPictureWait, [this, glow, gate = std::string(gate)] {
    if (hovered_ == gate) FadeAtPace(glow, 1, MOUSE_OVER_ANIM_TIME);
  });
  if (!popup.empty()) interface().PopupShow(Cat("pop_", popup));
}

void Gates::GateMouseLeave(Name gate) {
  if (hovered_ == gate) hovered_.clear();
  SelectPointerImage(CURSOR_DEFAULT);
  FadeAtPace(GlowOf(gate), 0, MOUSE_OVER_ANIM_TIME);
  interface().PopupHide();
}

void Gates::PrepareWaysOut(Name node) {
  std::vector<std::string> targets;
  ForEachWayOut(node, [&](Name, std::string target) {
    if (target != node && std::ranges::count(targets, target) == 0) targets.push_back(std::move(target));
  });
  for (const std::string& target : targets) PrepareWay(target);
}

void Gates::PrepareWay(Name target) {
  if (target.starts_with("zz_")) {
    subroom().PrepareCloseUp(target);
  } else {
    scene.PreparePictures(target);
  }
}

std::vector<std::pair<std::string, std::string>> Gates::WaysOutOf(Name place) const {
  std::vector<std::pair<std::string, std::string>> ways;
  for (const std::string& child : scene.GetNodeFamily(place).children) {
    ForEachWayOut(child, [&](Name gate, std::string target) {
      if (target != place) ways.emplace_back(gate, std::move(target));
    });
  }
  return ways;
}

void Gates::ForEachWayOut(Name node, const std::function<void(Name, std::string)>& found) const {
  // Each flag holds for the whole subtree.
  const NodeProps& props = scene.Props(node);
  if (!props.visible || !props.active || !props.input) return;
  if (const std::string* line = level.PressLine(node)) {
    for (const VerbCall& call : ParseVerbLine(*line).value_or(std::vector<VerbCall>{})) {
      if (std::optional<std::string> target = TargetOf(call)) found(node, std::move(*target));
    }
  }
  for (const std::string& child : scene.GetNodeFamily(node).children) ForEachWayOut(child, found);
}

std::string Gates::GlowOf(Name gate) const {
  return Cat(gate, scene.Props(gate).res.empty() ? "_focus" : "");
}

}  // namespace qm
