// NOT-BUILT-YET
#include "game/levels/common/character_dialogue.h"

namespace qm {

// Drops its arguments unread, running neither a phrase's `func_start` nor `end`.
void CharacterDialogue::DialogCharacterStart(Name, std::vector<Phrase>, Callback, Name) {}

}  // namespace qm
