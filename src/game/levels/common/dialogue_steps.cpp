/*
 * Builds the steps that tie a conversation to the figures on screen, either by handing phrases to
 * the dialogue module or by hanging steps on the end of a figure's clip.
 */
#include "game/levels/common/dialogue_steps.h"

#include "game/rules/character_dialogue.h"

namespace qm {
namespace steps {

// `next` is passed on as the dialogue's end callback, so a sequence waits here until the
// conversation calls it. Each phrase keeps its own copy of its line's steps.
Step Dialogue(Name name, Speakers speakers, std::vector<Line> lines, Name figure) {
  return Step(Step::Body([name = std::string(name), speakers, lines = std::move(lines),
                          figure = std::string(figure)](const Module& owner, const Callback& next) {
    std::vector<Phrase> phrases;
    for (const Line& line : lines) {
      phrases.push_back({.character = line.character,
                         .only_one = speakers == Speakers::kOneAtATime,
                         .func_start = [&owner, steps = line.on_start] { RunSteps(owner, steps); }});
    }
    owner.dialogue().DialogCharacterStart(name, std::move(phrases), next, figure);
  }));
}

Step LipSync(Name video, Name figure, Name tag) {
  return Sequence({Set(video, {prop::anim_tag = std::string(tag), prop::alp = 1, prop::visible = true}),
                   MoveUnder(video, figure)});
}

Step AfterOwnClip(Name animation, Steps steps) {
  return Step(Step::Body([animation = std::string(animation), steps = std::move(steps)](
                             const Module& owner, const Callback& next) {
    owner.scene.SetSceneProps(animation,
                              {prop::endtrig = Callback([&owner, steps] { RunSteps(owner, steps); })});
    // Called at once, not from the trigger: the sequence goes on, and `steps` run later when the
    // clip ends. Setting `endtrig` replaces the value that the animation had there.
    next();
  }));
}

Step HandsOver(Name figure, Name rest, const Steps& held_out) {
  const std::string lips = Cat("obj_", GetObjectName(figure), "_lips");
  return AfterOwnClip(figure, {Set(lips, {prop::anim_tag = "lips", prop::visible = true}),
                               Meanwhile(Clip(figure, rest)), Sequence(held_out)});
}

}  // namespace steps

}  // namespace qm
