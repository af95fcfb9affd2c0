// Plays a hidden-object scene by pointer, pressing wherever the task panel's hint would sparkle.
#pragma once

#include <string>
#include <vector>

namespace qm {

class GamePlayer;

// What the task panel's hint could sparkle on now, one list of objects to each open task.
std::vector<std::vector<std::string>> SearchHints(GamePlayer& player);
// Plays one of them, and waits for its end.
void PlayHint(GamePlayer& player, const std::vector<std::string>& objects);

// One press or drag, and the wait for its end. False when the list has nothing left to point at.
bool PlaySearchStep(GamePlayer& player);
// From any state to the win, and through the completion dialog if there is one.
void SolveHiddenObjectScene(GamePlayer& player);
// The same for the search in the open close-up.
void SolveSmallSearch(GamePlayer& player);

}  // namespace qm
