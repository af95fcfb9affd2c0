// The developer build of the game.

#include "app/launch.h"
#include "game/levels/levels.h"

int main(int argc, char** argv) { return qm::Launch(argc, argv, qm::Build::kDeveloper, qm::GameCatalog()); }
