// Plays the puzzles of Lantern Lane by pointer, from any state to the win.
#pragma once

namespace qm {

class GamePlayer;

// The close-up must be open and the lock or the keypad mended.
void SolveMailbox(GamePlayer& player);
void SolveTapNumbers(GamePlayer& player);
// The slingshot must have been used. The key-task dialog is left open.
void SolveDron(GamePlayer& player);

}  // namespace qm
