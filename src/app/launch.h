// From a command line to the game in its window.
#pragma once

#include "game/shared/catalog.h"

namespace qm {

enum class Build { kPlayer, kDeveloper };

// Gives the exit status. What keeps the game from starting is one message on standard error.
int Launch(int argc, char** argv, Build build, const Catalog& catalog);

}  // namespace qm
