/*
 * Turns the gate verbs of the scene files into travel between places and into feedback under the
 * pointer. Init registers each verb with a lambda that passes its text arguments on to Goto,
 * GateMouseEnter or GateMouseLeave. Enter and leave work as a pair on one gate: the glow and popup
 * that the first brings up are taken away by the second.
 */
#include "game/levels/common/gates.h"

#include "game/levels/common/hint_effects.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {
namespace {

Cursor CursorNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Cursor> kCursors[] = {{"loupe", CURSOR_LOUPE},
                                                                     {"up", CURSOR_UP},
                                                                     {"down", CURSOR_DOWN},
                                                                     {"left", CURSOR_LEFT},
                                                                     {"right", CURSOR_RIGHT}};
  for (const auto& [known, cursor] : kCursors) {
    if (known == name) return cursor;
  }
  // A name that is not in the table, the empty one included, gives the default cursor.
  return CURSOR_DEFAULT;
}

}  // namespace

void Gates::Init() {
  level.verbs.Register("Goto", [this](const VerbArgs& args) { Goto(args.Text(0)); });
  for (const auto& [verb, prefix] :
       {std::pair{"GotoRm", "rm_"}, {"GotoHo", "ho_"}, {"GotoMg", "mg_"}, {"GotoZz", "zz_"}}) {
    // The lambda keeps its own copy of the prefix, as it runs long after the loop has ended.
    // GotoRm with "yard" goes to "rm_yard".
    level.verbs.Register(verb,
                         [this, prefix = prefix](const VerbArgs& args) { Goto(prefix + args.Text(0)); });
  }
  level.verbs.Register("GateMouseEnter", [this](const VerbArgs& args) {
    // Only rooms have a name to show.
    const std::string& target = args.Text(1);
    GateMouseEnter(CursorNamed(args.Text(0)), target.starts_with("rm_") ? GetObjectName(target) : "",
                   args.Text(2));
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
  FadeAtPace(GlowOf(gate), 1, MOUSE_OVER_ANIM_TIME);
  if (!popup.empty()) interface().PopupShow(Cat("pop_", popup));
}

void Gates::GateMouseLeave(Name gate) {
  SelectPointerImage(CURSOR_DEFAULT);
  FadeAtPace(GlowOf(gate), 0, MOUSE_OVER_ANIM_TIME);
  interface().PopupHide();
}

std::string Gates::GlowOf(Name gate) const {
  // A gate with a picture of its own glows itself; one without lights the separate node
  // "<gate>_focus".
  return Cat(gate, scene.Props(gate).res.empty() ? "_focus" : "");
}

}  // namespace qm
