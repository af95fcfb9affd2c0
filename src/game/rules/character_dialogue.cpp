/*
 * Runs one conversation at a time, from DialogCharacterStart to DialogCharacterHide, with a
 * non-null view_ as the mark that one is on. DialogCharacterShowPhrase is the hub: it stops the
 * old voice, lets the phrase's type arrange what leads on, and starts text, voice and lips.
 * Presses and picked choices come back to it with the next number, and a number outside the list
 * ends the conversation. Node names are built from stem_, which has to stay set until the closing
 * fade has run.
 */
#include "game/rules/character_dialogue.h"

#include <utility>

#include "game/interface/int_dialog_character.h"
#include "game/rules/audio.h"
#include "game/rules/remarks.h"
#include "game/shared/interface/interface.h"
#include "game/shared/level.h"
#include "game/shared/room.h"

namespace qm {
namespace {

using View = IntDialogCharacter;

constexpr double kFadeSeconds = 0.3;
constexpr double kListenerShade = 0.4;
constexpr double kSpeakerScale = 1.05;

}  // namespace

void CharacterDialogue::DialogCharacterStart(Name name, std::vector<Phrase> phrases, Callback end,
                                             Name figure) {
  // While a conversation is on, a second start is dropped with its phrases, and its `end` is never
  // called.
  if (view_) return;
  view_ = interface().Find(InterfaceWidget_DialogCharacter);
  if (!view_) return;
  phrases_ = std::move(phrases);
  for (Phrase& phrase : phrases_) {
    // Ids are given before any version is taken out, because they name the choice texts: with the
    // first used up, the second is still "_question_2".
    int id = 0;
    for (Phrase::Version& version : phrase.versions) version.id = ++id;
  }
  name_ = name;
  stem_ = Cat(room().CurrentShortName(), "_", name);
  figure_ = figure;
  end_ = std::move(end);
  current_ = 1;

  remarks().InterfaceSetVisible(false);
  FadeLocked("dlg_" + stem_, 1, {});
  audio().VolumeFadingOn();
  view_->Show(name_, "dlg_" + stem_);
  if (!figure_.empty()) Fade(figure_, 1, 0, kFadeSeconds);
  DialogCharacterShowPhrase(1);
}

void CharacterDialogue::DialogCharacterShowPhrase(int number) {
  if (!view_) return;
  const Phrase* phrase = Find(number);
  if (!phrase) return DialogCharacterHide();
  // current_ still holds the old phrase here, so this has to come before the assignment.
  audio().StopAudio(AudioChannel::voc, Voice(current_));
  current_ = number;
  if (name_ == "ruzazo") {
    // His icon stands by every other phrase.
    constexpr Name kIcon = "spr_temporarydtquartersext_ruzazo_icon_dialog";
    scene.TweenProperty(kIcon, Channel::alp,
                        {{0, kLinear, scene.Props(kIcon).alp},
                         {0.3, kLinear, 0},
                         {0.4, kLinear, 0},
                         {0.7, kLinear, number % 2 == 1 ? 1.0 : 0.0}});
  }
  DialogCharacterStopAllVid();

  switch (phrase->type) {
    case Phrase::Type::kContinue:
      DialogCharacterType_continue(number);
      break;
    case Phrase::Type::kQuestion:
      DialogCharacterShowDialogQuestions(number, phrase->time);
      break;
    case Phrase::Type::kAnswer:
      DialogCharacterType_answer(number);
      break;
    case Phrase::Type::kAttach:
      DialogCharacterType_attach(number);
      break;
  }
  // An attach phrase changes no text and has no voice. Its func_start waits in
  // DialogCharacterType_attach until the object has faded in.
  if (phrase->type != Phrase::Type::kAttach) {
    view_->ChangePhrase(Node("str", number), number == 1, phrase->type == Phrase::Type::kContinue);
    audio().PlayAudio(AudioChannel::voc, Voice(number));
    // A phrase that hands something over has no lips to move.
    if (const std::string lips = Node("vid", number); scene.Exists(lips)) {
      scene.SetSceneProps(lips, {prop::visible = true, prop::playing = true});
    }
    if (phrase->func_start) phrase->func_start();
  }
  DialogCharacterChangeCharacters(phrase->character);
}

void CharacterDialogue::DialogCharacterType_continue(int number) {
  const Callback go_on = [this, next = Following(number)] { DialogCharacterShowPhrase(next); };
  // A func_fin is handed go_on and has to call it, at once or later, for the conversation to move
  // on.
  OnNextPress([go_on, func_fin = Find(number)->func_fin] { func_fin ? func_fin(go_on) : go_on(); });
}

void CharacterDialogue::DialogCharacterType_answer(int number) {
  const Phrase& answer = *Find(number);
  const Phrase* parent = Find(answer.parent);
  // Take question 1 with answers 2 and 3 and `next` 4: after 2 the choice of 3 is offered again,
  // and after 3 none is left and a press leads to 4. Without `next`, Following(1) would be 2, an
  // answer already given.
  if (parent && !parent->versions.empty())
    return DialogCharacterShowDialogQuestions(answer.parent, answer.time);

  const int next = Following(parent ? answer.parent : number);
  const Phrase* after = Find(next);
  // When the finished question leads on to an answer of an outer question, the outer choices still
  // left are offered instead of that answer.
  const Phrase* outer = after && after->type == Phrase::Type::kAnswer ? Find(after->parent) : nullptr;
  if (outer && !outer->versions.empty())
    return DialogCharacterShowDialogQuestions(after->parent, answer.time);
  OnNextPress([this, next] { DialogCharacterShowPhrase(next); });
}

void CharacterDialogue::DialogCharacterShowDialogQuestions(int parent, double seconds) {
  std::vector<View::Choice> choices;
  for (const Phrase::Version& version : Find(parent)->versions) {
    // The closure holds its own copy of the version, since the erase destroys the one in the list.
    // A choice that was taken is not offered again.
    const Callback take = [this, parent, version] {
      std::erase_if(Find(parent)->versions,
                    [&](const Phrase::Version& other) { return other.id == version.id; });
      DialogCharacterShowPhrase(version.phrase);
    };
    choices.push_back({Cat(Node("str", parent), "_question_", version.id), version.icon, take});
  }
  view_->OfferChoices(choices, seconds);
}

void CharacterDialogue::DialogCharacterType_attach(int number) {
  const std::string object = Node("obj", "mmg");
  PlaySfx("common/audio/aud_interactive_begin");
  scene.SetSceneProps(object, {prop::input = true, prop::pos_z = 101});
  scene.SetNodeParent(object, View::kView);
  OnNextPress([this, object, next = Following(number)] {
    FadeLocked(object, 0, [this, object, next] {
      scene.ClearNodeParent(object);
      DialogCharacterShowPhrase(next);
    });
  });
  // OnNextPress has just turned the press area's input on, so this has to follow it. Until
  // DialogCharacterType_attach_end turns it on again, a press there cannot skip the object.
  scene.SetSceneProps(View::kPressArea, {prop::input = false});
  FadeLocked(object, 1, [this, func_start = Find(number)->func_start] {
    scene.SetSceneProps(View::kView, {prop::input = true});
    if (func_start) func_start();
  });
  Fade(View::kPanel, 1, 0, kFadeSeconds);
}

void CharacterDialogue::DialogCharacterType_attach_end() {
  scene.SetSceneProps(View::kPressArea, {prop::input = true});
}

void CharacterDialogue::DialogCharacterHide() {
  if (!view_) return;
  audio().StopAllVoc();
  audio().VolumeFadingOff();
  // With view_ emptied, later calls of this method and of DialogCharacterShowPhrase return at
  // once, even during the closing fade, so `end` is not run twice.
  std::exchange(view_, nullptr)->Hide();
  speaker_.clear();
  scene.SetSceneProps(View::kPressArea, {prop::input = false});
  if (!figure_.empty()) Fade(figure_, 0, 1, kFadeSeconds);
  FadeLocked("dlg_" + stem_, 0, [this] {
    remarks().InterfaceSetVisible(true);
    scene.ClearNodeParent("dlg_" + stem_);
    if (const std::string object = Node("obj", "mmg"); scene.Exists(object)) scene.ClearNodeParent(object);
    scene.SetSceneProps(View::kPanel, {prop::alp = 1});
    // Taken out before the call, so that an `end` which starts another conversation can store its
    // own end_.
    if (const Callback end = std::exchange(end_, nullptr)) end();
  });
}

void CharacterDialogue::DialogCharacterSkipClick() {
  DialogCharacterHide();
  DialogCharacterStopAllVid();
}

void CharacterDialogue::DialogCharacterChangeCharacters(const std::string& speaker) {
  if (speaker.empty() || speaker == speaker_) return;
  const std::string previous = speaker_.empty() ? "" : Node("obj", speaker_);
  const std::string node = Node("obj", speaker);
  speaker_ = speaker;
  // The flag is read from the first phrase alone. The list cannot be empty here, as one of its
  // phrases is being shown.
  if (phrases_.front().only_one) {
    scene.SetScenePropsBatch({{previous, {prop::alp = 0}}, {node, {prop::alp = 1, prop::active = true}}});
    return;
  }
  for (const std::string& each : scene.GetNodeFamily(Node("obj", "characters")).children) {
    const bool speaks = each == node;
    const double shade = speaks ? 1 : kListenerShade;
    const double from = scene.Props(each).scale_x;
    const double to = speaks ? kSpeakerScale : 1;
    scene.SetSceneProps(each, {prop::color_r = shade, prop::color_g = shade, prop::color_b = shade});
    // The other listeners keep their size and depth. When the talk passes on, the former speaker
    // shrinks from 1.05 to 1 and drops to pos_z 1, while the new one grows and rises to 10.
    if (!speaks && each != previous) continue;
    scene.SetSceneProps(each, {prop::pos_z = speaks ? 10 : 1});
    scene.TweenProperty(each, Channel::scale_xy, {{0, kLinear, from, from}, {kFadeSeconds, kLinear, to, to}});
  }
}

// A lip video lies two levels below its speaker.
void CharacterDialogue::DialogCharacterStopAllVid() {
  for (const std::string& speaker : scene.GetNodeFamily(Node("obj", "characters")).children) {
    for (const std::string& animation : scene.GetNodeFamily(speaker).children) {
      for (const std::string& video : scene.GetNodeFamily(animation).children) {
        if (video.starts_with("vid_"))
          scene.SetSceneProps(video, {prop::visible = false, prop::playing = false});
      }
    }
  }
}

void CharacterDialogue::OnNextPress(Callback go_on) {
  scene.SetSceneProps(View::kPressArea, {prop::input = true, prop::event_mdown = std::move(go_on)});
}

void CharacterDialogue::FadeLocked(const std::string& node, double to, Callback end) {
  Lock(true);
  // The fade starts from 1 - to, so `to` is meant to be 0 or 1. The lock is released before `end`
  // runs, because `end` may begin a locked fade of its own.
  Fade(node, 1 - to, to, kFadeSeconds, [this, end = std::move(end)] {
    Lock(false);
    if (end) end();
  });
}

Phrase* CharacterDialogue::Find(int number) {
  return number >= 1 && number <= std::ssize(phrases_) ? &phrases_[number - 1] : nullptr;
}

// The number has to be in the list, as the result of Find is used unchecked. For the last phrase
// without a `next` this gives a number past the end, which closes the conversation.
int CharacterDialogue::Following(int number) { return Find(number)->next.value_or(number + 1); }

std::string CharacterDialogue::Node(std::string_view kind, const NamePart& part) const {
  return Cat(kind, "_", stem_, "_", part);
}

// Built from name_ without the room, so dialogues of one name in the same level share their voice
// files.
std::string CharacterDialogue::Voice(int number) const {
  return Cat("common/audio/", ToString(level.request().level), "/voc/aud_", name_, "_", number, "_voc");
}

}  // namespace qm
