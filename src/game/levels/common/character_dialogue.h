// A conversation: its phrases, voices and speakers. Texts and nodes are found by the names of the room and
// the dialogue, and the number of the phrase (from 1).
#pragma once

#include <functional>
#include <optional>

#include "game/shared/module.h"

namespace qm {

struct Phrase {
  enum class Type { kContinue, kQuestion, kAnswer, kAttach };

  Type type = Type::kContinue;
  std::string character;
  bool only_one = false;  // On the first phrase: one speaker is shown at a time.
  Callback func_start;
};

class CharacterDialogue : public Module {
 public:
  using Module::Module;

  // `figure` is the room's own picture of the speaker, which fades out meanwhile.
  void DialogCharacterStart(Name name, std::vector<Phrase> phrases, Callback end, Name figure = {});
};

}  // namespace qm
