// The developer build of the game.

#include "app/launch.h"
#include "game/cheater/developer_catalog.h"
#include "game/levels/levels.h"

int main(int argc, char** argv) {
  return qm::Launch(argc, argv, qm::Build::kDeveloper, qm::WithDeveloperTools(qm::GameCatalog()));
}
