// The vocabulary that places are written in. A list of steps runs in order; a step that takes time
// (Clip, Movie, Tween, Wait) holds the rest back until it has ended. A lambda is a step like any other.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "game/shared/module.h"

namespace qm {

class Step {
 public:
  // Calls `next` once, when it has ended.
  using Body = std::function<void(const Module& owner, const Callback& next)>;

  explicit Step(Body body);
  template <std::invocable Function>
  Step(Function function) : Step(AtOnce(Callback(std::move(function)))) {}
  Step(const Step&);
  Step& operator=(const Step&);
  ~Step();

  void operator()(const Module& owner, const Callback& next) const { body_(owner, next); }

 private:
  static Body AtOnce(Callback function);

  Body body_;
};

using Steps = std::vector<Step>;
using Names = std::initializer_list<Name>;

// Runs the steps, then `end`.
void RunSteps(const Module& owner, const Steps& steps, const Callback& end = {});
// The same with input locked meanwhile.
void RunLocked(const Module& owner, const Steps& steps, Callback end = {});

// A keypad's key pressed: the steps run locked, and meanwhile the other keys are seen greyed out, so that a
// key pressed too soon is seen not to count.
void RunKeyLocked(const Module& owner, const std::vector<std::string>& keys, Name pressed, const Steps& steps,
                  Callback end = {});

// A puzzle's button under the pointer: the hand, where the game mode gives hover help, a soft click and
// `light` fading in; as the pointer leaves, the default pointer and the light fading out.
void HoverLight(const Module& owner, Name button, const std::string& light);

// A bare name ("aud_open_bag") lies in the running chapter's folder; a path with a "/" is below
// "assets/levels/".
std::string SoundPath(const Module& owner, std::string_view sound);

namespace steps {

// Nodes.

Step Set(Name node, std::initializer_list<Setting> settings);
Step SetAll(Names nodes, std::initializer_list<Setting> settings);
Step DeleteAll(Names nodes);

template <class... Nodes>
Step Delete(const Nodes&... nodes) {
  return DeleteAll({nodes...});
}
template <class... Nodes>
Step Show(const Nodes&... nodes) {
  return SetAll({nodes...}, {prop::alp = 1});
}
template <class... Nodes>
Step Hide(const Nodes&... nodes) {
  return SetAll({nodes...}, {prop::alp = 0});
}
template <class... Nodes>
Step InputOn(const Nodes&... nodes) {
  return SetAll({nodes...}, {prop::input = true});
}
template <class... Nodes>
Step InputOff(const Nodes&... nodes) {
  return SetAll({nodes...}, {prop::input = false});
}
// Input and active.
template <class... Nodes>
Step Enable(const Nodes&... nodes) {
  return SetAll({nodes...}, {prop::input = true, prop::active = true});
}
// Takes no input and rests: a gate's sparkle dies away with it.
template <class... Nodes>
Step Disable(const Nodes&... nodes) {
  return SetAll({nodes...}, {prop::input = false, prop::active = false});
}
// Enabled and shown.
template <class... Nodes>
Step Reveal(const Nodes&... nodes) {
  return SetAll({nodes...}, {prop::input = true, prop::active = true, prop::alp = 1});
}

Step MoveUnder(Name node, Name parent);

// Shows an animation at this frame; one past its end is its last pose.
Step Pose(Name animation, double frame);
// 0 is black and 1 the node's own colours.
Step Brightness(Name node, double brightness);

// What takes time.

Step Clip(Name animation, std::string_view clip);
Step Movie(Name video);
Step Tween(Name node, Channel channel, std::vector<Keyframe> keys);
Step FadeIn(Name node, double seconds);
Step FadeOut(Name node, double seconds);
Step Zoom(Name node, double from, double to, double seconds);
Step Wait(double seconds);

// Grouping and conditions.

Step Sequence(Steps steps);
// The same with input locked meanwhile.
Step Locked(Steps steps);
// Starts these, and goes on without waiting for them.
template <class... S>
Step Meanwhile(S... steps) {
  return Step(Step::Body([all = Steps{steps...}](const Module& owner, const Callback& next) {
    RunSteps(owner, all);
    next();
  }));
}
// Starts these side by side, and goes on once the last of them has ended.
Step TogetherAll(Steps steps);
template <class... S>
Step Together(S... steps) {
  return TogetherAll({steps...});
}
Step If(std::function<bool(const Module&)> condition, Steps then, Steps otherwise = {});
// All of the events are done; none of them is.
Step IfDone(Names events, Steps then, Steps otherwise = {});
Step Unless(Names events, Steps then);
// While the node is in the scene: what a room that this game has not loaded, or has already cleared, lacks.
Step IfExists(Name node, Steps then);
Step DeleteIfExists(Name node);

// Sound, by SoundPath.

Step Sfx(std::string_view sound);
// A piece played once in the place of the rotation's track.
Step Cue(std::string_view sound);
Step StartLoop(std::string_view sound, double fade = 0.2);
Step StopLoop(std::string_view sound, double fade = 0.2);
// Makes these the only ambience loops.
Step Ambience(Names sounds);

// The inventory.

// With an object, that flies into the bar, as `picture` if one is given.
Step Give(Name item, Name object = {}, std::string_view picture = {});
Step Remove(Name item);
// One more piece of an item that gathers several.
Step CountInv(Name item);
// Lights or dims the "+" on a complex item.
Step Badge(Name item, bool lit);

// The story.

// Nothing for an empty id.
Step Remark(std::string_view text_id);
Step Tip(int page);
// Only once the player has seen the page `after`.
Step TipAfter(int after, int page);
// Enables the gate to another room and lights its glow.
Step OpenExit(Name gate);
Step GoTo(Name room);
// These hold the steps after them back until the player has closed the key-task dialog, or the two of them.
Step KeyTaskAdd(Name task);
Step KeyTaskNext(Name done, Name next);
// Fades the HUD's standing widgets.
Step HudVisible(bool visible, double seconds);

}  // namespace steps
}  // namespace qm
