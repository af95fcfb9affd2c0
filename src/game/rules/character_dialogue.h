// A conversation: its phrases, voices and speakers. Texts and nodes are found by the names of the room and
// the dialogue, and the number of the phrase (from 1).
#pragma once

#include <functional>
#include <optional>

#include "game/shared/module.h"

namespace qm {

class IntDialogCharacter;

struct Phrase {
  enum class Type {
    kContinue,  // A press goes on.
    kQuestion,  // Offers its `versions`.
    kAnswer,    // Offers what is left of its parent's.
    kAttach,    // Shows "obj_<room>_<dialogue>_mmg", which has to be worked first.
  };
  struct Version {
    int phrase = 0;  // The answer.
    std::string icon;
    int id = 0;  // Its place in the list as it was given.
  };

  Type type = Type::kContinue;
  std::string character;  // Empty leaves the speaker as it is.
  bool only_one = false;  // On the first phrase: one speaker is shown at a time.
  Callback func_start;
  std::optional<int> next;
  std::function<void(Callback go_on)> func_fin;  // Runs on the press, in place of going on.
  std::vector<Version> versions;
  int parent = 0;
  double time = 2;  // Seconds until the choices come by themselves.
};

class CharacterDialogue : public Module {
 public:
  using Module::Module;

  // `figure` is the room's own picture of the speaker, which fades out meanwhile.
  void DialogCharacterStart(Name name, std::vector<Phrase> phrases, Callback end, Name figure = {});
  // An attached object has been worked, and a press may go on.
  void DialogCharacterType_attach_end();
  void DialogCharacterSkipClick();

 private:
  void DialogCharacterShowPhrase(int number);
  void DialogCharacterType_continue(int number);
  void DialogCharacterType_answer(int number);
  void DialogCharacterType_attach(int number);
  void DialogCharacterShowDialogQuestions(int parent, double seconds);
  void DialogCharacterChangeCharacters(const std::string& speaker);
  void DialogCharacterStopAllVid();
  void DialogCharacterHide();

  void OnNextPress(Callback go_on);
  void FadeLocked(const std::string& node, double to, Callback end);
  // Null for a number outside the list.
  Phrase* Find(int number);
  int Following(int number);
  std::string Node(std::string_view kind, const NamePart& part) const;
  std::string Voice(int number) const;

  IntDialogCharacter* view_ = nullptr;  // Null between conversations.
  std::vector<Phrase> phrases_;
  std::string name_;
  std::string stem_;  // "<room>_<dialogue>"
  std::string figure_;
  std::string speaker_;
  Callback end_;
  int current_ = 1;
};

}  // namespace qm
