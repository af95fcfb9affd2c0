/*
 * Runs lists of steps by passing continuations, and builds the steps that places are written with.
 * RunFrom hands a step the callback that starts the following one, so a list moves on when its
 * current step calls back, which may be long after RunSteps has returned. The factories rest on
 * two helpers: Instant acts and goes on at once, while Lasting leaves the callback to whatever
 * ends later. A factory copies its arguments into the step and touches the module when the step
 * runs. The module itself is held by reference, so it must outlive the lists running on it.
 */
#include "game/levels/common/steps.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "game/rules/audio.h"
#include "game/rules/gate_glow.h"
#include "game/rules/gates.h"
#include "game/rules/item_views.h"
#include "game/rules/tutorial.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"

namespace qm {
namespace {

using Text = std::string;

// With two steps, index 0 and 1 run them and index 2 equals the size, so `end` is called; an empty
// list gets there at once. The shared pointer in the callback keeps the list alive while a step
// waits. Steps that end at once nest their calls, so a long run of them deepens the stack.
void RunFrom(const Module& owner, const std::shared_ptr<const Steps>& steps, std::size_t index,
             const Callback& end) {
  if (index == steps->size()) {
    if (end) end();
    return;
  }
  (*steps)[index](owner, [&owner, steps, index, end] { RunFrom(owner, steps, index + 1, end); });
}

// The action has returned before `next` is called, so the following step sees its changes.
Step Instant(std::function<void(const Module&)> action) {
  return Step(Step::Body([action = std::move(action)](const Module& owner, const Callback& next) {
    action(owner);
    next();
  }));
}

// The body owes one call of `next`. Without it the rest of the list, and an unlock waiting at its
// end, would never come; a second call would run the rest twice.
Step Lasting(Step::Body body) { return Step(std::move(body)); }

// The array behind an initializer list dies with the expression that made it, so a step must keep
// strings of its own.
std::vector<Text> Own(Names names) { return {names.begin(), names.end()}; }

}  // namespace

Step::Step(Body body) : body_(std::move(body)) {}
// Declaring the copies suppresses the implicit moves, so moving a Step copies its body.
Step::Step(const Step&) = default;
Step& Step::operator=(const Step&) = default;
Step::~Step() = default;

// The function is not given the module, so it must capture what it works on.
Step::Body Step::AtOnce(Callback function) {
  return [function = std::move(function)](const Module&, const Callback& next) {
    function();
    next();
  };
}

// Copies the list once for the whole run. The caller may then change or destroy its own list while
// steps are still waiting, and such changes do not reach this run.
void RunSteps(const Module& owner, const Steps& steps, const Callback& end) {
  RunFrom(owner, std::make_shared<const Steps>(steps), 0, end);
}

// Input is unlocked before `end` is called, so an `end` that starts a locked list of its own does
// not have that lock undone here.
void RunLocked(const Module& owner, const Steps& steps, Callback end) {
  owner.Lock(true);
  RunSteps(owner, steps, [&owner, end = std::move(end)] {
    owner.Lock(false);
    if (end) end();
  });
}

// With keys a, b and c and b pressed, a and c go to 0.5 and b stays at 1 until the steps have
// ended. The keys are copied, because the shading is undone after this call may have returned.
void RunKeyLocked(const Module& owner, const std::vector<std::string>& keys, Name pressed, const Steps& steps,
                  Callback end) {
  constexpr double kGreyedOut = 0.5;
  const auto shade = [&owner, keys](Name lit, double others) {
    for (const std::string& key : keys) {
      const double shade = key == lit ? 1 : others;
      owner.scene.SetSceneProps(key, {prop::color_r = shade, prop::color_g = shade, prop::color_b = shade});
    }
  };
  shade(pressed, kGreyedOut);
  RunLocked(owner, steps, [shade, end = std::move(end)] {
    // With `others` at 1 both branches of the choice give 1, so the whole keypad is restored
    // whatever name is passed as lit.
    shade({}, 1);
    if (end) end();
  });
}

void HoverLight(const Module& owner, Name button, const std::string& light) {
  owner.OnHover(
      button,
      [&owner, light] {
        owner.SetCursor(CURSOR_HAND);
        owner.PlaySfx("common/audio/level1/aud_light_quiet");
        owner.FadeAtPace(light, 1, MOUSE_OVER_ANIM_TIME, {}, kEaseOut);
      },
      [&owner, light] {
        owner.SetCursor(CURSOR_DEFAULT);
        owner.FadeAtPace(light, 0, MOUSE_OVER_ANIM_TIME, {}, kEaseOut);
      });
}

// The chapter is read at the time of the call, so a step resolves its sound when it runs. In a
// level that prints as "level1", "aud_open_bag" becomes "common/audio/level1/aud_open_bag".
std::string SoundPath(const Module& owner, std::string_view sound) {
  if (Contains(sound, "/")) return Text(sound);
  return Cat("common/audio/", ToString(owner.level.request().level), "/", sound);
}

namespace steps {

Step Set(Name node, std::initializer_list<Setting> settings) { return SetAll({node}, settings); }

// The settings are copied into a vector for the same reason as the names: their list does not
// outlive the call.
Step SetAll(Names nodes, std::initializer_list<Setting> settings) {
  return Instant([nodes = Own(nodes), settings = std::vector(settings)](const Module& m) {
    for (const Text& node : nodes) m.scene.SetSceneProps(node, settings);
  });
}

Step DeleteAll(Names nodes) {
  return Instant([nodes = Own(nodes)](const Module& m) {
    for (const Text& node : nodes) m.scene.DestroySceneNode(node);
  });
}

Step MoveUnder(Name node, Name parent) {
  return Instant(
      [node = Text(node), parent = Text(parent)](const Module& m) { m.scene.SetNodeParent(node, parent); });
}

// Sets alp as well as the frame, so a hidden animation appears in its pose.
Step Pose(Name animation, double frame) { return Set(animation, {prop::alp = 1, prop::frame = frame}); }

Step Brightness(Name node, double brightness) {
  return Set(node, {prop::color_r = brightness, prop::color_g = brightness, prop::color_b = brightness});
}

Step Clip(Name animation, std::string_view clip) {
  return Lasting([node = Text(animation), clip = Text(clip)](const Module& m, const Callback& next) {
    m.scene.PlayClip(node, clip, next);
  });
}

Step Movie(Name video) {
  return Lasting(
      [node = Text(video)](const Module& m, const Callback& next) { m.scene.PlayMovie(node, next); });
}

// The step ends when the scene calls `next`, so steps after it wait for the last key.
Step Tween(Name node, Channel channel, std::vector<Keyframe> keys) {
  return Lasting([node = Text(node), channel, keys = std::move(keys)](const Module& m, const Callback& next) {
    m.scene.TweenProperty(node, channel, keys, next);
  });
}

// The keys start from a fixed 0, not from the node's present alp, so a node that is already half
// visible does not fade on from there. FadeOut likewise starts from 1.
Step FadeIn(Name node, double seconds) {
  return Tween(node, Channel::alp, {{0, kLinear, 0}, {seconds, kLinear, 1}});
}
Step FadeOut(Name node, double seconds) {
  return Tween(node, Channel::alp, {{0, kLinear, 1}, {seconds, kLinear, 0}});
}

Step Zoom(Name node, double from, double to, double seconds) {
  return Tween(node, Channel::scale_xy, {{0, kLinear, from, from}, {seconds, kLinear, to, to}});
}

Step Wait(double seconds) {
  return Lasting([seconds](const Module& m, const Callback& next) { m.DelayFunc(seconds, next); });
}

// Makes one step of a list, so that it can be a branch: in Together(Sequence({a, b}), c), b waits
// for a but not for c.
Step Sequence(Steps steps) {
  return Lasting(
      [steps = std::move(steps)](const Module& m, const Callback& next) { RunSteps(m, steps, next); });
}

Step Locked(Steps steps) {
  return Lasting(
      [steps = std::move(steps)](const Module& m, const Callback& next) { RunLocked(m, steps, next); });
}

Step TogetherAll(Steps steps) {
  return Lasting([steps = std::move(steps)](const Module& m, const Callback& next) {
    // With no branch there would be nobody to count down and call `next`, and the list would stop
    // here.
    if (steps.empty()) return next();
    // Each branch counts itself off as it ends; the last one goes on.
    auto left = std::make_shared<std::size_t>(steps.size());
    // The count holds the full number before the first branch starts, so one that ends at once
    // cannot go on too early. With an instant step and a Wait, it falls from 2 to 1 inside this
    // loop and to 0 when the wait is over.
    for (const Step& step : steps) {
      step(m, [left, next] {
        if (--*left == 0) next();
      });
    }
  });
}

// The condition is asked when the step is reached, not when the list is built, so it sees what
// earlier steps changed. An empty branch goes on at once.
Step If(std::function<bool(const Module&)> condition, Steps then, Steps otherwise) {
  return Lasting(
      [condition = std::move(condition), then = std::move(then), otherwise = std::move(otherwise)](
          const Module& m, const Callback& next) { RunSteps(m, condition(m) ? then : otherwise, next); });
}

// An empty list of events counts as done and runs `then`.
Step IfDone(Names events, Steps then, Steps otherwise) {
  const auto all_done = [events = Own(events)](const Module& m) {
    return std::ranges::all_of(events, [&](Name event) { return m.IsEventDone(event); });
  };
  return If(all_done, std::move(then), std::move(otherwise));
}

Step IfExists(Name node, Steps then) {
  return If([node = std::string(node)](const Module& m) { return m.scene.Exists(node); }, std::move(then));
}

Step DeleteIfExists(Name node) { return IfExists(node, {Delete(node)}); }

// Not the opposite of IfDone: with one of two events done, neither this `then` nor the one of
// IfDone runs. An empty list runs `then` here too.
Step Unless(Names events, Steps then) {
  const auto none_done = [events = Own(events)](const Module& m) {
    return std::ranges::none_of(events, [&](Name event) { return m.IsEventDone(event); });
  };
  return If(none_done, std::move(then));
}

Step Sfx(std::string_view sound) {
  return Instant([sound = Text(sound)](const Module& m) { m.PlaySfx(SoundPath(m, sound)); });
}

Step Cue(std::string_view sound) {
  return Instant([sound = Text(sound)](const Module& m) { m.audio().PlayMusEnv(SoundPath(m, sound)); });
}

Step StartLoop(std::string_view sound, double fade) {
  return Instant([sound = Text(sound), fade](const Module& m) {
    m.audio().PlayAudio(AudioChannel::env, SoundPath(m, sound), /*loop=*/true, fade);
  });
}

// The loop is found by its path on the env channel, so `sound` must be the name that StartLoop was
// given.
Step StopLoop(std::string_view sound, double fade) {
  return Instant([sound = Text(sound), fade](const Module& m) {
    m.audio().StopAudio(AudioChannel::env, SoundPath(m, sound), fade);
  });
}

Step Ambience(Names sounds) {
  return Instant([sounds = Own(sounds)](const Module& m) {
    std::vector<Text> paths;
    paths.reserve(sounds.size());
    for (const Text& sound : sounds) paths.push_back(SoundPath(m, sound));
    m.audio().EnvPlay(paths, /*fade=*/1);
  });
}

Step Give(Name item, Name object, std::string_view picture) {
  return Instant([item = Text(item), object = Text(object), picture = Text(picture)](const Module& m) {
    m.interface().InventoryItemAdd(item, object, picture);
  });
}

Step Remove(Name item) {
  return Instant([item = Text(item)](const Module& m) { m.interface().InventoryItemRemove(item); });
}

Step CountInv(Name item) {
  return Instant([item = Text(item)](const Module& m) { m.item_views().CountInv(item); });
}

// The bar's node is the item's name with "_plus" added, so "inv_bag" has its badge at
// "inv_bag_plus".
Step Badge(Name item, bool lit) {
  const Step bar = Set(Cat(item, "_plus"), {prop::res = lit ? "assets/levels/common/common_res/plus"
                                                            : "assets/levels/common/common_res/plus_noact"});
  // An open view's plus changes with the bar's.
  return Sequence(
      {bar, Instant([item = Text(item)](const Module& m) { m.item_views().ShowBadgeInView(item); })});
}

Step Remark(std::string_view text_id) {
  return Instant([text_id = Text(text_id)](const Module& m) {
    if (!text_id.empty()) m.ShowBbt(text_id);
  });
}

Step Tip(int page) {
  return Instant([page](const Module& m) { m.tutorial().TutorialShow(page); });
}

Step TipAfter(int after, int page) {
  return If([after](const Module& m) { return m.tutorial().TutorialIsShown(after); }, {Tip(page)});
}

// Here too the glow's name derives from the gate's: "g_door" lights "g_door_focus".
Step OpenExit(Name gate) {
  const Step light = Instant([gate = Text(gate)](const Module& m) {
    m.gate_glow().GrmEventLightOn(Cat(gate, "_focus"));
    m.gates().PrepareWaysOut(gate);
  });
  return Sequence({Enable(gate), light});
}

// Does not wait for the change of room: steps placed after it start as soon as GotoRoom returns.
Step GoTo(Name room) {
  return Instant([room = Text(room)](const Module& m) { m.GotoRoom(room); });
}

Step KeyTaskAdd(Name task) {
  return Lasting(
      [task = Text(task)](const Module& m, const Callback& next) { m.interface().KeyTaskAdd(task, next); });
}

// `next` is the task that follows, while `then` is the callback that continues the list.
Step KeyTaskNext(Name done, Name next) {
  return Lasting([done = Text(done), next = Text(next)](const Module& m, const Callback& then) {
    m.interface().KeyTaskNext(done, next, then);
  });
}

// Starts the fades and goes on at once; a list that needs them finished has to add a Wait.
Step HudVisible(bool visible, double seconds) {
  return Instant([visible, seconds](const Module& m) {
    for (const WidgetId widget : std::initializer_list<WidgetId>{
             InterfaceWidget_BtnMenu, InterfaceWidget_BtnHint, InterfaceWidget_Inventory,
             InterfaceWidget_BtnGuide, InterfaceWidget_BtnMap, InterfaceWidget_Button_Task}) {
      // No time at all is at once, in the very frame, not a fade that ends in the next.
      m.interface().WidgetSetVisible(widget, visible, seconds > 0 ? std::optional(seconds) : std::nullopt);
    }
  });
}

}  // namespace steps
}  // namespace qm
