// Rings the number on the card from the bench's book, on the phone booth's dial.
#pragma once

namespace qm {

class GamePlayer;

void SolvePhoneBooth(GamePlayer& player);

}  // namespace qm
