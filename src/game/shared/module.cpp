/*
 * Turns the common calls of a module into calls on the level's services, the host or the scene.
 * Event, progress, lock and timer calls go through the accessors, while press, hover and fade
 * calls end in scene properties or tweens. The fades are layered: FadeAtPace works out a duration
 * for FadeTo, which supplies the starting value for Fade. DrawnBox stands apart and measures a
 * shown subtree by recursion.
 */
#include "game/shared/module.h"

#include <algorithm>
#include <cmath>

#include "game/rules/audio.h"
#include "game/rules/port.h"
#include "game/rules/progress.h"
#include "game/rules/remarks.h"
#include "game/rules/timers.h"
#include "game/shared/common.h"
#include "game/shared/event_queue.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/saved_game.h"
#include "platform/host.h"

namespace qm {

// `bus` and `random` are bound through the member `host`, so `host` must stay declared before them
// in the class.
Module::Module(Level& level)
    : level(level),
      host(level.host),
      bus(host.bus),
      random(host.random),
      scene(level.scene),
      profile_data(level.saved.profile_data) {}

Module::~Module() = default;

#define QM_ACCESSOR(Class, accessor) \
  Class& Module::accessor() const { return level.accessor(); }
QM_LEVEL_SERVICES(QM_ACCESSOR)
#undef QM_ACCESSOR

void Module::SetEventDone(Name event) const { progress().MarkDone(event); }
// An event without an entry counts as not done, because the set is only searched. IsEventStart
// goes through Entry instead.
bool Module::IsEventDone(Name event) const { return profile_data.CurrentSet().IsDone(event); }
void Module::SetEventStart(Name event) const { Entry(event).start = true; }
bool Module::IsEventStart(Name event) const { return Entry(event).start; }
ProgressEntry& Module::Entry(Name event) const { return progress().EntryOf(event); }

void Module::AddSubscriber(Name event, Callback handler, Name place) const {
  event_queue().Add(event, std::move(handler), place);
}

void Module::CallEventHandler(Name event, Name place) const { event_queue().Call(event, place); }

void Module::Lock(bool locked) const {
  locked ? interface().LockShow() : interface().LockHide();
  // Lock and CustomLock both pass on their latest value here, whichever lock was set before.
  interface().CheaterLock(locked);
}

void Module::CustomLock(bool locked, Name lock) const {
  locked ? interface().CustomLockShow(lock) : interface().CustomLockHide(lock);
  interface().CheaterLock(locked);
}

void Module::DelayFunc(double seconds, Callback end, Name parent, Name timer) const {
  timers().Delay(seconds, std::move(end), parent, timer);
}

void Module::PlaySfx(std::string_view path) const { audio().PlayAudio(AudioChannel::sfx, path); }
void Module::ShowBbt(std::string_view text_id) const { remarks().Show(text_id); }
void Module::GotoRoom(Name room) const { common().EnterRoom(room, /*dontsave=*/false); }

void Module::SetCursor(Cursor cursor) const {
  // Where the mode withholds cursor help, a request for the default cursor is dropped too, so the
  // pointer stays as it was.
  if (profile_data.Allows(&CustomMode::cursor)) SelectPointerImage(cursor);
}

void Module::SelectPointerImage(Cursor cursor) const { host.display.SelectPointerImage(cursor); }

void Module::ReportAnalytics(int event, std::string_view name, std::string_view answer) const {
  if (port().inDevices()) host.phone.ReportAnalytics(event, name, answer);
}

void Module::HostLog(std::string_view line) const { host.diagnostics.HostLog(line); }

void Module::OnPress(Name node, Callback handler) const {
  scene.SetSceneProps(node, {prop::event_mdown = std::move(handler)});
}

void Module::OnHover(Name node, Callback enter, Callback leave) const {
  scene.SetSceneProps(node, {prop::event_menter = std::move(enter), prop::event_mleave = std::move(leave)});
}

void Module::HoverCursor(Name node, Cursor cursor) const {
  OnHover(
      node, [this, cursor] { SetCursor(cursor); }, [this] { SetCursor(CURSOR_DEFAULT); });
}

void Module::SetLive(Name node, bool live) const {
  scene.SetSceneProps(node, {prop::active = live, prop::visible = live, prop::input = live});
}

void Module::Fade(Name node, double from, double to, double seconds, Callback end, Curve curve) const {
  // Two keys make the tween: `from` at time 0 and `to` at `seconds`.
  scene.TweenProperty(node, Channel::alp, {{0, curve, from}, {seconds, curve, to}}, std::move(end));
}

void Module::FadeTo(Name node, double to, double seconds, Callback end, Curve curve) const {
  // The present value is read at the call, not when the tween first runs.
  Fade(node, scene.Props(node).alp, to, seconds, std::move(end), curve);
}

void Module::FadeAtPace(Name node, double to, double full_seconds, Callback end, Curve curve) const {
  // From 0.25 to 1 with `full_seconds` 0.4 takes 0.75 * 0.4 = 0.3 seconds. A node already at `to`
  // gets a tween of zero seconds.
  FadeTo(node, to, std::abs(to - scene.Props(node).alp) * full_seconds, std::move(end), curve);
}

std::optional<Rect> DrawnBox(const Scene& scene, const std::string& node, bool faded_too) {
  // Leaving here drops the whole subtree, so a child of a hidden node is never measured. Without
  // `faded_too`, the same goes for the children of a node at zero `alp`.
  if (!scene.IsShown(node) || (!faded_too && scene.Props(node).alp <= 0)) return std::nullopt;
  std::optional<Rect> box = scene.FieldBounds(node);
  for (const std::string& child : scene.GetNodeFamily(node).children) {
    const std::optional<Rect> part = DrawnBox(scene, child, faded_too);
    if (!part) continue;
    // A node with no bounds of its own takes those of its first child that has some, so no empty
    // box at the origin stretches the result.
    if (!box) {
      box = part;
      continue;
    }
    const double left = std::min(box->x, part->x);
    const double top = std::min(box->y, part->y);
    // Width and height come from the far edges. {10, 10, 20, 20} and {25, 5, 10, 10} reach right
    // to 35 and down to 30, giving {10, 5, 25, 25}.
    box = Rect{left, top, std::max(box->x + box->w, part->x + part->w) - left,
               std::max(box->y + box->h, part->y + part->h) - top};
  }
  return box;
}

}  // namespace qm
