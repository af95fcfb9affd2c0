// The content of the developer build.
#pragma once

#include "game/shared/catalog.h"

namespace qm {

// The catalog, with the developer tools in every level.
Catalog WithDeveloperTools(Catalog catalog);

}  // namespace qm
