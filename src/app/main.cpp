// The game.

#include "app/launch.h"
#include "game/levels/levels.h"

// Runs the game's catalog unchanged; Launch's status becomes the exit code.
int main(int argc, char** argv) { return qm::Launch(argc, argv, qm::Build::kPlayer, qm::GameCatalog()); }
