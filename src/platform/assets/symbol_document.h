// Makes a standalone SVG document of one symbol and everything that it refers to.
#pragma once

#include <string>

#include "platform/assets/id_index.h"
#include "platform/base/geometry.h"

namespace qm {

// An id that is not found is a content fault, and is left out. Throws ContentError when the references
// go round in a circle.
std::string SymbolDocument(IdIndex& sheets, const IdIndex::Entry& symbol, Rect view_box,
                           Diagnostics& diagnostics);

}  // namespace qm
