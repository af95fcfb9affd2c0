// NOT-BUILT-YET
#include "game/levels/common/collectibles.h"

namespace qm {

void Collectibles::GetCollect2(int, Name) {}
void Collectibles::GetCollectItem(Name) {}
void Collectibles::GetMorphItem(Name) {}
// The braces value-initialise the bool, so the answer is false for every number, even right after
// `GetCollect2` with that number.
bool Collectibles::IsGetCollect2(int) const { return {}; }
void Collectibles::MorphItemMorphing() {}
void Collectibles::Collectibles2Load() {}
void Collectibles::SetCollectEventDone() {}
void Collectibles::SetMorphEventDone() {}

}  // namespace qm
